// The space-treasure windows on their shipped layouts, headless on the manual clock. Stage 2 of the
// fixture: platform 1 costs 3 (pays 201 coins), platforms 2 and 3 cost 5 (202 and 203 coins).
#include "LadderEventsFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/SpaceTreasureView.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Plays wins and losses into the proxy, opens the real window on the resulting record and steps
// the engine frame by frame to compare what is shown with what is saved. The order matters: levels
// are played before the window opens, since the window records the outcome as its entry ends and
// only then animates it. Checks right after Open therefore see the new record with the animation
// still ahead, and checks after Seconds see the animation's result. The record, the window manager
// and its touch lock are shared by the helpers and the windows.
class SpaceTreasureWindowTest : public ShippedAssets, public LadderEventsFixture {
protected:
    SpaceTreasureWindowTest() {
        space = Start<SpaceTreasureProxy>();
        // Keeps the help window from opening by itself over the window under test; the help test
        // sets this back to false.
        Record().helpPop = true;
    }
    // The window manager is a singleton, so a window left open, or a touch lock held by an
    // unfinished animation, would carry over into the next test. This runs before the base
    // fixtures are torn down.
    ~SpaceTreasureWindowTest() override {
        for (const char* name :
             {SpaceTreasureView::CLASS_NAME, SpaceTreasureHelpView::CLASS_NAME, ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    SpaceTreasureVo& Record() { return user->GetUserData().spaceTreasureVo; }
    // Starting a level marks the streak as broken until it is won, so Interrupt has to come before
    // the outcome.
    void Play(bool won) {
        space->Interrupt(true);
        if (won)
            space->UpdateWinStreak(1);
        else
            space->ResetWinStreak();
    }
    // Runs whole frames, rounding a partial one up. The small margin keeps accumulated float error
    // from adding an extra frame when the time is an exact number of steps.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += engine.FrameStep())
            engine.Frame();
    }
    // Opens with its entry and plays it to its end: the moment the climb or drop is set off.
    SpaceTreasureView* Open() {
        auto* view = ui().OpenUIWindow<SpaceTreasureView>({}, true);
        // The cap turns an entry that never ends into a failed check below instead of an endless
        // loop.
        for (int i = 0; i < 600 && view->entering; ++i)
            engine.Frame();
        EXPECT_FALSE(view->entering);
        return view;
    }
    static float Bar(const SpaceTreasureView& view, int32_t k) {
        return view.PlatOf(k)->levelProBar->GetFillAmount();
    }

    SpaceTreasureProxy* space = nullptr;
};

TEST_F(SpaceTreasureWindowTest, ALossAfterTwoShownWinsEmptiesTheBarsAndDropsTheRocketToTheGround) {
    Play(true);
    Play(true);
    // Stores the two wins as already shown on platform 1. The loss then turns that 2 into the drop
    // the window has to play.
    space->UpdateVoInfo(1, 2, 0); // the window showed the two wins
    Play(false);
    auto* view = ui().OpenUIWindow<SpaceTreasureView>({}, true);
    // Before the entry ends it shows the wins that are about to go.
    EXPECT_EQ(view->progressTxt->GetText(), "2/3");
    EXPECT_FLOAT_EQ(Bar(*view, 1), 2.0f / 3.0f);
    // On platform 1 the rocket rests at -900 and rises 800 over a full bar, so two wins of three
    // put it at about -366.7.
    EXPECT_FLOAT_EQ(view->airAgent->Y(), -900.0f + 800.0f * 2.0f / 3.0f);
    for (int i = 0; i < 600 && view->entering; ++i)
        engine.Frame();
    // Recorded at once: platform 1, nothing shown, nothing to play again.
    EXPECT_EQ(Record().levelId, 1);
    EXPECT_EQ(Record().lastWinStreak, 0);
    // The marker at 0 means no new result is waiting, which is why reopening further down plays
    // nothing.
    EXPECT_EQ(Record().mCurrentCachedWinStreak, 0);
    EXPECT_EQ(space->GetDropWinStreak(), 0);
    EXPECT_TRUE(ui().IsTouchLocked()) << "the drop holds touch";
    // The drop takes as long as a climb; the extra 0.05 s lets its last frame finish.
    Seconds(view->airPlaneUpAnimParam.Duration + 0.05f);
    EXPECT_FLOAT_EQ(view->actProBar->GetFillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(Bar(*view, 1), 0.0f);
    EXPECT_EQ(view->progressTxt->GetText(), "0/3");
    EXPECT_TRUE(view->airAgent->IsSmoking());
    EXPECT_FALSE(view->airAgent->IsFireOn());
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(view->airAgent->Y(), -900.0f) << "landed after its shake";
    EXPECT_FALSE(ui().IsTouchLocked());
    // A drop passes no platform, so there is no reward to show.
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    // Reopening plays nothing again.
    ui().CloseUIWindow(view, false);
    view = Open();
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_FLOAT_EQ(view->airAgent->Y(), -900.0f);
}

TEST_F(SpaceTreasureWindowTest, ABreakOnAHigherPlatformDropsTheRocketToItsIdleHeightAndKeepsTheBackground) {
    // Platform 2 with one shown win: the break costs the win but not the platform.
    space->UpdateVoInfo(2, 1, 0);
    Play(false);
    auto* view = Open();
    EXPECT_FLOAT_EQ(view->BackgroundY(), SpaceTreasureView::SecondFloorPosY);
    Seconds(view->airPlaneUpAnimParam.Duration + 0.8f);
    // -700 is the resting height on platform 2, where platform 1 has -900.
    EXPECT_FLOAT_EQ(view->airAgent->Y(), -700.0f);
    EXPECT_FLOAT_EQ(view->BackgroundY(), SpaceTreasureView::SecondFloorPosY);
    EXPECT_EQ(Record().levelId, 2);
    EXPECT_EQ(Record().lastWinStreak, 0);
}

TEST_F(SpaceTreasureWindowTest, ThreeWinsFromTheFirstPlatformClimbToTheSecondAndPayTheFirstAfterTheRise) {
    // Exactly the cost of platform 1, so no win is left over and platform 2 starts at 0 of 5.
    for (int i = 0; i < 3; ++i)
        Play(true);
    // Read before opening, because the payment is made by the time Open returns.
    const int32_t coins = user->Coins();
    auto* view = Open();
    // Recorded and paid before it plays.
    EXPECT_EQ(user->Coins(), coins + 201);
    EXPECT_EQ(Record().levelId, 2);
    EXPECT_EQ(Record().lastWinStreak, 0);
    EXPECT_EQ(Record().winStreak, 0);
    // The text and the main bar already stand at the new platform while the platforms' own bars
    // still have the rise ahead of them.
    EXPECT_EQ(view->progressTxt->GetText(), "0/5");
    EXPECT_FLOAT_EQ(view->actProBar->GetFillAmount(), 0.0f);
    EXPECT_TRUE(view->airAgent->IsFireOn());
    const float rise = view->airPlaneUpAnimParam.Duration;
    Seconds(rise + 0.05f);
    EXPECT_FLOAT_EQ(Bar(*view, 1), 1.0f);
    EXPECT_TRUE(view->PlatOf(1)->bOpen);
    EXPECT_EQ(view->PlatOf(1)->levelImg->GetSprite()->Name(), "ui_space_treasure_star");
    EXPECT_FLOAT_EQ(Bar(*view, 2), 0.0f);
    EXPECT_FLOAT_EQ(view->airAgent->Y(), -700.0f);
    EXPECT_FALSE(view->airAgent->IsFloating()) << "no win left inside platform 2: it lands";
    EXPECT_FALSE(view->airAgent->IsFireOn());
    EXPECT_FLOAT_EQ(view->BackgroundY(), SpaceTreasureView::SecondFloorPosY);
    // The reward window waits until after the rise: it is absent 0.05 s past the end and present
    // half a second later.
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    Seconds(0.5f);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 201) << "the reward window only shows what the climb paid";
    EXPECT_FALSE(view->HasPendingReward());
}

TEST_F(SpaceTreasureWindowTest, ClosingTheWindowBeforeTheRewardWindowKeepsThePlatformsPaidWithTheClimb) {
    for (int i = 0; i < 3; ++i)
        Play(true);
    const int32_t coins = user->Coins();
    auto* view = Open();
    // Stops partway through the climb, when the coins are paid but the reward window is still to
    // come.
    Seconds(0.2f);
    ASSERT_TRUE(view->HasPendingReward());
    ui().CloseUIWindow(view, false);
    EXPECT_EQ(user->Coins(), coins + 201);
    // Closing in the middle of the climb must also release touch, or the player could press
    // nothing afterwards.
    EXPECT_FALSE(ui().IsTouchLocked());
    // Nothing is paid twice, and the climb does not play again.
    Seconds(2.0f);
    EXPECT_EQ(user->Coins(), coins + 201);
    ui().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
    view = Open();
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_FALSE(view->HasPendingReward());
}

TEST_F(SpaceTreasureWindowTest, AClimbOverThreePlatformsSharesTheRiseBetweenTheBars) {
    // 3 + 5 + 5 + 1 wins: platforms 1 to 3 passed, one win inside platform 4.
    for (int i = 0; i < 14; ++i)
        Play(true);
    auto* view = Open();
    EXPECT_EQ(Record().levelId, 4);
    EXPECT_EQ(Record().lastWinStreak, 1);
    ASSERT_GE(view->PlatCount(), 5u);
    // The rise is split evenly over the three platforms passed, and each bar fills in its share
    // less 0.1 s. A rise of 3 s, for example, would give 0.9 s a bar.
    const float d = view->airPlaneUpAnimParam.Duration / 3.0f - 0.1f;
    Seconds(d + 0.02f);
    EXPECT_FLOAT_EQ(Bar(*view, 1), 1.0f);
    // The bars fill one after another, so the second is still short of full when the first is
    // done.
    EXPECT_LT(Bar(*view, 2), 1.0f);
    Seconds(d);
    EXPECT_FLOAT_EQ(Bar(*view, 2), 1.0f);
    // Two more shares cover the third bar and then the partial fill of the fourth.
    Seconds(2 * d);
    EXPECT_FLOAT_EQ(Bar(*view, 3), 1.0f);
    // The 14 wins less 13 spent leave one, and half a bar for it means platform 4 costs 2.
    EXPECT_FLOAT_EQ(Bar(*view, 4), 0.5f);
    Seconds(1.0f);
    EXPECT_TRUE(view->airAgent->IsFloating()) << "a win inside platform 4: it hovers";
}

TEST_F(SpaceTreasureWindowTest, TheHelpOpensByItselfOnlyTheFirstTime) {
    Record().helpPop = false;
    auto* view = Open();
    EXPECT_NE(ui().GetUI<SpaceTreasureHelpView>(), nullptr);
    // Opening the window sets the flag itself, which is what keeps the help closed the second
    // time.
    EXPECT_TRUE(Record().helpPop);
    ui().CloseUIWindow(std::string_view(SpaceTreasureHelpView::CLASS_NAME), false);
    ui().CloseUIWindow(view, false);
    Open();
    EXPECT_EQ(ui().GetUI<SpaceTreasureHelpView>(), nullptr);
}

TEST_F(SpaceTreasureWindowTest, TheConsolesStreakAndPlatformReachTheRecordOnceTheWindowExists) {
    // The notifications are sent only after this, as the window has to exist for them to reach the
    // record.
    Open();
    GameFacade::Instance().SendNotification(NotiName::SPACE_TREASURE_WIN_STREAK, int32_t{4});
    EXPECT_EQ(Record().mCurrentCachedWinStreak, 1);
    EXPECT_EQ(Record().winStreak, 4);
    GameFacade::Instance().SendNotification(NotiName::SPACE_TREASURE_WIN_STREAK, int32_t{0});
    // A streak of 0 is recorded as a break, marker -1, and not as an unshown win of nothing.
    EXPECT_EQ(Record().mCurrentCachedWinStreak, -1);
    GameFacade::Instance().SendNotification(NotiName::SPACE_TREASURE_LEVEL, int32_t{3});
    EXPECT_EQ(Record().levelId, 3);
    // Moving to a platform also clears the streak and its marker, so wins from before are not
    // counted towards the new one.
    EXPECT_EQ(Record().winStreak, 0);
    EXPECT_EQ(Record().mCurrentCachedWinStreak, 0);
}

TEST_F(SpaceTreasureWindowTest, HeightsFollowThePlatform) {
    struct Case {
        int32_t k;
        float background, rocket;
    };
    // The background drops 700 from platform 1 to 2 and 800 for each one after: platform 5 is at
    // -1300 - 3 x 800 = -3700. The rocket's resting height changes only between platforms 1 and 2,
    // since from there the background does the moving.
    for (const Case c :
         {Case{1, -600, -900}, Case{2, -1300, -700}, Case{3, -2100, -700}, Case{5, -3700, -700}}) {
        SCOPED_TRACE(c.k);
        EXPECT_FLOAT_EQ(SpaceTreasureView::CalculateAltitudeByLevel(c.k), c.background);
        EXPECT_FLOAT_EQ(SpaceTreasureView::CalcAirBaseAltitudeByLevel(c.k), c.rocket);
    }
}

} // namespace
