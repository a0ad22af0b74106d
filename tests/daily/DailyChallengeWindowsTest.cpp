// The daily challenge calendar page on its shipped layout, headless on the manual clock: the grid, the
// automatic selection, the play buttons, the finish animation with its box claim, and a day turning
// while the page is open.
#include "DailyChallengeFixture.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/daily/UIDailyChallengeSideViews.h"
#include "features/daily/UIDailyChallengeView.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewportAdjust.h"
#include "ui/home/MainChromeView.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// ShippedAssets comes first in the base list, so it is constructed before the daily fixture and
// destroyed after it.
class DailyChallengeWindowsTest : public ShippedAssets, public DailyChallengeFixture {
protected:
    explicit DailyChallengeWindowsTest(int32_t first = 202506, int32_t last = 202512)
        : DailyChallengeFixture(first, last) {}
    // Runs even when an ASSERT ends a test early, and before the base classes are torn down, so no
    // window is left for the next test.
    ~DailyChallengeWindowsTest() override {
        CloseWindows({UIDailyChallengeView::CLASS_NAME, UIDailyChallengeHelpView::CLASS_NAME,
                      UIDailyChallengeCollectionView::CLASS_NAME, ChapRewardUI::CLASS_NAME});
    }
    // Looks at the object's own switch. A hidden parent is not noticed, and null counts as not
    // shown.
    static bool Shown(engine::GameObject* object) { return object && object->ActiveSelf(); }
    // Takes a reference to an object or to a component. The branch is chosen at compile time,
    // because a component has to be asked for its object first. An empty reference counts as not
    // shown.
    template <class C> static bool Shown(const engine::WeakRef<C>& c) {
        if constexpr (std::is_same_v<C, engine::GameObject>)
            return Shown(c.Get());
        else
            return c && c->GetGameObject().ActiveSelf();
    }
    UIDailyChallengeView* Open() {
        UIDailyChallengeView* view = ui().OpenChromeUIWindow<UIDailyChallengeView>();
        // Long enough for the page to settle, but far too short for the win animation to end, so
        // tests can look at its beginning.
        Frames(0.05f);
        return view;
    }
    // The selected day, 0 when no cell shows the selection marker.
    static int32_t Selected(const UIDailyChallengeView& view) {
        for (const auto& ref : view.dateCells)
            if (Shown(ref->select)) return ref->CellDay();
        return 0;
    }
    // 'P' open (playable), 'L' locked, 'F' finished, '.' empty: one letter a cell.
    static std::string Grid(const UIDailyChallengeView& view) {
        std::string cells;
        for (const auto& ref : view.dateCells) {
            const UIDailyChallengeDateCell& c = *ref.Get();
            // The order of the questions matters: a blank cell has day 0, and a finished day must
            // read as F before its open state is asked.
            cells += c.CellDay() == 0 ? '.' : Shown(c.pass) ? 'F' : c.IsOpen() ? 'P' : 'L';
        }
        return cells;
    }
};

} // namespace

TEST_F(DailyChallengeWindowsTest, AMonthFromFridayFillsItsCellsAndLocksTheDaysToCome) {
    SetLocal(2025, 8, 10); // August 2025 starts on a Friday and has 31 days
    Finish(2025, 8, 2, 3);
    UIDailyChallengeView* view = Open();
    // Six weeks of seven cells, whatever the month.
    ASSERT_EQ(view->dateCells.size(), 42u);
    // The week starts on Sunday, so Friday leaves five blanks. Then come 10 days up to today, 21
    // locked days and 6 blanks: 5 + 10 + 21 + 6 = 42.
    EXPECT_EQ(Grid(*view), std::string(5, '.') + "PFFPPPPPPP" + std::string(21, 'L') + std::string(6, '.'));
    EXPECT_EQ(view->dateCells[5]->CellDay(), 1);
    // With five blanks, day d sits at index d + 4, so the 31st is at 35.
    EXPECT_EQ(view->dateCells[35]->CellDay(), 31);
    EXPECT_EQ(view->dateTitle->GetText(), "2025 Aug");
    EXPECT_EQ(view->score->GetText(), "2");
    // The fourth box asks for the whole month, so its label is the month's length.
    EXPECT_EQ(view->box4Num->GetText(), "31");
}

// Starts the calendar in March 2025, which lets the page go back to a month that begins on a
// Saturday.
class DailyChallengeMarchTest : public DailyChallengeWindowsTest {
protected:
    DailyChallengeMarchTest() : DailyChallengeWindowsTest(202503) {}
};

TEST_F(DailyChallengeMarchTest, ASaturdayMonthOfThirtyOneDaysFillsCellsSixToThirtySix) {
    SetLocal(2025, 4, 2); // March 2025, wholly past: every day open
    UIDailyChallengeView* view = Open();
    Press(view->btnLeft.Get());
    // Saturday leaves six blanks, the widest start a month can have: 6 + 31 + 5 = 42. The days of
    // a past month are open, with none locked.
    EXPECT_EQ(Grid(*view), std::string(6, '.') + std::string(31, 'P') + std::string(5, '.'));
    // A past month selects its last unfinished day, after a video.
    EXPECT_EQ(Selected(*view), 31);
    EXPECT_TRUE(Shown(view->btnRvLevel));
    EXPECT_FALSE(Shown(view->btnLevel));
}

TEST_F(DailyChallengeWindowsTest, TheSelectionFollowsTodaysRecord) {
    // A started day is one that was begun and not won. selected is 0 when no day may be marked,
    // and free tells whether the play button without a video is expected.
    struct Case {
        const char* what;
        std::vector<int> finished, started;
        int selected;
        bool free, noSelect, noSelect1;
    } cases[] = {
        {"today untouched", {}, {}, 10, true, false, false},
        {"today started and lost", {}, {10}, 10, false, false, false},
        {"today won, yesterday open", {10}, {}, 9, false, false, false},
        {"every day so far won", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 0, false, true, false},
    };
    SetLocal(2025, 8, 10);
    for (const Case& c : cases) {
        // The cases share one player, so the records of the case before are dropped. The windows
        // are closed at the end of the loop for the same reason.
        daily->WeeklyVo()->challengeDayInfos.clear();
        for (int d : c.started) {
            Choose(2025, 8, d);
            daily->OnLevelStart();
        }
        // Winning through Finish also lowers the win flag, so the page opens without its
        // animation.
        for (int d : c.finished)
            Finish(2025, 8, d, d);
        UIDailyChallengeView* view = Open();
        EXPECT_EQ(Selected(*view), c.selected) << c.what;
        EXPECT_EQ(Shown(view->btnLevel), c.free) << c.what;
        // A selected day shows one of the two play buttons. With no selection both are hidden.
        EXPECT_EQ(Shown(view->btnRvLevel), c.selected != 0 && !c.free) << c.what;
        // The first text is for a month that still has days to win, even if all the days so far
        // are won. The second is for a completed month.
        EXPECT_EQ(Shown(view->noSelectText), c.noSelect) << c.what;
        EXPECT_EQ(Shown(view->noSelectText1), c.noSelect1) << c.what;
        // The red point needs a today without a record. A lost start removes it as well as a win
        // does.
        EXPECT_EQ(Shown(view->CellOfDay(10)->redPoint), c.started.empty() && c.finished.empty()) << c.what;
        ui().CloseUIWindow(view, false);
    }
}

TEST_F(DailyChallengeWindowsTest, ACompletedMonthSaysSo) {
    SetLocal(2025, 10, 5);
    Finish(2025, 9, 1, 30);
    UIDailyChallengeView* view = Open();
    // The page opens on October, the current month, and one step left leads to the completed
    // September.
    Press(view->btnLeft.Get());
    EXPECT_EQ(Selected(*view), 0);
    EXPECT_TRUE(Shown(view->noSelectText1));
    EXPECT_FALSE(Shown(view->noSelectText));
}

TEST_F(DailyChallengeWindowsTest, TheVideoButtonShowsATicketWhenThePlayerHasOne) {
    SetLocal(2025, 8, 10);
    // With today won, the page selects yesterday, which is played after a video. That brings up
    // the button whose icon is checked.
    Finish(2025, 8, 10, 10);
    UIDailyChallengeView* view = Open();
    EXPECT_TRUE(Shown(view->rvIcon));
    EXPECT_FALSE(Shown(view->rvTicket));
    // The page is closed and opened again, so that it is filled anew with the changed item count.
    ui().CloseUIWindow(view, false);
    // Item 6 is what the page takes for a ticket.
    user->GetUserData().itemCount[6] = 2;
    view = Open();
    EXPECT_TRUE(Shown(view->rvTicket));
    EXPECT_FALSE(Shown(view->rvIcon));
}

TEST_F(DailyChallengeWindowsTest, MonthsMoveWithinTheTableAndNeverPastToday) {
    SetLocal(2025, 7, 3);
    UIDailyChallengeView* view = Open();
    EXPECT_FALSE(Shown(view->btnRight)); // the current month
    EXPECT_TRUE(Shown(view->btnLeft));
    Press(view->btnLeft.Get());
    EXPECT_EQ(view->month, 6);
    EXPECT_FALSE(Shown(view->btnLeft)); // the table's first month
    // The button is hidden by now, but Press clicks it all the same. The page itself must refuse
    // to leave the table.
    Press(view->btnLeft.Get());
    EXPECT_EQ(view->month, 6);
    Press(view->btnRight.Get());
    EXPECT_EQ(view->month, 7);
    // After the table's last month the page shows that month, with no way further.
    ui().CloseUIWindow(view, false);
    SetLocal(2026, 2, 3);
    view = Open();
    // The two fields are joined as yyyymm, so 2025 * 100 + 12 gives 202512.
    EXPECT_EQ(view->year * 100 + view->month, 202512);
    EXPECT_FALSE(Shown(view->btnRight));
    // December is wholly past and has no wins, so its last day is selected.
    EXPECT_EQ(Selected(*view), 31);
}

TEST_F(DailyChallengeWindowsTest, BeforeTheFirstMonthEveryDayIsLockedAndNothingIsSelected) {
    SetLocal(2025, 5, 20);
    UIDailyChallengeView* view = Open();
    EXPECT_EQ(view->year * 100 + view->month, 202506);
    // The clock stands in May, and the page shows June, whose days all lie ahead.
    EXPECT_EQ(Grid(*view).find('P'), std::string::npos);
    EXPECT_EQ(Selected(*view), 0);
    EXPECT_FALSE(Shown(view->btnLevel));
    EXPECT_FALSE(Shown(view->btnRvLevel));
    // Nothing can be played, but the month is not completed either, so the text for an unfinished
    // month appears.
    EXPECT_TRUE(Shown(view->noSelectText));
}

TEST_F(DailyChallengeWindowsTest, PlayingTodayClosesThePageAndStartsTheChosenDay) {
    // The level itself belongs to the level flow; here only the request counts.
    GameFacade::Instance().RemoveCommand(Commands::START_DAILY_CHALLENGE_LEVEL);
    SetLocal(2025, 8, 10);
    UIDailyChallengeView* view = Open();
    // An earlier day is chosen first, so the later return to the 10th proves that the play button
    // takes the latest choice.
    Press(view->CellOfDay(4)->btnDay.Get());
    EXPECT_EQ(Selected(*view), 4);
    EXPECT_TRUE(Shown(view->btnRvLevel));
    Press(view->CellOfDay(10)->btnDay.Get());
    Press(view->btnLevel.Get());
    // The page has closed itself by now, so the view pointer must not be used again.
    EXPECT_EQ(ui().GetUI<UIDailyChallengeView>(), nullptr);
    EXPECT_EQ(daily->GetLevelData(), 20250810);
    const auto starts = Sent(Commands::START_DAILY_CHALLENGE_LEVEL);
    ASSERT_EQ(starts.size(), 1u);
    // any_cast throws if the body has another type, so the channel has to be sent as a
    // GameStartChannel.
    EXPECT_EQ(std::any_cast<GameStartChannel>(starts[0]), GameStartChannel::HomePage);
}

TEST_F(DailyChallengeWindowsTest, ThePlayButtonsStandClearAboveTheTabBarOnEveryScreen) {
    SetLocal(2025, 8, 10);
    nlohmann::json tables = Tables(202506, 202512);
    // The player's level 40 is above both values, which makes the daily challenge available from
    // the tab bar.
    tables["unlock"] = {
        {{"Id", "daily_challenge"}, {"UnlockType", 1}, {"ShowValue", 24}, {"UnlockValue", 24}}};
    LoadTables(tables);
    user->SetCurLevel(40);
    ui().Init(); // the user interface's camera and canvas scaler, as the start-up builds them
    // Drawn frames, so that presses find what they land on.
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    // The layers have to be drawn in the order of the real interface, since the press test below
    // depends on what lies on top.
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    engine::CanvasScaler* scaler = ui().UIRootNode()->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    // Remembered so that the screen can be put back after the loop.
    const glm::ivec2 designed(engine.GetScreen().Width(), engine.GetScreen().Height());
    // The canvas is never shorter than the design's 1920 units: 16:9 and wider screens match its
    // height, taller ones its width.
    for (const glm::ivec2 screen : {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(1536, 2048),
                                    glm::ivec2(1080, 2340), glm::ivec2(1080, 2400), glm::ivec2(1440, 3200)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        engine.GetScreen().SetResolution(screen.x, screen.y);
        // 0 matches the width and 1 the height. A positive tall canvas height marks a screen
        // taller than the design, which must match its width.
        scaler->SetMatchWidthOrHeight(
            ViewportAdjust::TallCanvasHeight(glm::vec2(screen), scaler->ReferenceResolution()) > 0 ? 0 : 1);
        MainChromeView* bar = ui().OpenUIWindow<MainChromeView>({}, false);
        ASSERT_NE(bar, nullptr);
        daily->startLevel = true; // back from a challenge level, the bar opens on the calendar
        bar->Refresh({ChromeType::Home});
        // Gives the bar time to open the calendar and lay it out for this screen size before
        // rectangles are read.
        Frames(0.1f);
        UIDailyChallengeView* view = ui().GetUI<UIDailyChallengeView>();
        ASSERT_NE(view, nullptr);
        // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. A missing
        // rectangle is reported, and an empty one is used in its place.
        const auto rectOf = [&](const engine::GameObject& object) {
            const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, object);
            EXPECT_TRUE(rect.has_value()) << engine::ObjectPath(object) << " is not shown";
            return rect.value_or(engine::Rect{});
        };
        // The bar with its tabs, the chosen one raised.
        const engine::Transform* tabs = bar->GetTransform().Find("uiRoot/bar/tabs");
        ASSERT_NE(tabs, nullptr);
        // Screen y grows upwards, so YMax is an upper edge. The raised tab may stand above the
        // bar's own rectangle, so the highest edge of all tabs counts.
        float barTop = rectOf(tabs->Parent()->GetGameObject()).YMax();
        for (std::size_t i = 0; i < tabs->ChildCount(); ++i)
            barTop = std::max(barTop, rectOf(tabs->GetChild(i)->GetGameObject()).YMax());
        const engine::Rect calendar = rectOf(view->GetTransform().Find("uiRoot/calendar")->GetGameObject());
        // Today's free play, then an earlier day's play after a video: both in the same place.
        for (const int day : {10, 4}) {
            Press(view->CellOfDay(day)->btnDay.Get());
            // The selection switches the button and the name, so frames must pass before their new
            // places are measured.
            Frames(0.05f);
            engine::Image* button = day == 10 ? view->btnLevel.Get() : view->btnRvLevel.Get();
            // Unlike Shown, this also fails when a parent is hidden.
            ASSERT_TRUE(button->GetGameObject().ActiveInHierarchy());
            const engine::Rect play = rectOf(button->GetGameObject());
            const engine::Rect name = rectOf(view->levelName->GetGameObject());
            EXPECT_GE(play.x, 0.0f);
            EXPECT_LE(play.XMax(), static_cast<float>(screen.x));
            // From here the parts are checked from bottom to top: bar, play button, day name,
            // calendar. Each must start no lower than the upper edge of the one below it.
            EXPECT_GE(play.y, barTop)
                << "the play button reaches down to y " << play.y << " under the tab bar";
            EXPECT_GE(name.y, play.YMax()) << "the day's name overlaps its play button";
            EXPECT_GE(calendar.y, name.YMax()) << "the calendar reaches down over the day's name";
            // Rectangles alone do not show what lies on top. This asks which object would take a
            // press at the button's centre, and a child of the button is accepted too.
            const engine::PressTarget target = engine::WhatTakesPress(engine, play.Center());
            EXPECT_TRUE(engine::IsSelfOrUnder(target.ui, button->GetGameObject()))
                << "a press on the play button is taken by "
                << (target.ui ? engine::ObjectPath(*target.ui) : std::string("nothing"));
        }
        // The next screen size starts with newly opened windows instead of ones laid out for this
        // size.
        CloseWindows({UIDailyChallengeView::CLASS_NAME, MainChromeView::CLASS_NAME});
    }
    engine.GetScreen().SetResolution(designed.x, designed.y);
    scaler->SetMatchWidthOrHeight(1);
}

TEST_F(DailyChallengeWindowsTest, WinningTheSeventhDayClaimsTheFirstBoxAtTheEndOfTheAnimation) {
    SetLocal(2025, 8, 10);
    // Six days are won quietly. The seventh is completed directly, so its win flag stays up and
    // the page plays the animation on opening.
    Finish(2025, 8, 1, 6);
    Choose(2025, 8, 7);
    daily->OnLevelCompleted();
    // Read before the page opens, because the claim happens during the animation.
    const int32_t coins = user->Coins();
    UIDailyChallengeView* view = Open();
    EXPECT_EQ(view->year * 100 + view->month, 202508);
    // The records already hold seven wins, but the page shows the old score until the animation
    // adds the new one.
    EXPECT_EQ(view->score->GetText(), "6");
    // The tick starts at zero width and grows in the animation. Touch is locked meanwhile.
    EXPECT_FLOAT_EQ(view->CellOfDay(7)->passRight->GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(ui().IsTouchLocked());
    // The length is taken from the page's own timings with 0.2 seconds to spare, so changed
    // timings do not break the test.
    Frames(view->addScoreDelay + view->addScoreMoveTime + view->addScoreFadeTime + 0.2f);
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_FALSE(daily->finishLevel);
    EXPECT_EQ(view->score->GetText(), "7");
    EXPECT_TRUE(Shown(view->CellOfDay(7)->passEffect));
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    // The first box holds 100 of item 1, which is credited as coins.
    EXPECT_EQ(user->Coins(), coins + 100);
    EXPECT_NE(daily->GetRewardFlag(2025, 8, 7), nullptr);
    EXPECT_TRUE(Shown(view->BoxGetIcon1));
    // A claimed box is dimmed to half brightness.
    EXPECT_FLOAT_EQ(view->BoxImage1->GetColor().r, 0.5f);
    EXPECT_FALSE(Shown(view->BoxGetIcon2));
}

TEST_F(DailyChallengeWindowsTest, ClosingThePageMidAnimationGivesTouchBack) {
    SetLocal(2025, 8, 10);
    Choose(2025, 8, 3);
    daily->OnLevelCompleted();
    // Open lets just 0.05 seconds pass, so the page is closed below while the animation still
    // runs.
    UIDailyChallengeView* view = Open();
    EXPECT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(view, false);
    EXPECT_FALSE(ui().IsTouchLocked());
    // The flag must go down on closing too, or the next opening would play the same win again.
    EXPECT_FALSE(daily->finishLevel);
    Frames(2.0f); // the cancelled tweens do not come back
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(DailyChallengeWindowsTest, OneBoxAClaimTheRestByTappingAnyBox) {
    SetLocal(2025, 8, 20);
    // With the 14th day won below, boxes 1 and 2 are both due, as no claim has been made yet.
    Finish(2025, 8, 1, 13);
    Choose(2025, 8, 14);
    daily->OnLevelCompleted();
    UIDailyChallengeView* view = Open();
    Frames(2.0f);
    EXPECT_NE(daily->GetRewardFlag(2025, 8, 7), nullptr);
    // The animation claims one box, the lowest one due. The second stays open for a tap.
    EXPECT_EQ(daily->GetRewardFlag(2025, 8, 14), nullptr);
    ui().CloseUIWindow<ChapRewardUI>(false);
    // The fourth box is tapped, yet the second is claimed: the tap takes the next box due,
    // wherever it lands.
    Press(view->btnBox4.Get());
    EXPECT_NE(daily->GetRewardFlag(2025, 8, 14), nullptr);
    EXPECT_TRUE(Shown(view->BoxGetIcon2));
    // Nothing more due: a tap shows the box's content instead.
    ui().CloseUIWindow<ChapRewardUI>(false);
    Press(view->btnBox3.Get());
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    // Exactly one, which also shows that the claiming tap before it sent no bubble.
    ASSERT_EQ(bubbles.size(), 1u);
    // The reference points into bubbles[0], so the vector must outlive it.
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    EXPECT_EQ(*vo.rewards, (CommonBubbleItemsVo::Items{{1, 300}, {4, 1}}));
    EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
}

TEST_F(DailyChallengeWindowsTest, TheLastDayOfAMonthGivesTheFramesThenTheMonthBox) {
    SetLocal(2025, 10, 2);
    Finish(2025, 9, 1, 29);
    // The first three boxes are out of the way, which leaves the month box as the one to fall due
    // on the 30th.
    for (int threshold : {7, 14, 21})
        Claim(2025, 9, threshold);
    Choose(2025, 9, 30);
    daily->OnLevelCompleted();
    const int32_t coins = user->Coins();
    Open();
    Frames(2.0f);
    // The month box is marked under 30, the length of September.
    EXPECT_NE(daily->GetRewardFlag(2025, 9, 30), nullptr);
    // Item 3 comes from the frame row of September 2025, not from a box.
    EXPECT_EQ(user->GetItemCount(3), 1);
    // The month box is credited with its mark, while its window still waits for the frames' to go.
    EXPECT_EQ(user->Coins(), coins + 500);
    ChapRewardUI* frames = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(frames, nullptr);
    // Closing the window of the frames lets the waiting one for the month box come up in the
    // frames that follow.
    ui().CloseUIWindow(frames, true);
    Frames(1.5f);
    EXPECT_EQ(user->Coins(), coins + 500); // shown, not paid twice
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(DailyChallengeWindowsTest, TheLevelInfoListsTheDaysFeaturesAndItsPanelIs116TallerThanTheList) {
    SetLocal(2025, 8, 10);
    // The number in the text key is the feature code plus one: codes 1 and 2 of day 4 give LEVEL2
    // and LEVEL3, and code 9 gives LEVEL10. Day 1 has no codes and so no rows.
    const struct {
        int day;
        std::vector<std::string> rows;
    } cases[] = {{4, {"UI_EVENT_CHALLENGE_LEVEL2", "UI_EVENT_CHALLENGE_LEVEL3"}},
                 {9, {"UI_EVENT_CHALLENGE_LEVEL10"}},
                 {1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        Choose(2025, 8, c.day);
        auto* view = ui().OpenUIWindow<UIDailyChallengeLevelInfoView>({}, false);
        ASSERT_NE(view, nullptr);
        Frames(0.05f);
        engine::LoopListView& list = *view->listView.Get();
        std::vector<std::string> rows;
        // Asks for one index more than expected, so that a surplus row would be collected and fail
        // the comparison.
        for (int i = 0; i < static_cast<int>(c.rows.size()) + 1; ++i)
            if (engine::GameObject* row = list.GetShownItemByIndex(i))
                rows.push_back(row->GetComponent<UIDailyChallengeLevelInfoltem>()->describe->GetText());
        EXPECT_EQ(rows, c.rows);
        const float content = list.Content()->SizeDelta().y;
        EXPECT_EQ(content > 0.0f, !c.rows.empty());
        const auto* panel = engine::RectTransform::Of(view->panelBG->GetGameObject().GetTransform());
        // For the day without rows the content is 0 high, and the panel keeps its bare 116.
        EXPECT_FLOAT_EQ(panel->SizeDelta().y, content + 116.0f);
        ui().CloseUIWindow(view, false);
    }
}

TEST_F(DailyChallengeWindowsTest, MidnightWhileOpenMakesTheNewDayFreeAndYesterdayAVideo) {
    SetLocal(2025, 8, 10, 23, 59, 59);
    UIDailyChallengeView* view = Open();
    EXPECT_EQ(Selected(*view), 10);
    EXPECT_TRUE(Shown(view->btnLevel));
    clock->AdvanceSeconds(1);
    // The frames do not run here, so the one-second tick is sent by hand. The page looks at the
    // date when it receives it.
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_EQ(Selected(*view), 11);
    EXPECT_TRUE(Shown(view->btnLevel));
    EXPECT_TRUE(view->CellOfDay(11)->IsOpen());
    Press(view->CellOfDay(10)->btnDay.Get());
    // The 10th was not played, but its free try ended with the day.
    EXPECT_TRUE(Shown(view->btnRvLevel));
    EXPECT_FALSE(Shown(view->btnLevel));
}

TEST_F(DailyChallengeWindowsTest, AMonthEndWhileOpenMovesThePageToTheNewMonth) {
    SetLocal(2025, 8, 31, 23, 59, 30);
    UIDailyChallengeView* view = Open();
    EXPECT_FALSE(Shown(view->btnRight));
    // 23:59:30 plus 31 seconds is one second into September 1st.
    clock->AdvanceSeconds(31);
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_EQ(view->month, 9);
    EXPECT_EQ(Selected(*view), 1);
    EXPECT_TRUE(Shown(view->btnLevel));
    // The box label must follow the month, from 31 days in August to 30 in September.
    EXPECT_EQ(view->box4Num->GetText(), "30");
}

TEST_F(DailyChallengeWindowsTest, TheHelpButtonOpensTheRules) {
    SetLocal(2025, 8, 10);
    UIDailyChallengeView* view = Open();
    Press(view->btnTip.Get());
    auto* help = ui().GetUI<UIDailyChallengeHelpView>();
    ASSERT_NE(help, nullptr);
    Press(help->btnClose.Get());
    // The window may take a moment to close, so it is looked for after a second of frames.
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<UIDailyChallengeHelpView>(), nullptr);
}

TEST_F(DailyChallengeWindowsTest, ADayPlayedFromThePageAndWonShowsDoneWhenThePageOpensAgain) {
    // With the command removed, the play button just sends its request, and the test can play the
    // level's part itself.
    GameFacade::Instance().RemoveCommand(Commands::START_DAILY_CHALLENGE_LEVEL);
    SetLocal(2025, 8, 10);
    UIDailyChallengeView* view = Open();
    // The press also leaves today as the chosen day in the proxy, which the start and the win
    // below rely on.
    Press(view->btnLevel.Get());
    ASSERT_EQ(ui().GetUI<UIDailyChallengeView>(), nullptr);
    // The level flow's part: the start, then the win through the completion command.
    daily->OnLevelStart();
    auto param = std::make_shared<GamePlayParam>();
    param->Mode = GamePlayMode::DailyChallengeLevel;
    param->LevelType = static_cast<int32_t>(LevelType::Challenge);
    param->LevelId = daily->GetLevelID();
    // The win goes through the command, not straight to the proxy, so this also covers the route
    // by play mode and level type.
    GameFacade::Instance().SendNotification(Commands::LEVEL_COMPLETED, param);
    EXPECT_TRUE(daily->IsDayFinish(2025, 8, 10));
    view = Open();
    // Lets the win animation run out. Until then the score is the old one and touch is locked.
    Frames(2.0f);
    EXPECT_TRUE(Shown(view->CellOfDay(10)->pass));
    EXPECT_FALSE(view->CellOfDay(10)->IsOpen());
    EXPECT_EQ(view->score->GetText(), "1");
    EXPECT_EQ(Selected(*view), 9); // the latest day still to win
    EXPECT_FALSE(ui().IsTouchLocked());
}

class DailyChallengeCollectionTest : public DailyChallengeWindowsTest {
protected:
    // The table runs to the end of 2026, so the collection can cross a year's end.
    DailyChallengeCollectionTest() : DailyChallengeWindowsTest(202506, 202612) {}
    // The content's rows in order: "2025" for a header, "4" for a row with four medals shown.
    static std::vector<std::string> Rows(const UIDailyChallengeCollectionView& view) {
        std::vector<std::string> rows;
        const engine::Transform& content = view.scrollViewContent->GetTransform();
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            engine::GameObject& child = content.GetChild(i)->GetGameObject();
            // Inactive children are not part of what the player sees and are left out.
            if (!child.ActiveSelf()) continue;
            if (auto* year = child.GetComponent<UIDailyChallengeCollectionViewYear>()) {
                rows.push_back(year->yearText->GetText());
                continue;
            }
            int shown = 0;
            // A row can have fewer medals than places, so the active ones are counted.
            for (const auto& award : child.GetComponent<UIDailyChallengeCollectionViewAwardLine>()->Awards)
                shown += award->GetGameObject().ActiveSelf() ? 1 : 0;
            rows.push_back(std::to_string(shown));
        }
        return rows;
    }
};

TEST_F(DailyChallengeCollectionTest, MonthsFillRowsOfFourAndEveryYearStartsItsOwn) {
    SetLocal(2026, 2, 10);
    Finish(2025, 7, 1, 31);
    Press(Open()->btnCollection.Get());
    auto* view = ui().GetUI<UIDailyChallengeCollectionView>();
    ASSERT_NE(view, nullptr);
    // From June 2025 to February 2026: seven months of 2025 fill rows of 4 and 3, then the new
    // year starts its own row with 2 instead of filling up the row before.
    EXPECT_EQ(Rows(*view), (std::vector<std::string>{"2025", "4", "3", "2026", "2"}));
    const UIDailyChallengeCollectionViewAward& june = *view->lineObjs[0]->Awards[0].Get();
    const UIDailyChallengeCollectionViewAward& july = *view->lineObjs[0]->Awards[1].Get();
    EXPECT_EQ(june.yearText->GetText(), "2025.06");
    EXPECT_FALSE(june.awardIcon->GetGameObject().ActiveSelf()); // only its background
    // July was won on all its 31 days, so its medal shows, while June has no wins.
    EXPECT_TRUE(july.awardIcon->GetGameObject().ActiveSelf());
    // Closing gives the rows back; opening again builds the same rows, no more.
    ui().CloseUIWindow(view, false);
    // The row list must be empty right after closing, before further frames run.
    EXPECT_TRUE(view->yearObjs.empty());
    Frames(0.05f); // what a full pool could not keep is destroyed at the frame's end
    view = ui().OpenUIWindow<UIDailyChallengeCollectionView>({}, false);
    EXPECT_EQ(Rows(*view), (std::vector<std::string>{"2025", "4", "3", "2026", "2"}));
}

TEST_F(DailyChallengeCollectionTest, BeforeTheFirstMonthOnlyTheFirstYearsHeaderShows) {
    SetLocal(2025, 5, 10);
    auto* view = ui().OpenUIWindow<UIDailyChallengeCollectionView>({}, false);
    ASSERT_NE(view, nullptr);
    // No month has been reached in May 2025, so there is a header without a row of medals under
    // it.
    EXPECT_EQ(Rows(*view), (std::vector<std::string>{"2025"}));
}
