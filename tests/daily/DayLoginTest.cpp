// The daily login: when the calendar is due (local days, by the real zone offset), the claim, the
// seven-day cycle, and the window's bubble and hand, on the shipped layout and the manual clock.
#include "DailyChallengeFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/daily/DayLoginManager.h"
#include "features/daily/DayLoginView.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Adds the seven-day rewards to the daily challenge's fixture. Tests place the player in the cycle
// through the login index and the last claim time, then either ask Due or open the window.
class DayLoginTest : public ShippedAssets, public DailyChallengeFixture {
protected:
    DayLoginTest() {
        nlohmann::json tables = Tables(202506, 202512);
        // Days 1 to 6 pay one pair each and day 7 three, so the cells are tested with a single
        // reward and with several. The amounts differ from day to day, so a coin gain tells which
        // day was paid.
        tables["dailyreward"] = {{{"Id", 1}, {"Reward", "[[1,50]]"}},
                                 {{"Id", 2}, {"Reward", "[[2,1]]"}},
                                 {{"Id", 3}, {"Reward", "[[1,100]]"}},
                                 {{"Id", 4}, {"Reward", "[[3,1]]"}},
                                 {{"Id", 5}, {"Reward", "[[1,150]]"}},
                                 {{"Id", 6}, {"Reward", "[[4,1]]"}},
                                 {{"Id", 7}, {"Reward", "[[1,300],[5,1],[9,30]]"}}};
        LoadTables(tables);
    }
    ~DayLoginTest() override { CloseWindows({DayLoginView::CLASS_NAME, ChapRewardUI::CLASS_NAME}); }
    // Asks the manager alone; no window has to be open.
    static bool Due() { return DayLoginManager::Instance().CheckDayLogin(); }
    // Opens the window directly, whatever Due would answer. The short run of frames lets it settle
    // before a test looks at the cells and the hand.
    DayLoginView* Open() {
        DayLoginView* view = ui().OpenUIWindow<DayLoginView>({}, false);
        Frames(0.05f);
        return view;
    }
    // Days count from 1 and the array from 0. Day 0 would wrap to a huge index in the cast, so
    // pass 1 to 7.
    DayLoginDateItem& Cell(DayLoginView& view, int day) {
        return *view.dateItems[static_cast<std::size_t>(day - 1)].Get();
    }
    // The position relative to the object's anchors, which is the form BubblePosition and
    // ArrowPosition return, not a place on the screen.
    static glm::vec2 Anchored(engine::GameObject* object) {
        return object->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
};

} // namespace

TEST_F(DayLoginTest, ANewPlayerSeesDayOneAsTodaysReward) {
    EXPECT_TRUE(Due());
    DayLoginView* view = Open();
    EXPECT_TRUE(Cell(*view, 1).mIsCurDay);
    EXPECT_TRUE(Cell(*view, 1).curDayBg->GetGameObject().ActiveSelf());
    // Today's cell reads as the button it is.
    EXPECT_TRUE(Cell(*view, 1).claimTag->ActiveInHierarchy());
    for (int day = 2; day <= 7; ++day) {
        EXPECT_FALSE(Cell(*view, day).claimTag->ActiveSelf()) << day;
        EXPECT_FALSE(Cell(*view, day).mIsCurDay) << day;
        EXPECT_FALSE(Cell(*view, day).IsClaimed()) << day;
    }
    // Day 7 shows all three of its rewards, the others their first.
    EXPECT_TRUE(Cell(*view, 7).commonItems[2]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Cell(*view, 1).commonItems[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->hand->ActiveSelf());
    EXPECT_TRUE(view->IsHandLooping());
}

TEST_F(DayLoginTest, TheLockedFeatureIsNeverDue) {
    nlohmann::json tables = Tables(202506, 202512);
    // The player is as new as in the test above, where the login is due, so the unlock row has to
    // outweigh a reward that was never claimed.
    tables["unlock"] = {{{"Id", "daily_bonus"}, {"UnlockType", 1}, {"UnlockValue", 5}}};
    LoadTables(tables);
    EXPECT_FALSE(Due());
}

TEST_F(DayLoginTest, ClaimingGrantsTodaysRewardAdvancesTheCycleAndEndsTheHand) {
    user->SetCurDayLoginIndex(3);
    const int32_t coins = user->Coins();
    DayLoginView* view = Open();
    Press(Cell(*view, 2).btnClaim.Get()); // not today's: nothing
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    Press(Cell(*view, 3).btnClaim.Get());
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 100);
    EXPECT_EQ(user->CurDayLoginIndex(), 4);
    // The claim stamps the current time as well as moving the index. The stamp is what makes Due
    // false for the rest of the day; the index alone says which day comes next.
    EXPECT_EQ(user->LastOpenDayLoginTime(), TimeTool::GetCurTimeStamp());
    EXPECT_TRUE(Cell(*view, 3).IsClaimed());
    EXPECT_FALSE(Cell(*view, 3).claimTag->ActiveSelf()) << "a claimed day shows no claim label";
    EXPECT_FALSE(view->IsHandLooping());
    EXPECT_FALSE(view->hand->ActiveSelf());
    EXPECT_FALSE(Due());
    // A second tap the same day does nothing.
    ui().CloseUIWindow<ChapRewardUI>(false);
    // The index already stands at 4, so a press that paid again would move it to 5.
    Press(Cell(*view, 3).btnClaim.Get());
    EXPECT_EQ(user->CurDayLoginIndex(), 4);
}

TEST_F(DayLoginTest, AfterDaySevenTheBubblePointsAtDayOneThenTheWindowGoes) {
    // Capture starts before the window opens, so a dispatch error at any later point of the test
    // is caught.
    engine::ScopedLogCapture log;
    user->SetCurDayLoginIndex(7);
    DayLoginView* view = Open();
    Press(Cell(*view, 7).btnClaim.Get());
    EXPECT_EQ(user->CurDayLoginIndex(), 1);
    // The reward window's close action (at the end of its exit) brings the bubble.
    ui().CloseUIWindow<ChapRewardUI>(true);
    Frames(0.5f);
    ASSERT_TRUE(view->nextDayRewardBubble->ActiveSelf());
    EXPECT_EQ(Anchored(view->nextDayRewardBubble.Get()), glm::vec2(0, 573));
    EXPECT_EQ(Anchored(view->nextDayRewardBubbleArrow.Get()), glm::vec2(-304, -99));
    // Two seconds have now passed since the reward began to close, but the bubble appeared only
    // after that exit, so its own two seconds are not over.
    Frames(1.5f);
    EXPECT_NE(ui().GetUI<DayLoginView>(), nullptr); // the bubble stays two seconds
    // Drops the messages so far, among them those from the reward window's closing, so that a
    // CLOSED_UI found below comes from the wait that follows.
    sent.clear();
    Frames(2.5f);
    EXPECT_EQ(ui().GetUI<DayLoginView>(), nullptr);
    // It closed as a window closes, then went: the pop-up queue hears of it.
    EXPECT_FALSE(log.Contains("Dispatch UI is null!"));
    const auto closed = Sent(NotiName::CLOSED_UI);
    // The pointer form of any_cast gives null for a body of another type, where the reference form
    // would throw.
    EXPECT_TRUE(std::ranges::any_of(closed, [](const std::any& body) {
        const auto* name = std::any_cast<std::string>(&body);
        return name && *name == DayLoginView::CLASS_NAME;
    }));
}

TEST_F(DayLoginTest, TheBubbleStandsOverTheNextDay) {
    struct Case {
        int next;
        glm::vec2 bubble, arrow;
    } cases[] = {{1, {0, 573}, {-304, -99}}, {2, {0, 573}, {0, -99}}, {3, {0, 573}, {310, -99}},
                 {4, {0, 181}, {-304, -99}}, {5, {0, 181}, {0, -99}}, {6, {0, 181}, {310, -99}},
                 {7, {0, -181}, {0, -99}}};
    for (const Case& c : cases) {
        EXPECT_EQ(DayLoginView::BubblePosition(c.next), c.bubble) << c.next;
        EXPECT_EQ(DayLoginView::ArrowPosition(c.next), c.arrow) << c.next;
    }
}

TEST_F(DayLoginTest, AClaimEarlyOrLateInADayIsDueAgainJustAfterTheNextLocalMidnight) {
    // A zone with a half hour, as a whole-hour offset would misplace midnight.
    clock->SetUtcOffsetSeconds(5 * 3600 + 1800);
    // A plain 24-hour wait would fail both rounds. A claim at 00:01 is due again after 23 h 59 min
    // 1 s, and one at 23:59 after just 61 seconds.
    for (auto [hour, minute] : {std::pair{0, 1}, std::pair{23, 59}}) {
        SetLocal(2025, 8, 10, hour, minute);
        user->SetLastOpenDayLoginTime(TimeTool::GetCurTimeStamp());
        SetLocal(2025, 8, 10, 23, 59, 59);
        EXPECT_FALSE(Due()) << hour << ":" << minute;
        SetLocal(2025, 8, 11, 0, 0, 1);
        EXPECT_TRUE(Due()) << hour << ":" << minute;
    }
}

TEST_F(DayLoginTest, SkippedDaysNeitherResetNorSkipTheCycle) {
    user->SetCurDayLoginIndex(4);
    SetLocal(2025, 8, 10);
    user->SetLastOpenDayLoginTime(TimeTool::GetCurTimeStamp());
    // Four days after the last claim the cycle still stands at day 4. A reset would show day 1,
    // and counting the missed days would run past day 7.
    SetLocal(2025, 8, 14);
    DayLoginView* view = Open();
    EXPECT_TRUE(Cell(*view, 4).mIsCurDay);
    EXPECT_TRUE(Cell(*view, 3).IsClaimed());
    Press(Cell(*view, 4).btnClaim.Get());
    EXPECT_EQ(user->CurDayLoginIndex(), 5);
}

TEST_F(DayLoginTest, ClosingWithoutClaimingLeavesItDue) {
    DayLoginView* view = Open();
    // Leaving by the close button must write neither the claim time nor the index, so day 1 is
    // offered again.
    Press(view->close.Get());
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<DayLoginView>(), nullptr);
    EXPECT_FALSE(view->IsHandLooping());
    EXPECT_TRUE(Due());
    EXPECT_EQ(user->CurDayLoginIndex(), 1);
}
