// The jungle adventure's windows on their shipped layouts, headless on the manual clock.
#include "EventTablesFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/JungleAdventureView.h"
#include "framework/PointerClickTrigger.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <glm/geometric.hpp>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Stages pay 100, 250 and 600 coins; the player has seen the help and is past the event's level.
class JungleAdventureWindowsTest : public ShippedAssets, public EventTablesFixture {
protected:
    // ShippedAssets is the first base, so it is constructed before the event fixture and destroyed
    // after it. The help counts as seen here, otherwise each first opening of the lake would bring
    // up the help window too.
    JungleAdventureWindowsTest() {
        Boot(EventTables({"jungle_adventure"}), 20);
        jungle = &Start<JungleAdventureProxy>();
        Record().helpPop = true;
    }
    // The window manager is a singleton that outlives the test. Closing by name works without a
    // pointer that a test may have invalidated, and the forced unlock clears a touch lock left by
    // a test that stopped halfway.
    ~JungleAdventureWindowsTest() override {
        for (const char* name : {JungleAdventureView::CLASS_NAME, JungleAdventureSignUpView::CLASS_NAME,
                                 JungleAdventureRewardView::CLASS_NAME, JungleAdventureHelpView::CLASS_NAME,
                                 ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    JungleAdventureVo& Record() { return user->GetUserData().jungleAdventureVo; }
    // Calls the click handler directly, so no screen position is involved. The image's own object
    // must carry the trigger.
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Signed up at `stage` with `shown` wins last shown and `wins` now.
    void Attempt(int32_t stage, int32_t shown, int32_t wins) {
        // The stage is written before the sign-up because the target follows from it: stage 0
        // gives 5 and stage 2 gives 10. The two counts come last so that the sign-up cannot
        // overwrite them.
        Record().stage = stage;
        jungle->SignedUp();
        Record().lastWinningStreakNumber = shown;
        Record().winningStreakNumber = wins;
    }
    JungleAdventureView* Open() { return ui().OpenUIWindow<JungleAdventureView>({}, false); }
    static float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }
    // The lotus index is zero-based while stands count from the start, so stand 3 is lotus 2.
    static bool LabelShown(const JungleAdventureView& view, size_t lotus) {
        return view.CurrentLake().nums[lotus]->ActiveSelf();
    }

    JungleAdventureProxy* jungle = nullptr;
};

// Two wins were shown and there are now three, so the avatar goes from stand 2 to stand 3. The
// target of 5 is not reached and no reward may follow.
TEST_F(JungleAdventureWindowsTest, AWinJumpsTheAvatarOneLotusOnAndGreysTheOneItLeft) {
    Attempt(0, 2, 3);
    auto* view = Open();
    EXPECT_EQ(view->txtLevel->GetText(), "3/5");
    EXPECT_EQ(view->txtStage->GetText(), "1");
    EXPECT_LT(Distance(view->AvatarPosition(), view->StandPosition(2)), 0.001f);
    EXPECT_TRUE(view->winShow->ActiveSelf());
    EXPECT_FALSE(view->loseShow->ActiveSelf());
    // Touch is locked from the opening on, already during the wait, and is given back only after
    // the jump has ended.
    EXPECT_TRUE(ui().IsTouchLocked());
    // The wait before the jump, then the jump.
    engine.Seconds(view->animDelay - 0.1f);
    EXPECT_LT(Distance(view->AvatarPosition(), view->StandPosition(2)), 0.001f);
    // The first 0.1 finishes the wait that the step above cut short; the last 0.1 is a margin past
    // the end of the animation.
    engine.Seconds(0.1f + view->jumpAnim.Duration + view->selfDismissParam.Duration + 0.1f);
    EXPECT_LT(Distance(view->AvatarPosition(), view->StandPosition(3)), 0.001f);
    // The lotus left behind is number 2 from the start, index 1. The one landed on, index 2, keeps
    // the default colour.
    EXPECT_EQ(view->CurrentLake().lotus[1]->GetColor(), view->grayColor);
    EXPECT_EQ(view->CurrentLake().lotus[2]->GetColor(), engine::Color{});
    // Labels remain only on lotuses still ahead: with three wins, indexes 0 to 2 are hidden and 3
    // and 4 are shown.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(LabelShown(*view, i), i >= 3) << i;
    // The end of the jump stores the new count as shown, which is why the animation is no longer
    // needed.
    EXPECT_EQ(Record().lastWinningStreakNumber, 3);
    EXPECT_FALSE(jungle->NeedAnimation());
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(ui().GetUI<JungleAdventureRewardView>(), nullptr);
}

// The middle point lies 1.8 from the halfway point, at a right angle to the way. From (0,0) to
// (2,0) that is (1,0) raised to (1,1.8). The reverse way must give the same point, not one
// mirrored below the line.
TEST_F(JungleAdventureWindowsTest, TheJumpArcsAcrossTheLineFromStandToStand) {
    struct Case {
        glm::vec3 o, t, middle;
    };
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {1, 1.8f, 0}},  // to the right: the arc rises
        {{2, 0, 0}, {0, 0, 0}, {1, 1.8f, 0}},  // to the left: it still rises
        {{0, 0, 0}, {0, 2, 0}, {-1.8f, 1, 0}}, // straight up: it bows out to the left
        {{1, 1, 5}, {1, 1, 5}, {1, 1, 5}},     // no way to go: no arc
    };
    for (const Case& c : cases) {
        // In the last case start and end coincide, so there is no direction to take a right angle
        // from. The result must be the point itself, its z of 5 included, and not a NaN.
        const glm::vec3 m = JungleAdventureView::JumpMiddle(c.o, c.t, 1.8f);
        EXPECT_LT(Distance(m, c.middle), 0.0001f) << m.x << "," << m.y;
    }
}

// The fifth win of five was not shown yet, so the jump, the reward window, the payment and the
// closing of the lake follow each other in this one test.
TEST_F(JungleAdventureWindowsTest, TheStagesLastWinOpensTheRewardAndItsCoinsCloseTheLake) {
    Attempt(0, 4, 5);
    auto* view = Open();
    const int32_t coins = user->Coins();
    // Just past the landing the reward is still held back by delayRewardTime, and touch stays
    // locked so that nothing can be pressed in between.
    engine.Seconds(view->animDelay + view->jumpAnim.Duration + 0.05f);
    EXPECT_EQ(ui().GetUI<JungleAdventureRewardView>(), nullptr);
    EXPECT_TRUE(ui().IsTouchLocked());
    engine.Seconds(view->delayRewardTime);
    auto* reward = ui().GetUI<JungleAdventureRewardView>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->coinNum->GetText(), "100");
    engine.Seconds(1.0f);
    // Closing the reward window is what settles the stage. Coins, next stage, new target and the
    // end of the sign-up are all checked after this press.
    Press(reward->btnClose.Get());
    engine.Seconds(1.0f);
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 100);
    EXPECT_EQ(jungle->Stage(), 1);
    EXPECT_EQ(jungle->TotalWinningStreakNumber(), 7);
    EXPECT_FALSE(jungle->IsSignUp());
    // The lake goes only once the coin window is closed, so the player returns to no finished
    // stage.
    ui().CloseUIWindow(ui().GetUI<ChapRewardUI>(), false);
    engine.Seconds(1.0f);
    EXPECT_EQ(ui().GetUI<JungleAdventureView>(), nullptr);
    // The next sign-up offers the second stage.
    auto* signUp = ui().OpenUIWindow<JungleAdventureSignUpView>({}, false);
    // The expected text is built with the same key and the next target, so the check does not
    // depend on the wording.
    EXPECT_EQ(signUp->txtContent->GetText(), I18N::T("UI_JUNGLE_ADVENTURE2", {{"n", "7"}}));
}

TEST_F(JungleAdventureWindowsTest, ALossPlaysTheFallAndEndsTheAttempt) {
    // The shown and the current count are equal, so the only thing left to show comes from the
    // loss that follows.
    Attempt(1, 4, 4);
    jungle->StartMainLevel();
    jungle->LevelLose();
    auto* view = Open();
    EXPECT_TRUE(view->loseShow->ActiveSelf());
    EXPECT_FALSE(view->winShow->ActiveSelf());
    // Read straight after the opening, while the avatar still waits on its stand, to measure the
    // fall against.
    const glm::vec3 start = view->AvatarPosition();
    engine.Seconds(view->animDelay + JungleAdventureView::FALL_WAIT + view->selfDismissParam.Duration + 0.1f);
    // The avatar has to end well away from its stand and not above it, and be fully faded out. The
    // lotus it fell from, the fourth, is grey.
    EXPECT_GT(Distance(view->AvatarPosition(), start), 5.9f);
    EXPECT_LE(view->AvatarPosition().y, start.y + 0.001f);
    EXPECT_FLOAT_EQ(view->avatarObj->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_EQ(view->CurrentLake().lotus[3]->GetColor(), view->grayColor);
    EXPECT_FALSE(Record().levelFail);
    // Once the fall has played, the window itself clears the failure and ends the sign-up; the red
    // point then invites the player to join again.
    EXPECT_FALSE(jungle->IsSignUp());
    EXPECT_TRUE(jungle->ShowRedPoint());
    EXPECT_FALSE(ui().IsTouchLocked());
    // The stage is not advanced.
    EXPECT_EQ(jungle->Stage(), 1);
}

TEST_F(JungleAdventureWindowsTest, NothingToShowStartsNothingUnlessTheStageWaitsToBeSettled) {
    // Shown and current count agree at 2, below the target, so the lake only stands there: no
    // lock, no movement, no reward.
    Attempt(0, 2, 2);
    auto* view = Open();
    EXPECT_FALSE(ui().IsTouchLocked());
    engine.Seconds(3.0f);
    EXPECT_LT(Distance(view->AvatarPosition(), view->StandPosition(2)), 0.001f);
    EXPECT_EQ(ui().GetUI<JungleAdventureRewardView>(), nullptr);
    ui().CloseUIWindow(view, false);

    // Here the last win was already shown but the stage never settled, as when the player left
    // before the reward. Opening the lake must offer it again without a jump.
    Attempt(0, 5, 5);
    view = Open();
    // The two steps bracket the delay, 0.1 before and 0.1 after it, so a reward that opens at once
    // fails as well as one that never opens.
    engine.Seconds(view->delayRewardTime - 0.1f);
    EXPECT_EQ(ui().GetUI<JungleAdventureRewardView>(), nullptr);
    engine.Seconds(0.2f);
    EXPECT_NE(ui().GetUI<JungleAdventureRewardView>(), nullptr);
}

// The jump would be followed by the reward window. Closing halfway has to cancel that pending step
// as well as release the touch lock.
TEST_F(JungleAdventureWindowsTest, ClosingMidJumpGivesTheLockBackAndNothingFiresLater) {
    Attempt(0, 4, 5);
    auto* view = Open();
    engine.Seconds(view->animDelay + view->jumpAnim.Duration * 0.5f);
    ASSERT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(view, false);
    EXPECT_FALSE(ui().IsTouchLocked());
    // Long enough for the rest of the jump and the reward delay to have run, had they still been
    // pending.
    engine.Seconds(3.0f);
    EXPECT_EQ(ui().GetUI<JungleAdventureRewardView>(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());
    // The jump was not shown to its end: it shows again next time.
    EXPECT_TRUE(jungle->NeedAnimation());
}

TEST_F(JungleAdventureWindowsTest, TheHelpOpensByItselfOnlyOnTheFirstOpening) {
    // Undoes what the constructor set, so that this test starts as a player who has not seen the
    // help.
    Record().helpPop = false;
    Attempt(0, 0, 0);
    auto* view = Open();
    EXPECT_NE(ui().GetUI<JungleAdventureHelpView>(), nullptr);
    // The flag is already in the save while the help is still open, so leaving the app now does
    // not bring it up again.
    EXPECT_TRUE(SavedRecord().jungleAdventureVo.helpPop);
    ui().CloseUIWindow(std::string_view(JungleAdventureHelpView::CLASS_NAME), false);
    ui().CloseUIWindow(view, false);
    Open();
    EXPECT_EQ(ui().GetUI<JungleAdventureHelpView>(), nullptr);
}

// The record is set to stage 2 without a sign-up. The offer must read its target of 10 from the
// stage alone.
TEST_F(JungleAdventureWindowsTest, JoiningSignsUpForTheStageAndOpensTheLake) {
    Record().stage = 2;
    auto* signUp = ui().OpenUIWindow<JungleAdventureSignUpView>({}, false);
    EXPECT_EQ(signUp->txtContent->GetText(), I18N::T("UI_JUNGLE_ADVENTURE2", {{"n", "10"}}));
    EXPECT_FALSE(signUp->txtTimer->GetText().empty());
    Press(signUp->btnContinue.Get());
    EXPECT_TRUE(jungle->IsSignUp());
    EXPECT_EQ(jungle->TotalWinningStreakNumber(), 10);
    // Gives the sign-up window time to go and the lake time to take its place.
    engine.Seconds(1.0f);
    EXPECT_EQ(ui().GetUI<JungleAdventureSignUpView>(), nullptr);
    auto* view = ui().GetUI<JungleAdventureView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtLevel->GetText(), "0/10");
    // Lakes are indexed by stage, and the one of the current stage is the visible one.
    EXPECT_TRUE(view->lakes[2].root->ActiveSelf());
    EXPECT_FALSE(view->lakes[0].root->ActiveSelf());
}

} // namespace
