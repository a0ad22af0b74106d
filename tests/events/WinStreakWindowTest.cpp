// The win-streak windows on their shipped layouts, headless on the manual clock.
#include "WinStreakFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/WinStreakView.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/BubblePoint.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/UIManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Runs the real windows against the proxy and moves time by whole frames. Tests write the streak
// straight into the record, open the window and look at it at chosen moments of its animation.
class WinStreakWindowTest : public ShippedAssets, public WinStreakFixture {
protected:
    // The windows belong to the UIManager singleton, which outlives a test. The destructor also
    // runs when an ASSERT leaves the test early, so neither an open window nor a touch lock
    // reaches the next test.
    ~WinStreakWindowTest() override {
        for (const char* name :
             {WinStreakView::CLASS_NAME, WinStreakWellDone::CLASS_NAME, ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    static void Press(engine::Image* button) {
        // The click handler is called directly, without a pointer position. The button's object
        // must carry a PointerClickTrigger.
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    void Frames(float seconds) {
        // Time moves in whole frames, so the run can last up to about one frame longer than asked.
        // The checks in the tests therefore keep some distance from the moment an animation starts
        // or ends.
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    // The streak the window last showed, and the current one.
    void Streak(int32_t shown, int32_t current) {
        Record().lastWinStreak = shown;
        Record().winStreak = current;
        // The proxy keeps its own value of what the window showed. It has to match the record, or
        // the window would start its climb or drop from another number than the test asked for.
        streak->UpdateUICache(shown);
    }
    // Opens with its entry and plays it to its end: the moment the climb or drop is set off.
    WinStreakView* Open() {
        auto* view = ui().OpenUIWindow<WinStreakView>({}, true);
        // The limit of 600 frames makes an entry that never ends fail at the check below instead
        // of hanging the test.
        for (int i = 0; i < 600 && view->entering; ++i)
            engine.Frame();
        EXPECT_FALSE(view->entering);
        return view;
    }
    static std::string Text(const WinStreakView& view) { return view.txtWinStreak->GetText(); }
    static float Fill(const WinStreakView& view, int32_t id) { return view.ItemOf(id)->Fill(); }
};

} // namespace

TEST_F(WinStreakWindowTest, TheLadderShowsEveryStageBottomToTopWithTheEndMarkerLast) {
    // Stage 201 is reached with 4 wins, so it is marked as claimed below; left unpaid, it would
    // bring up the reward window that this test expects to stay away.
    Streak(4, 4);
    Record().claimedIds = {201};
    auto* view = Open();
    std::vector<int32_t> ids;
    for (const WinStreakViewItem* item : view->Items())
        ids.push_back(item->TaskId());
    // The ladder has three stages; 204 is the end marker, one past the top id.
    EXPECT_EQ(ids, (std::vector<int32_t>{201, 202, 203, 204}));
    EXPECT_EQ(view->Items().front(), view->itemFirst.Get());
    EXPECT_EQ(view->Items().back(), view->itemLast.Get());
    // An item's label is the streak at which its stage begins, that is the target of the stage
    // below. So 202 shows 3, and the end marker shows the top target, 10.
    EXPECT_EQ(view->ItemOf(202)->txtTaskId->GetText(), "3");
    EXPECT_EQ(view->ItemOf(204)->txtTaskId->GetText(), "10");
    EXPECT_FLOAT_EQ(Fill(*view, 201), 1.0f);
    // The streak of 4 is one win past 3 in a stage that needs 3 more, hence 1/3. The point of 202
    // stands at 3 and is lit; that of 203 stands at 6 and is not.
    EXPECT_FLOAT_EQ(Fill(*view, 202), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Fill(*view, 203), 0.0f);
    EXPECT_TRUE(view->ItemOf(202)->PointLit());
    EXPECT_FALSE(view->ItemOf(203)->PointLit());
    EXPECT_FALSE(view->ItemOf(204)->PointLit());
    EXPECT_TRUE(view->ItemOf(201)->Claimed());
    EXPECT_TRUE(view->ItemOf(201)->tickImage->ActiveSelf());
    EXPECT_FALSE(view->ItemOf(202)->tickImage->ActiveSelf());
    // Nothing changed and nothing to pay: no animation, no reward window, touch free.
    Frames(1.0f);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(Text(*view), "4");
    // Reopening builds the same ladder again from the pooled stages.
    ui().CloseUIWindow(view, false);
    view = Open();
    // Stages left over from the first opening would make this more than four.
    EXPECT_EQ(view->Items().size(), 4u);
}

TEST_F(WinStreakWindowTest, BoxesCycleThroughTwelvePicturesAndTheTopOneIsTheGrandBoxAtHalfSize) {
    struct Case {
        int32_t id, top, picture;
    };
    // The picture follows the position within the ladder in a cycle of 12: position 12 gives 12,
    // position 13 gives 1 again, position 24 gives 12. The top stage leaves the cycle: position 20
    // would give 8 but gets 13. A ladder with a single stage shows the grand box as well.
    for (const Case c : {Case{101, 105, 1}, Case{112, 120, 12}, Case{113, 120, 1}, Case{124, 130, 12},
                         Case{120, 120, 13}, Case{301, 301, 13}})
        EXPECT_EQ(WinStreakViewItem::BoxPicture(c.id, c.top), c.picture) << c.id;
    auto* view = Open();
    const engine::Image* top = view->ItemOf(203)->rewardBox.Get();
    EXPECT_EQ(top->GetSprite()->Name(), "ui_win_streak_box_13");
    EXPECT_FLOAT_EQ(top->GetGameObject().GetTransform().LocalScale().x, 0.49f);
    EXPECT_EQ(view->ItemOf(202)->rewardBox->GetSprite()->Name(), "ui_win_streak_box_2");
    EXPECT_FLOAT_EQ(view->ItemOf(202)->rewardBox->GetGameObject().GetTransform().LocalScale().x, 1.0f);
}

TEST_F(WinStreakWindowTest, AWinInsideOneStageFillsOneBarAfterAShortPause) {
    Streak(4, 5);
    Record().claimedIds = {201};
    auto* view = Open();
    EXPECT_TRUE(ui().IsTouchLocked());
    const float planeBefore = view->AirplaneY();
    // The climb starts 0.3 s after the entry and takes 0.4 s for a bar. The three steps look at
    // 0.28 s, before it starts, at 0.58 s, in the middle, and at 0.78 s, after its end.
    Frames(0.28f);
    EXPECT_FLOAT_EQ(Fill(*view, 202), 1.0f / 3.0f);
    EXPECT_TRUE(view->airPlaneAnimator->GetBool("normal"));
    Frames(0.3f);
    EXPECT_GT(Fill(*view, 202), 1.0f / 3.0f);
    EXPECT_LT(Fill(*view, 202), 2.0f / 3.0f);
    Frames(0.2f);
    EXPECT_FLOAT_EQ(Fill(*view, 202), 2.0f / 3.0f);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_GT(view->AirplaneY(), planeBefore);
    EXPECT_TRUE(view->airPlaneAnimator->GetBool("yoyo"));
    EXPECT_EQ(Text(*view), "5");
    EXPECT_EQ(view->DisplayedWinStreak(), 5);
    EXPECT_EQ(streak->WinStreakInUI(), 5);
    // Stage 201 is already claimed and 5 is short of the target 6, so no reward is due and touch
    // is freed right after the climb.
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
}

// From 2 to 7 the bars run 201 from 2/3 to full, 202 from empty to full, and 203 from empty to (7
// - 6) / 4 = 0.25. With the pause of 0.3 s and 0.4 s for each bar the climb ends at 1.5 s.
TEST_F(WinStreakWindowTest, CrossingTwoTargetsFillsThreeBarsAndPaysBothStagesInOneWindow) {
    Streak(2, 7);
    const int32_t coins = user->Coins();
    const int32_t undos = user->UndoItemNum();
    auto* view = Open();
    // At 0.75 s the first bar is full and the second has just begun.
    Frames(0.3f + 0.4f + 0.05f);
    EXPECT_FLOAT_EQ(Fill(*view, 201), 1.0f);
    EXPECT_LT(Fill(*view, 202), 1.0f);
    // Each bar's start shows the streak its stage begins at.
    EXPECT_EQ(Text(*view), "3");
    Frames(0.4f);
    EXPECT_FLOAT_EQ(Fill(*view, 202), 1.0f);
    EXPECT_EQ(Text(*view), "6");
    Frames(0.4f);
    EXPECT_FLOAT_EQ(Fill(*view, 203), 0.25f);
    EXPECT_EQ(Text(*view), "7");
    // Rewards wait 0.3 s, touch still locked.
    EXPECT_TRUE(ui().IsTouchLocked());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    Frames(0.35f);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    // Item 1 is coins and pays the stage's id, so both stages give 201 + 202. Item 2 gives one
    // undo for each stage.
    EXPECT_EQ(user->Coins(), coins + 201 + 202);
    EXPECT_EQ(user->UndoItemNum(), undos + 2);
    EXPECT_EQ(Record().claimedIds, (std::vector<int32_t>{201, 202}));
    EXPECT_TRUE(view->ItemOf(202)->Claimed());
    // The reward window's close runs the climb again, which has nothing left to animate.
    ui().CloseUIWindow(ui().GetUI<ChapRewardUI>(), false);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_EQ(Text(*view), "7");
}

TEST_F(WinStreakWindowTest, TheTopStageShowsWellDoneFirstAndItsContinuePaysEveryStage) {
    Streak(9, 10);
    const int32_t coins = user->Coins();
    Open();
    // The climb from 9 to 10 fills one bar and ends at 0.7 s; the remaining 0.4 s cover the 0.3 s
    // wait that follows it.
    Frames(0.3f + 0.4f + 0.4f);
    auto* wellDone = ui().GetUI<WinStreakWellDone>();
    ASSERT_NE(wellDone, nullptr);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    // Nothing is paid while the well-done window is open; the claims hang on its continue button.
    EXPECT_TRUE(Record().claimedIds.empty());
    // The window gets time to finish its entry before the press, and the same time afterwards to
    // close and let the rewards open.
    Frames(1.0f);
    Press(wellDone->btnContinue.Get());
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<WinStreakWellDone>(), nullptr);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 201 + 202 + 203);
    EXPECT_EQ(Record().claimedIds, (std::vector<int32_t>{201, 202, 203}));
    EXPECT_FALSE(streak->HasRewardsToClaim());
}

TEST_F(WinStreakWindowTest, AfterALossTheAirplaneDropsToTheStartAndTheNumberCountsDown) {
    Streak(5, 0);
    Record().claimedIds = {201};
    auto* view = Open();
    // The bars show the lost streak at once; the plane and the number follow.
    EXPECT_FLOAT_EQ(Fill(*view, 201), 0.0f);
    EXPECT_FLOAT_EQ(Fill(*view, 202), 0.0f);
    EXPECT_FALSE(view->ItemOf(202)->PointLit());
    const float planeBefore = view->AirplaneY();
    // The length comes from the view's own drop parameters, so the check follows the layout.
    // Halfway through, the number must lie strictly between 5 and 0, which a jump to 0 would fail.
    Frames(view->airPlaneDropAnimParam.Duration * 0.5f);
    EXPECT_LT(view->AirplaneY(), planeBefore);
    const int shown = std::stoi(Text(*view));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 5);
    EXPECT_TRUE(ui().IsTouchLocked());
    Frames(view->airPlaneDropAnimParam.Duration);
    EXPECT_EQ(Text(*view), "0");
    EXPECT_EQ(streak->WinStreakInUI(), 0);
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    // The drop was shown: the pop-up that shows it is not due again.
    EXPECT_EQ(streak->GetLastWinStreak(), streak->CurWinStreakCount());
}

// Closes the window in three phases, each with its own pending work: the entry, the running climb
// and the wait before the rewards. Each time the touch lock must be gone at once and no reward
// window may open later.
TEST_F(WinStreakWindowTest, ClosingMidEntryOrMidClimbGivesEveryTouchLockBack) {
    Streak(2, 7);
    auto* view = ui().OpenUIWindow<WinStreakView>({}, true);
    engine.Frame();
    EXPECT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(view, false);
    EXPECT_FALSE(ui().IsTouchLocked());

    Streak(2, 7);
    view = Open();
    // 0.6 s is inside the first bar, which runs from 0.3 s to 0.7 s. The ASSERT makes sure that
    // the close really hits a running climb.
    Frames(0.6f);
    ASSERT_TRUE(view->IsAnimating());
    ui().CloseUIWindow(view, false);
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_FALSE(view->IsAnimating());
    // Nothing fires later for the closed window.
    Frames(2.0f);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());

    // The settle delay after the climb is cancelled the same way.
    Streak(2, 7);
    view = Open();
    // The pause and three bars of 0.4 s end at 1.5 s and the rewards open at 1.8 s, so 1.6 s falls
    // into the wait. The two ASSERTs confirm that moment before the window is closed.
    Frames(0.3f + 1.2f + 0.1f);
    ASSERT_FALSE(view->IsAnimating());
    ASSERT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    ui().CloseUIWindow(view, false);
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(WinStreakWindowTest, AnUnclaimedBoxShowsItsRewardsAndAClaimedOneNothing) {
    Streak(4, 4);
    Record().claimedIds = {201};
    auto* view = Open();
    // Drops what was sent while the window opened, so the counts below come from the presses
    // alone.
    sent.clear();
    Press(view->ItemOf(202)->btnRewardBox.Get());
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    ASSERT_EQ(bubbles.size(), 1u);
    // The cast throws if the notification carries another type. The reference points into the list
    // above, which has to stay alive while it is used.
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    EXPECT_EQ(vo.rewards, (CommonBubbleItemsVo::Items{{1, 202}, {2, 1}}));
    ExpectBubbleOnTopEdge(engine, vo.screenPos, view->ItemOf(202)->btnRewardBox->GetGameObject());
    EXPECT_TRUE(vo.autoDismiss);
    EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
    Press(view->ItemOf(201)->btnRewardBox.Get());
    // The list was not cleared in between, so a count still at 1 means the claimed box sent
    // nothing.
    EXPECT_EQ(Sent(NotiName::SHOW_ITEM_BUBBLES_UP).size(), 1u);
}
