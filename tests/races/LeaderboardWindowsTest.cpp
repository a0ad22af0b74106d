// The leaderboard windows on their shipped layouts, headless on the manual clock.
#include "LeaderboardFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "features/races/UILeaderboardView.h"
#include "framework/PointerClickTrigger.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The destructor below runs before those of both bases, so the windows are closed while the assets
// and the proxies still exist.
class LeaderboardWindowsTest : public ShippedAssets, public LeaderboardFixture {
protected:
    LeaderboardWindowsTest() {
        Vo().helpPop = true;
        StartBoards();
    }
    // The UI manager is shared by all tests. Without this cleanup, a window or touch lock left by
    // a test that stopped early at an ASSERT would carry over into the next one.
    ~LeaderboardWindowsTest() override {
        for (const char* name : {UILeaderboardView::CLASS_NAME, UILeaderboardWellDoneView::CLASS_NAME,
                                 UILeaderboardHelpView::CLASS_NAME, ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // Calls the click handler directly, without a touch passing through the screen, so the
    // button's position and what covers it play no part.
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Runs whole frames until at least the given time has passed, so the real span can exceed it
    // by up to one frame step.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    UILeaderboardView* OpenPage() {
        auto* view = ui().OpenUIWindow<UILeaderboardView>({}, false);
        Frames(0.1f);
        return view;
    }
    // A null object counts as hidden, and so does one whose parent is inactive. Tests that care
    // only about an object's own switch use ActiveSelf instead.
    static bool Shown(engine::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }
    static bool Shown(engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
};

} // namespace

TEST_F(LeaderboardWindowsTest, ALockedBoardOpensOnTheAllTimeTabWithoutATimerAndWeeklyShowsTheLock) {
    // The boards were started at level 5 in the constructor, so the lock follows the player's
    // level at the time of opening, not whether a week is running.
    user->SetCurLevel(UNLOCK_LEVEL - 1);
    auto* view = OpenPage();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->tabTotal->State(), UITabNavigationState::Selected);
    EXPECT_FALSE(Shown(view->timerObj.Get()));
    EXPECT_TRUE(Shown(view->leaderboardTotal.Get()));
    view->tabWeekly->OnClick();
    EXPECT_TRUE(Shown(view->weeklyLock.Get()));
    EXPECT_FALSE(Shown(view->leaderboardWeekly.Get()));
    EXPECT_FALSE(Shown(view->leaderboardTotal.Get()));
    // The label of the tab left behind shrinks to 0.8 while the chosen one stands at full size.
    EXPECT_FLOAT_EQ(view->totalTxtTransform->GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(view->weeklyTxtTransform->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(LeaderboardWindowsTest, SecondPlaceClaimsThroughTheWellDoneWindowAndItsRewardsCloseStartsTheRefresh) {
    // One robot is set to 1000 and the other eight to 0. Those eight can gain at most 350 before
    // the week ends, so 600 stays second.
    FinishWeekAt(2);
    auto* view = OpenPage();
    UILeaderboardWeekly* weekly = view->leaderboardWeekly.Get();
    ASSERT_TRUE(Shown(weekly->settlementObj.Get()));
    EXPECT_EQ(weekly->txtSettlement->GetText(), I18N::T("UI_COMMON_CLAIM"));
    Press(weekly->btnSettlement.Get());
    // The claim settles the week at once, before any coins are paid. The reward itself waits for
    // the collect button in the next window.
    EXPECT_FALSE(board->IsNeedSettlement());
    auto* wellDone = ui().GetUI<UILeaderboardWellDoneView>();
    ASSERT_NE(wellDone, nullptr);
    EXPECT_EQ(wellDone->RankIndex, 2);
    // rankObj counts from zero, so second place is entry 1.
    EXPECT_TRUE(wellDone->rankObj[1]->ActiveSelf());
    EXPECT_FALSE(wellDone->rankObj[0]->ActiveSelf());
    const int32_t coins = user->Coins();
    Press(wellDone->btnCollect.Get());
    EXPECT_EQ(user->Coins(), coins + 600);
    auto* reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, UILeaderboardWellDoneView::REWARD_POS);
    // The refresh hangs on the closing of the reward window, not on the collect button; starting
    // earlier would lock touch while the player still has that window to close.
    EXPECT_FALSE(view->IsRefreshing());
    ui().CloseUIWindow(reward, false);
    EXPECT_TRUE(view->IsRefreshing());
    EXPECT_TRUE(ui().IsTouchLocked());
    EXPECT_TRUE(Shown(weekly->loading.Get()));
    // Longer than the whole refresh, which must have released touch and hidden the loading sign by
    // then.
    Frames(4.2f);
    EXPECT_FALSE(view->IsRefreshing());
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_FALSE(Shown(weekly->loading.Get()));
    EXPECT_FALSE(Shown(weekly->settlementObj.Get()));
}

TEST_F(LeaderboardWindowsTest, SeventhPlaceContinuesAndRefreshesAtOnceWithoutAReward) {
    FinishWeekAt(7);
    auto* view = OpenPage();
    UILeaderboardWeekly* weekly = view->leaderboardWeekly.Get();
    EXPECT_EQ(weekly->txtSettlement->GetText(), I18N::T("UI_COMMON_CONTINUE"));
    // The reward table ends at place 3, so seventh place skips the reward windows, and the
    // player's record moves to week 2 within this one press.
    Press(weekly->btnSettlement.Get());
    EXPECT_EQ(ui().GetUI<UILeaderboardWellDoneView>(), nullptr);
    EXPECT_FALSE(view->IsRefreshing());
    EXPECT_FALSE(Shown(weekly->settlementObj.Get()));
    EXPECT_EQ(board->WeeklyVo().version, 2);
}

TEST_F(LeaderboardWindowsTest, LastOfTenGetsABlankRowAndTheListScrollsToRowSeven) {
    FinishWeekAt(10);
    auto* view = OpenPage();
    UILeaderboardWeekly* weekly = view->leaderboardWeekly.Get();
    EXPECT_TRUE(weekly->mEmptyFill);
    // 10 - 3 + 1 = 8 rows. The player in tenth place has list index 10 - 1 - 3 = 6, and the blank
    // row has index 7.
    EXPECT_EQ(weekly->listView->ItemCount(), 8); // ten players less the podium, and the blank row
    // Scrolled to the end: the player's row sits above the blank one, clear of the bar.
    EXPECT_NE(weekly->listView->GetShownItemByIndex(6), nullptr);
    EXPECT_NE(weekly->listView->GetShownItemByIndex(7), nullptr);
}

TEST_F(LeaderboardWindowsTest, FarDownTheAllTimeBoardThePlayerIsPinnedAsHundredPlus) {
    board->SubmitTotalScore(0); // below all 150 robots
    // The client's own view of the board has to be fetched again before the place is read. The
    // robots hold at least 10 points each, so a score of 0 ranks behind all of them.
    board->RequestLeaderboardInfo();
    ASSERT_GT(board->GetTotalSelfIndex(), 100);
    auto* view = OpenPage();
    view->tabTotal->OnClick();
    UILeaderboardTotal* total = view->leaderboardTotal.Get();
    // The list stops at 100 rows, so a player further down would not appear at all without the
    // separate pinned row.
    EXPECT_EQ(total->listView->ItemCount(), 100);
    ASSERT_TRUE(Shown(total->selfRankItem.Get()));
    EXPECT_EQ(total->selfRankItem->txtRank->GetText(), "100+");
}

TEST_F(LeaderboardWindowsTest, ThePlayersGainFloatsOnlyWhenTheScoreGrew) {
    struct Case {
        bool self;
        int32_t score, last;
        bool shown;
    };
    auto* view = OpenPage();
    engine::FontText* floatText = view->leaderboardWeekly->rank123[0]->txtScoreFloat.Get();
    // The cases share one text object, so the second must also hide what the first one showed. 5 -
    // 2 gives "+3", an equal score shows nothing, and neither does another participant's gain.
    for (const Case c : {Case{true, 5, 2, true}, Case{true, 2, 2, false}, Case{false, 5, 2, false}}) {
        ShowLeaderboardGain(floatText, c.self, c.score, c.last);
        EXPECT_EQ(floatText->GetGameObject().ActiveSelf(), c.shown) << c.score << c.self;
        if (c.shown) {
            EXPECT_EQ(floatText->GetText(), "+3");
        }
    }
}

TEST_F(LeaderboardWindowsTest, TheBackKeyOfTheWellDoneWindowCollectsItsReward) {
    auto* wellDone = ui().OpenUIWindow<UILeaderboardWellDoneView>({}, false);
    ASSERT_NE(wellDone, nullptr);
    // The window is opened without any settled week, so the place has to be given by hand; it
    // selects the 1000 coins of reward row 1.
    wellDone->SetRank(1);
    const int32_t coins = user->Coins();
    wellDone->OnBackPressed();
    wellDone->OnBackPressed(); // once only
    EXPECT_EQ(user->Coins(), coins + 1000);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(LeaderboardWindowsTest, ClosingThePageMidRefreshGivesTouchBackAndDropsTheRefill) {
    auto* view = OpenPage();
    view->RefreshWeekly();
    ASSERT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(view, false);
    EXPECT_FALSE(ui().IsTouchLocked());
    // Runs past the normal length of a refresh, so a refill still pending after the close would
    // have come due here.
    Frames(4.2f);
    EXPECT_FALSE(view->IsRefreshing());
}
