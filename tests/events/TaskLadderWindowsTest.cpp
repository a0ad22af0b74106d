// The key-challenge and passenger-club windows on their shipped layouts, headless on the manual clock.
#include "features/events/TaskLadderWindows.h"

#include "LadderEventsFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Ladder d with `n` tasks: task k needs 10 k keys and pays 100 d + k coins.
nlohmann::json Ladder(int32_t d, int32_t n) {
    nlohmann::json rows = nlohmann::json::array();
    // Need is a running total, so with 10 k each task takes 10 keys of its own and 45 keys stand
    // halfway into the fifth task.
    for (int32_t k = 1; k <= n; ++k)
        rows.push_back({{"Id", d * 100 + k},
                        {"Need", 10 * k},
                        {"Rewards", "[[1," + std::to_string(d * 100 + k) + "]]"},
                        {"RewardControl1", "[[1,1]]"},
                        {"DifficultyTag", 0},
                        {"PackCharge", 0}});
    return rows;
}

// Tests call StartEvents themselves instead of having the constructor do it, because some load
// their own tables first and the proxies must start on those.
class TaskLadderWindowsTest : public ShippedAssets, public LadderEventsFixture {
protected:
    ~TaskLadderWindowsTest() override {
        // The window manager is a single instance shared between tests, so a window left open
        // would leak into the next one. The list is closed whether or not a test opened the
        // window, without animation because no more frames will run, and the touch locks are
        // dropped in case a test stopped halfway.
        for (const char* name : {UIKeyChallengeView::CLASS_NAME, UIKeyChallengeWelcome::CLASS_NAME,
                                 UIKeyChallengeHelperView::CLASS_NAME, UIPassengerClubView::CLASS_NAME,
                                 UIPassengerClubWelcome::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // Calls the click handler directly, so neither hit testing nor a touch lock stands between the
    // test and the button.
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame();
    }
    void StartEvents() {
        // The key challenge goes first because both events draw on the same difficulty group: it
        // plays level 2 and leaves level 1 for the club.
        keys = Start<KeyChallengeProxy>();
        club = Start<PassengerClubProxy>();
    }
    // A new key-challenge round on the ladder of level `level`.
    void NewRound(int32_t level) {
        // Set before the old round is ended, since the starting round reads the group's level and
        // then lowers it.
        ActivityGroupDiffControllerProxy::Instance()->SyncDiffLevel(LADDER_GROUP, level);
        EndRound(*keys->GetActivityVo());
        keys->Tick();
        // One Tick may do no more than close the old round; the second then starts the new one.
        // The checks below stop a test from going on with the wrong ladder, though a fatal failure
        // here returns only from this helper.
        if (!keys->IsRunning()) keys->Tick();
        ASSERT_TRUE(keys->IsRunning());
        ASSERT_EQ(keys->MinTaskId(), level * 100 + 1);
    }
    template <class W> W* Open(bool animate = true) {
        W* view = ui().OpenUIWindow<W>({}, animate);
        // Runs frames until the entry animation is over, with a bound so that an entry which hangs
        // cannot hang the test. A window that is not entering gets no frame at all, which the
        // tests opening with animate false rely on.
        for (int i = 0; i < 600 && view->entering; ++i)
            engine.Frame();
        return view;
    }
    // Rows() also holds the rows hidden for a shorter ladder, so tests about what the player sees
    // go through this filter. The order is kept, which makes index i the task at position i + 1.
    static std::vector<UITaskLadderItem*> Shown(const UITaskLadderView& view) {
        std::vector<UITaskLadderItem*> shown;
        for (UITaskLadderItem* row : view.Rows())
            if (row->GetGameObject().ActiveSelf()) shown.push_back(row);
        return shown;
    }
    // Reads the object's own active flag and not that of its parents, so a mark inside a hidden
    // row can still count as on.
    static bool On(const engine::WeakRef<engine::GameObject>& object) { return object->ActiveSelf(); }
    static std::string Sprite(const engine::WeakRef<engine::Image>& image) {
        return image->GetSprite()->Name();
    }
    static float ContentHeight(const UITaskLadderView& view) {
        return engine::RectTransform::Of(view.content->GetTransform())->GetRect().height;
    }
    static float ViewportHeight(const UITaskLadderView& view) {
        return view.scrollRect->Viewport()->GetRect().height;
    }

    KeyChallengeProxy* keys = nullptr;
    PassengerClubProxy* club = nullptr;
};

TEST_F(TaskLadderWindowsTest, RowsAreReusedCopiedFromTheFirstWhenTooFewAndHiddenWhenLeftOver) {
    nlohmann::json tables = EventTables();
    nlohmann::json rows = Ladder(1, 8);
    // The table holds the ladders of all levels in one list, told apart by their ids. Lengths of
    // 8, 12 and 3 make the move from level 2 to level 1 a move to a shorter ladder.
    for (const auto& row : Ladder(2, 12))
        rows.push_back(row);
    for (const auto& row : Ladder(3, 3))
        rows.push_back(row);
    tables["key_challenge"] = rows;
    LoadTables(tables);
    StartEvents();
    NewRound(2);
    auto* view = Open<UIKeyChallengeView>();
    const size_t template_rows = 5;
    ASSERT_EQ(view->Rows().size(), 12u) << "the layout holds " << template_rows << " rows; 7 copies join";
    std::vector<int32_t> ids;
    for (const UITaskLadderItem* row : Shown(*view))
        ids.push_back(row->TaskId());
    EXPECT_EQ(ids.front(), 201);
    EXPECT_EQ(ids.back(), 212);
    EXPECT_EQ(view->Rows()[11]->txtId->GetText(), "12");
    // The copies are whole rows of their own: each binds its own children.
    EXPECT_NE(view->Rows()[11]->commonItem1.Get(), view->Rows()[0]->commonItem1.Get());
    EXPECT_FALSE(On(view->Rows()[11]->lineObject)) << "the last task has no line to a next one";
    EXPECT_TRUE(On(view->Rows()[10]->lineObject));

    // The window is closed and opened again on the shorter ladder. The row count must stay at 12,
    // with the surplus hidden and not destroyed.
    ui().CloseUIWindow(view, false);
    NewRound(1);
    view = Open<UIKeyChallengeView>();
    ASSERT_EQ(view->Rows().size(), 12u);
    EXPECT_EQ(Shown(*view).size(), 8u);
    for (size_t i = 8; i < 12; ++i)
        EXPECT_FALSE(view->Rows()[i]->GetGameObject().ActiveSelf()) << i;
    EXPECT_EQ(view->Rows()[7]->TaskId(), 108);
    EXPECT_EQ(view->Rows()[7]->txtId->GetText(), "8");
    // This row had a line while it stood mid-ladder in the round of 12. As the last of 8 it must
    // lose it, so a refresh has to set the line both ways.
    EXPECT_FALSE(On(view->Rows()[7]->lineObject));
}

TEST_F(TaskLadderWindowsTest, TheCurrentTaskShowsItsProgressItsChestAndThePathMarksWhereTheKeysStand) {
    StartEvents();
    // The progress is 44 - 25 = 19 of the 45 - 25 = 20 keys the third task takes.
    keys->Collect(44); // Need 10, 25, 45: inside the third task, a chest and the last
    // Claimed before the window opens, so that the first two rows differ in one thing: both tasks
    // are reached, but only 201 is paid.
    keys->ClaimRewardById(201);
    auto* view = Open<UIKeyChallengeView>();
    EXPECT_EQ(view->txtProgress->GetText(), "19/20");
    EXPECT_FLOAT_EQ(view->progress->GetFillAmount(), 19.0f / 20.0f);
    EXPECT_EQ(Sprite(view->commonItem1->icon), "ui_pass_new_box");
    EXPECT_EQ(view->commonItem1->txtCount->GetText(), "");
    EXPECT_FALSE(On(view->currentTaskCoinFlag));
    EXPECT_FALSE(On(view->currentTaskItemFlag));

    const auto rows = Shown(*view);
    ASSERT_EQ(rows.size(), 3u);
    // The marks expected on one row. A passed row shows the passed point, and the current row
    // shows the passing marker and the open point. The claimed mark is independent of the path and
    // takes the place of the reward cell.
    struct Row {
        bool passed, passing, open, locked, claimed;
    };
    const Row expected[] = {{true, false, false, false, true},
                            {true, false, false, false, false},
                            {false, true, true, false, false}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(On(rows[i]->passedPoint), expected[i].passed);
        EXPECT_EQ(On(rows[i]->passing), expected[i].passing);
        EXPECT_EQ(On(rows[i]->passPoint), expected[i].open);
        EXPECT_EQ(On(rows[i]->lockObject), expected[i].locked);
        EXPECT_EQ(On(rows[i]->claimFlag), expected[i].claimed);
        EXPECT_EQ(rows[i]->commonItem1->GetGameObject().ActiveSelf(), !expected[i].claimed);
    }
    // Coin tasks show the coins small, at the cell's raised height; the last chest task its grand box.
    EXPECT_EQ(rows[1]->commonItem1->txtCount->GetText(), "202");
    // The coin row keeps its count and shrinks its icon to 0.6, whereas a chest shows the box
    // sprite and neither of the small flags.
    EXPECT_EQ(Sprite(rows[1]->commonItem1->icon), "ui_coin_6");
    EXPECT_FLOAT_EQ(rows[1]->commonItem1->icon->GetGameObject().GetTransform().LocalScale().x, 0.6f);
    EXPECT_TRUE(On(rows[1]->coinFlag));
    EXPECT_EQ(Sprite(rows[1]->rewardFrameBg), "ui_key_reward_bg_1");
    EXPECT_EQ(Sprite(rows[2]->rewardFrameBg), "ui_key_reward_bg_2");
    EXPECT_EQ(Sprite(rows[2]->commonItem1->icon), "ui_pass_new_box");
    EXPECT_FALSE(On(rows[2]->coinFlag));
    EXPECT_FALSE(On(rows[2]->itemFlag));
    // The turning marker belongs to the row where the keys stand, and no passed row may keep one
    // running.
    EXPECT_TRUE(rows[2]->IsSpinning());
    EXPECT_FALSE(rows[1]->IsSpinning());
    // Closing disables the rows: the marker's turn stops with its row.
    ui().CloseUIWindow(view, false);
    // The row pointers are used after the close, so this check depends on a closed window keeping
    // its rows alive.
    EXPECT_FALSE(rows[2]->IsSpinning());
}

TEST_F(TaskLadderWindowsTest, AChestBoxShowsItsContentsBelowItAndACoinBoxDoesNothing) {
    StartEvents();
    keys->Collect(30);
    auto* view = Open<UIKeyChallengeView>();
    // Drops what the opening itself sent, so that the bubbles counted below come from the presses.
    sent.clear();
    const auto rows = Shown(*view);
    Press(rows[1]->btnRewardBox.Get()); // 202 pays coins
    EXPECT_TRUE(Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN).empty());
    Press(rows[2]->btnRewardBox.Get());
    Press(view->btnRewardBox.Get()); // the current task is 203, the chest
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN);
    // Two presses reach the same chest, one through its row and one through the header box, and
    // both must show the rewards of 203.
    ASSERT_EQ(bubbles.size(), 2u);
    for (const std::any& body : bubbles) {
        const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(body);
        EXPECT_EQ(vo.rewards, keys->GetRewardsById(203));
        EXPECT_TRUE(vo.autoDismiss);
        EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
    }
}

TEST_F(TaskLadderWindowsTest, TheScrollTargetIsTheCurrentRowsShareOfTheOverflowAndZeroWithoutOverflow) {
    struct Case {
        int32_t index;
        float content, viewport, target;
    };
    // The target is the index times a row height of 250, divided by the overflow and held within 0
    // to 1. Row 1 in 1500 over 1000 gives 250 / 500 = 0.5, and row 5 gives 2.5, cut to 1. Content
    // no taller than the viewport yields 0, including the equal case, where the overflow to divide
    // by would be zero.
    for (const Case c : {Case{2, 1500, 1000, 1.0f}, Case{1, 1500, 1000, 0.5f}, Case{0, 1500, 1000, 0.0f},
                         Case{5, 1500, 1000, 1.0f}, Case{2, 830, 1160, 0.0f}, Case{2, 1000, 1000, 0.0f}}) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(UITaskLadderView::ScrollTarget(c.index, c.content, c.viewport), c.target);
    }
    // On the window: twelve rows overflow the list, which stands at the current row after the entry.
    nlohmann::json tables = EventTables();
    // Level 2 alone is enough, as that is the ladder the key challenge plays on its first start.
    tables["key_challenge"] = Ladder(2, 12);
    LoadTables(tables);
    StartEvents();
    keys->Collect(45); // task 205
    auto* view = Open<UIKeyChallengeView>();
    // Guards the division in the next check. That check has no clamp of its own, so it also needs
    // an overflow of at least the 4 * 250 that lie above the current row.
    ASSERT_GT(ContentHeight(*view), ViewportHeight(*view));
    EXPECT_NEAR(view->ScrollPosition(), 4 * 250.0f / (ContentHeight(*view) - ViewportHeight(*view)), 1e-4);
    EXPECT_GT(view->ScrollPosition(), 0.0f);
}

TEST_F(TaskLadderWindowsTest, TheLadderClosesOnceTheRoundStopsRunning) {
    StartEvents();
    auto* view = Open<UIKeyChallengeView>();
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_EQ(ui().GetUI<UIKeyChallengeView>(), view);
    EXPECT_FALSE(view->txtTimer->GetText().empty());
    // Expiring the round does not close the window by itself: Tick has to stop the round, and the
    // next one-second notification makes the window notice. The frames after it let the closing
    // run out.
    keys->GetActivityVo()->endAt = NOW - 1;
    keys->Tick();
    ASSERT_FALSE(keys->IsRunning());
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    Frames(120);
    EXPECT_EQ(ui().GetUI<UIKeyChallengeView>(), nullptr);
    // Opened on a round that no longer runs: it shows its last state and goes again at once.
    view = Open<UIKeyChallengeView>(false);
    EXPECT_EQ(view->txtProgress->GetText(), "0/10");
    Frames(120);
    EXPECT_EQ(ui().GetUI<UIKeyChallengeView>(), nullptr);
    // A window that opens and leaves at once must still give back any touch lock it took.
    EXPECT_FALSE(ui().IsTouchLocked());
    // Opened again once a new round runs, before that closing came due: the new opening stands.
    view = Open<UIKeyChallengeView>(false);
    // No frame has run since the opening, so the close it asked for is still pending. The second
    // OnOpen, now on a running round, has to cancel it, and the frames below would carry it out
    // otherwise.
    NewRound(1);
    view->OnOpen();
    Frames(120);
    EXPECT_EQ(ui().GetUI<UIKeyChallengeView>(), view);
}

TEST_F(TaskLadderWindowsTest, HelpOpensFromTheLadderAndEachWindowsButtonsCloseIt) {
    StartEvents();
    auto* view = Open<UIKeyChallengeView>();
    Press(view->btnHelper.Get());
    auto* help = ui().GetUI<UIKeyChallengeHelperView>();
    ASSERT_NE(help, nullptr);
    // Lets the help window finish entering before its close button is pressed, and the later waits
    // let each closing finish before GetUI is asked.
    Frames(60);
    Press(help->btnClose.Get());
    Frames(60);
    EXPECT_EQ(ui().GetUI<UIKeyChallengeHelperView>(), nullptr);
    Press(view->btnClose.Get());
    Frames(60);
    EXPECT_EQ(ui().GetUI<UIKeyChallengeView>(), nullptr);
    // Both buttons end the window, so each one needs an opening of its own.
    for (bool play : {false, true}) {
        auto* welcome = Open<UIKeyChallengeWelcome>();
        Press(play ? welcome->btnPlay.Get() : welcome->btnClose.Get());
        Frames(60);
        EXPECT_EQ(ui().GetUI<UIKeyChallengeWelcome>(), nullptr) << play;
    }
}

TEST_F(TaskLadderWindowsTest, TheWelcomesShowTheFirstTaskAndTheClubShowsItsSpecies) {
    StartEvents();
    auto* welcome = Open<UIKeyChallengeWelcome>();
    EXPECT_EQ(welcome->txtProgress->GetText(), "0/10");
    EXPECT_FLOAT_EQ(welcome->progressImage->GetFillAmount(), 0.0f);
    EXPECT_EQ(welcome->commonItem->txtCount->GetText(), "201");
    EXPECT_FLOAT_EQ(welcome->commonItem->icon->GetGameObject().GetTransform().LocalScale().x, 0.6f);
    EXPECT_FALSE(welcome->txtTimer->GetText().empty());

    ASSERT_TRUE(club->IsRunning());
    const int32_t specie = club->TargetSpecie();
    // TargetSpecie gives -1 when there is no colour to show, and the sprite names below are built
    // from the number. The welcome uses the picture ending in _2 and the ladder the one ending in
    // _1.
    ASSERT_GT(specie, 0);
    auto* clubWelcome = Open<UIPassengerClubWelcome>();
    EXPECT_EQ(Sprite(clubWelcome->specieImage), "ui_pclub_" + std::to_string(specie) + "_2");
    auto* ladder = Open<UIPassengerClubView>();
    EXPECT_EQ(Sprite(ladder->targetSpecie), "ui_pclub_" + std::to_string(specie) + "_1");
    // The club plays a lower level than the key challenge after this start, so the expected first
    // row is asked from the proxy and not written as a fixed id.
    EXPECT_EQ(Shown(*ladder).front()->TaskId(), club->MinTaskId());
}

} // namespace
