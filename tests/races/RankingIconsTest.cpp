// The trophy-rush and super-mover icons of the home page on their shipped layouts, headless on the
// manual clock: the player's place by state, the trophy figure's queues, the score a win brings, the
// collected label, and the window a tap opens.
#include "SuperMoverFixture.h"
#include "TrophyRushFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SkeletonAnimHelper.h"
#include "support/HomeIconSupport.h"
#include "support/ShippedAssets.h"
#include "ui/framework/UIManager.h"
#include "ui/home/icons/GameWinSuperMoverIcon.h"
#include "ui/home/icons/GameWinTrophyRushIcon.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

void Frames(engine::TestEngine& engine, float seconds) {
    // The small margin absorbs float rounding in the sum, so that the waits below, which add up to
    // exact moments of the timeline, don't run a frame long.
    for (float t = 0; t < seconds - 1e-4f; t += engine.FrameStep())
        engine.Frame();
}

class TrophyRushIconTest : public ShippedAssets, public TrophyRushFixture {
protected:
    TrophyRushIconTest() { UIManager::Instance().Init(); }
    // Makes a new icon on each call and runs its Init, so the state it should show is normally set
    // up first. A test that changes the state later must refresh the icon itself.
    GameWinTrophyRushIcon& Icon() {
        GameWinTrophyRushIcon& icon = MakeHomeIcon<GameWinTrophyRushIcon>(engine, page);
        icon.Init();
        return icon;
    }
    bool Playing(GameWinTrophyRushIcon& icon, std::string_view name) {
        return icon.spineHelper->IsAnimPlaying(name);
    }

    engine::GameObject& page = engine::GameObject::Create("page");
};

class SuperMoverIconTest : public ShippedAssets, public SuperMoverFixture {
protected:
    // The race is already started when a test begins, unlike in the trophy-rush fixture above,
    // where tests join by themselves.
    SuperMoverIconTest() {
        UIManager::Instance().Init();
        StartMover();
    }
    GameWinSuperMoverIcon& Icon() {
        GameWinSuperMoverIcon& icon = MakeHomeIcon<GameWinSuperMoverIcon>(engine, page);
        icon.Init();
        return icon;
    }

    engine::GameObject& page = engine::GameObject::Create("page");
};

} // namespace

TEST_F(TrophyRushIconTest, TheScoreLabelShowsWhatThisWinBroughtThenWhatTheNextWillBring) {
    struct Case {
        // The texts follow the animation: the score label at the start, the collected label before
        // and after the multiple is applied, and the score label after the hit.
        int32_t streak, multiple;
        std::string atStart, first, multiplied, atHit;
    };
    // With streak 2 and multiple 2 the collected label goes from +2 to 2 x 2 = +4. With streak 7
    // the score label reads x10 both before and after the hit, as the next win brings no more.
    for (const Case& c : {Case{1, 1, "x1", "+1", "+1", "x2"}, Case{7, 1, "x10", "+10", "+10", "x10"},
                          Case{2, 2, "x2", "+2", "+4", "x4"}}) {
        JoinAt(3);
        Vo().winStreak = c.streak;
        rush->SetRewardMultiple(c.multiple);
        // Built after the streak and the multiple are set, because its Init comes with it.
        GameWinTrophyRushIcon& icon = Icon();
        icon.PlayStartAnimation();
        EXPECT_EQ(icon.txtScore->GetText(), c.atStart) << c.streak;
        EXPECT_EQ(icon.txtScore->GetColor(), engine::Color{});
        icon.DoAnimation({}, {});
        // The waits add up from the call: 0.5 s, 0.95 s, then 1.15 s, just after the hit at 1.1 s.
        Frames(engine, 0.5f);
        EXPECT_EQ(icon.txtCollected->GetText(), c.first) << c.streak;
        Frames(engine, 0.45f); // the badge has reached the label
        EXPECT_EQ(icon.txtCollected->GetText(), c.multiplied) << c.streak;
        Frames(engine, 0.2f); // past the hit
        EXPECT_EQ(icon.txtScore->GetText(), c.atHit) << c.streak;
        // The hit turns the label green, about 0.37 red, full green and 0.13 blue. At the start it
        // had the default colour.
        EXPECT_EQ(icon.txtScore->GetColor(), (engine::Color{0x5F / 255.0f, 1.0f, 0x20 / 255.0f, 1.0f}));
        Frames(engine, 1.0f);
        EXPECT_FLOAT_EQ(icon.txtScore->GetColor().a, 0.0f) << "faded after the hit";
        // The next case makes its own icon under the same page, so this one is destroyed and a
        // frame run first.
        icon.GetGameObject().Destroy();
        engine.Frame();
    }
}

TEST_F(TrophyRushIconTest, TheFigureIdlesStartsHoldsThenEndsAfterTheHitAndIdlesAgain) {
    JoinAt(2);
    GameWinTrophyRushIcon& icon = Icon();
    EXPECT_TRUE(Playing(icon, "idle"));
    icon.PlayStartAnimation();
    EXPECT_TRUE(Playing(icon, "start"));
    Frames(engine, 0.8f); // past its end: the pose holds, nothing follows
    EXPECT_TRUE(Playing(icon, "start"));
    icon.DoAnimation({}, {});
    // 1.4 s after the call. The end is due at 1.1 + 0.35 = 1.45 s, so it has not begun here but
    // has after the next 0.1 s.
    Frames(engine, 1.1f + 0.3f);
    EXPECT_TRUE(Playing(icon, "start")) << "the end waits 0.35 s after the hit";
    Frames(engine, 0.1f);
    EXPECT_TRUE(Playing(icon, "end"));
    Frames(engine, 0.7f);
    EXPECT_TRUE(Playing(icon, "idle"));
}

TEST_F(TrophyRushIconTest, AFallPlaysDownAndTheRankChangesWhenDownEnds) {
    JoinAt(2);
    GameWinTrophyRushIcon& icon = Icon();
    EXPECT_EQ(icon.txtRanking->GetText(), "2");
    for (TrophyRushPlayer& p : Round().players)
        if (p.aiId != 0 && p.score == 0) {
            // One entry without points jumps to 500 and the loop stops, so the player drops by
            // exactly one place, from 2 to 3.
            p.score = 500;
            break;
        }
    // Rankings change when the entries are sorted, not when a score is written. From here the
    // record says 3 while the icon still shows 2.
    rush->Sort();
    ASSERT_EQ(Me()->ranking, 3);
    icon.RankingDown();
    EXPECT_TRUE(Playing(icon, "down"));
    EXPECT_EQ(icon.txtRanking->GetText(), "2") << "the old place shows while the figure falls";
    Frames(engine, 0.85f);
    EXPECT_TRUE(Playing(icon, "idle"));
    EXPECT_EQ(icon.txtRanking->GetText(), "3");
}

TEST_F(TrophyRushIconTest, TheRankShowsOnlyWhileTheRoundRunsAndOnlyWithThePlayersEntry) {
    GameWinTrophyRushIcon& icon = Icon();
    EXPECT_EQ(icon.txtRanking->GetText(), "") << "no entry before joining";
    JoinAt(4);
    // The icon was built before the player joined, so it is told to read the place again.
    icon.RefreshRanking();
    EXPECT_EQ(icon.txtRanking->GetText(), "4");
    EndRound(false);
    ASSERT_TRUE(trophy->WaitingSettlement());
    // Once the round waits for its settlement the place goes blank, but the icon itself stays on
    // the page, without its red point.
    icon.UpdateTrophyRushActivity();
    icon.RefreshRanking();
    EXPECT_EQ(icon.txtRanking->GetText(), "");
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_FALSE(icon.redPoint->ActiveSelf());
}

TEST_F(TrophyRushIconTest, ATapOpensTheSignUpTheRaceOrTheRewardByState) {
    // The same icon serves all three states and is not refreshed in between: the window is worked
    // out from the race at the moment of the call.
    GameWinTrophyRushIcon& icon = Icon();
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.TrophyRushSignUpView");
    JoinAt(1);
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.TrophyRushView");
    EndRound(false);
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.TrophyRushRewardView");
    OpenedWindows opened;
    TapOn(icon.btnRace.Get());
    ASSERT_FALSE(opened.names.empty());
    EXPECT_EQ(opened.names.front(), "Vantorel.UI.TrophyRushRewardView");
    // This fixture has no destructor that closes windows, so the test closes the one its tap
    // opened and gives back the touch lock.
    UIManager::Instance().CloseUIWindow(std::string_view("Vantorel.UI.TrophyRushRewardView"), false);
    UIManager::Instance().ForceUnlockTouch();
}

TEST_F(TrophyRushIconTest, AFallDuringTheCollectIsReplacedByTheEndAndStillEndsIdle) {
    JoinAt(2);
    GameWinTrophyRushIcon& icon = Icon();
    icon.DoAnimation({}, {});
    // Just after the hit at 1.1 s and before the end is due at 1.45 s, so the fall is still
    // running when the end takes over. At 1.5 s the end must be playing.
    Frames(engine, 1.2f);
    icon.RankingDown();
    Frames(engine, 0.3f); // the end replaces the running fall
    EXPECT_TRUE(Playing(icon, "end"));
    Frames(engine, 0.7f);
    // The replaced fall must not leave the figure stuck: the end still leads back to idle.
    EXPECT_TRUE(Playing(icon, "idle"));
}

TEST_F(SuperMoverIconTest, TheRankShowsWhileRunningAndInSettlementAndRefreshesEverySecond) {
    mover->GetHeart();
    mover->Tick();
    GameWinSuperMoverIcon& icon = Icon();
    const SuperMoverPlayer* me = moverServer->GetPlayerByUserId(user->UserId());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(icon.txtRanking->GetText(), std::to_string(me->ranking));
    // Ends the race with the player second. Unlike the trophy rush, this icon goes on showing the
    // place while the settlement waits.
    FinishAt(2);
    ASSERT_TRUE(mover->WaitingSettlement());
    icon.UpdateSuperMoverActivity();
    EXPECT_EQ(icon.txtRanking->GetText(), "2");
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.SuperMoverRewardView");
    icon.RankingDown(); // no figure: only the place
    EXPECT_EQ(icon.txtRanking->GetText(), "2");
}

TEST_F(SuperMoverIconTest, TheLabelShowsThePassengersThenTheirDoubledScore) {
    mover->GetHeart();
    mover->Tick();
    mover->CompletedLevel(1, 2, 15);
    // The level brought 15. The multiple of 2 is applied during the animation, so the label must
    // show +15 first and +30 later.
    moverServer->SetRewardMultiple(2);
    GameWinSuperMoverIcon& icon = Icon();
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.SuperMoverView");
    icon.PlayStartAnimation();
    int hits = 0, done = 0;
    icon.DoAnimation([&] { ++hits; }, [&] { ++done; });
    Frames(engine, 0.5f);
    EXPECT_EQ(icon.txtCollected->GetText(), "+15");
    Frames(engine, 0.45f);
    EXPECT_EQ(icon.txtCollected->GetText(), "+30");
    // 1.7 s in total, past the 1.6 s at which the animation completes, so both callbacks must have
    // run, and once each.
    Frames(engine, 0.75f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(done, 1);
}
