// The jungle adventure's rules: sign-up, the run of wins of each stage, the fall after a loss and the
// settlement that pays a stage and opens the next.
#include "features/events/JungleAdventureProxy.h"

#include "EventTablesFixture.h"
#include "support/SharedLayouts.h"
#include "ui/framework/ChapRewardUI.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Stages pay 100, 250 and 600 coins; the event unlocks at level 10 and the player is past it.
class JungleAdventureProxyTest : public EventTablesFixture {
protected:
    // The layout must be registered before any test settles a stage, since paying opens that
    // window. The level passed to Boot is 20, so the event is unlocked from the start.
    JungleAdventureProxyTest() {
        // The settlement pays through the shared reward window.
        RegisterShippedLayout(engine.GetPrefabs(), ChapRewardUI::PREFAB_PATH);
        Boot(EventTables({"jungle_adventure"}), 20);
        jungle = &Start<JungleAdventureProxy>();
        // Drops whatever the start-up sent, so a test that checks the events sees only those it
        // caused itself.
        platform.analytics.Clear();
    }
    // This is the live record, open to writes. SavedRecord is read separately where a test cares
    // about what a restart would find.
    JungleAdventureVo& Record() { return user->GetUserData().jungleAdventureVo; }
    // A level is always started before it is won or lost, because the start already changes the
    // record: it takes the streak to 0 and the win has to bring it back, one higher.
    void Play(bool won) {
        jungle->StartMainLevel();
        won ? jungle->CompletedLevel() : jungle->LevelLose();
    }
    void Wins(int n) {
        for (int i = 0; i < n; ++i)
            Play(true);
    }
    // The window has shown the jump or the fall, as the adventure window leaves the record.
    void Shown() {
        // Only a fall ends the sign-up here. After a win the attempt goes on, and RestLast alone
        // marks the current count as shown, for example last 0 and now 3 becomes last 3.
        if (Record().levelFail) {
            Record().levelFail = false;
            Record().signup = false;
        }
        jungle->RestLast();
    }

    // Tests that play a restart assign the result of Start to this again, so later checks read the
    // new proxy over the same user.
    JungleAdventureProxy* jungle = nullptr;
};

// Levels played without a sign-up go through the same calls as counted ones, yet must leave the
// streak at 0, raise no fall and send no event.
TEST_F(JungleAdventureProxyTest, ARoundStartsAtTheFirstStageAndCountsNothingBeforeTheSignUp) {
    ASSERT_TRUE(jungle->IsRunning());
    EXPECT_EQ(jungle->Stage(), 0);
    EXPECT_EQ(jungle->TotalWinningStreakNumber(), 5);
    EXPECT_FALSE(jungle->IsSignUp());
    EXPECT_TRUE(jungle->ShowRedPoint());
    EXPECT_FALSE(jungle->NeedWarningWhenExitGame());
    Wins(2);
    Play(false);
    EXPECT_EQ(jungle->WinningStreakNumber(), 0);
    EXPECT_FALSE(Record().levelFail);
    EXPECT_TRUE(platform.analytics.Events().empty());
}

// The sixth win goes one beyond the target of 5. The streak stays at 5, both in memory and in the
// save.
TEST_F(JungleAdventureProxyTest, WinsAfterTheSignUpClimbToTheTargetAndStopThere) {
    jungle->SignedUp();
    EXPECT_TRUE(jungle->NeedWarningWhenExitGame());
    Wins(6);
    EXPECT_EQ(jungle->WinningStreakNumber(), 5);
    EXPECT_EQ(SavedRecord().jungleAdventureVo.winningStreakNumber, 5);
    const auto reached = Logged("EventReached");
    // Each of the six wins is reported, also the one past the target. The first carries mode 1 and
    // the last repeats mode 5, the capped streak and not the number of wins.
    ASSERT_EQ(reached.size(), 6u);
    EXPECT_EQ(TextParam(reached[0], "pos"), "Three-stage adventure");
    EXPECT_EQ(IntParam(reached[0], "mode"), 1);
    EXPECT_EQ(IntParam(reached[5], "mode"), 5);
    EXPECT_EQ(IntParam(reached[5], "step"), Record().id);
}

// The first stage is settled beforehand so that the loss falls in stage 1, with a target of 7. A
// loss that wrongly threw the player back to stage 0 would show as a target of 5.
TEST_F(JungleAdventureProxyTest, ALossEndsTheAttemptAndTheStageStartsAgainAfterANewSignUp) {
    jungle->SignedUp();
    Wins(5);
    jungle->DoSettlement();
    jungle->SignedUp();
    ASSERT_EQ(jungle->TotalWinningStreakNumber(), 7);
    Wins(4);
    // Marks the four wins as shown. The loss then leaves 4 shown against 0 now, which gives the
    // window a fall to play.
    Shown();
    // Without this the events of the first stage would be mixed with the single one expected from
    // the loss.
    platform.analytics.Clear();

    Play(false);
    EXPECT_EQ(jungle->WinningStreakNumber(), 0);
    EXPECT_TRUE(Record().levelFail);
    EXPECT_TRUE(jungle->NeedAnimation());
    EXPECT_EQ(SavedRecord().jungleAdventureVo.winningStreakNumber, 0);
    const auto finished = Logged("EventFinished");
    ASSERT_EQ(finished.size(), 1u);
    // The stage is sent as the zero-based index, so the second stage reports 1.
    EXPECT_EQ(IntParam(finished[0], "stage"), 1);
    EXPECT_EQ(IntParam(finished[0], "mode"), 100);

    // The sign-up outlives the loss until the fall has been shown; only then can the player join
    // again.
    Shown();
    EXPECT_FALSE(jungle->IsSignUp());
    jungle->SignedUp();
    EXPECT_EQ(jungle->Stage(), 1);
    EXPECT_EQ(jungle->WinningStreakNumber(), 0);
    EXPECT_EQ(jungle->TotalWinningStreakNumber(), 7);
}

TEST_F(JungleAdventureProxyTest, ASettledStagePaysItsCoinsAndIsKeptAtOnce) {
    // Taken before the wins, so the difference at the end covers everything the stage paid.
    const int32_t coins = user->Coins();
    jungle->SignedUp();
    Wins(5);
    jungle->DoSettlement();
    EXPECT_EQ(user->Coins(), coins + 100);
    EXPECT_FALSE(jungle->IsSignUp());
    // A restart straight after the settlement finds the next stage, not the paid one again.
    const JungleAdventureVo saved = SavedRecord().jungleAdventureVo;
    EXPECT_EQ(saved.stage, 1);
    EXPECT_EQ(saved.totalWinningStreakNumber, 7);
    EXPECT_FALSE(saved.signup);
    // A new proxy over the kept record has to come up running in stage 1, which shows that the
    // settlement left the round open.
    jungle = &Start<JungleAdventureProxy>();
    EXPECT_EQ(jungle->Stage(), 1);
    EXPECT_TRUE(jungle->IsRunning());
}

// Each pass signs up anew because a settlement ends the sign-up. The targets rise 5, 7, 10 and the
// coins add up to 100 + 250 + 600 = 950.
TEST_F(JungleAdventureProxyTest, SettlingTheThirdStageClosesTheRound) {
    const int32_t coins = user->Coins();
    for (const int32_t target : {5, 7, 10}) {
        jungle->SignedUp();
        ASSERT_EQ(jungle->TotalWinningStreakNumber(), target);
        Wins(target);
        Shown();
        jungle->DoSettlement();
        // The settlement opens the reward window. It is closed here so that no window of one stage
        // is still open when the next one settles.
        UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
    }
    EXPECT_EQ(user->Coins(), coins + 100 + 250 + 600);
    EXPECT_TRUE(jungle->IsClosed());
    EXPECT_FALSE(jungle->IsShowIcon());
    EXPECT_TRUE(SavedRecord().jungleAdventureVo.closed);
    // A closed round counts nothing.
    jungle->SignedUp();
    EXPECT_FALSE(jungle->IsSignUp());
}

// Starting a level already saves a streak of 0, so ending the app in the middle of a level costs
// the same as losing it.
TEST_F(JungleAdventureProxyTest, QuittingDuringALevelLeavesNoWinsAndShowsTheFall) {
    jungle->SignedUp();
    Wins(3);
    // Brings the last shown count to 3, the height from which the fall is later played.
    Shown();
    jungle->StartMainLevel();
    // The app ends here: what the next start-up reads.
    const JungleAdventureVo saved = SavedRecord().jungleAdventureVo;
    EXPECT_EQ(saved.winningStreakNumber, 0);
    EXPECT_EQ(saved.lastWinningStreakNumber, 3);
    jungle = &Start<JungleAdventureProxy>();
    // The saved 3 shown against 0 now is the difference that makes the new proxy ask for the
    // animation.
    EXPECT_TRUE(jungle->NeedAnimation());
}

// With no win yet, the shown and the current count are both 0. There is nothing to fall from, and
// the sign-up survives the restart.
TEST_F(JungleAdventureProxyTest, QuittingTheFirstLevelAfterTheSignUpLeavesNothingToShow) {
    jungle->SignedUp();
    jungle->StartMainLevel();
    jungle = &Start<JungleAdventureProxy>();
    EXPECT_FALSE(jungle->NeedAnimation());
    EXPECT_TRUE(jungle->IsSignUp());
}

TEST_F(JungleAdventureProxyTest, LockedTheEventNeitherSignsUpNorCounts) {
    user->SetCurLevel(5);
    // Started again after the drop to level 5, below the unlock level of 10, because the fixture's
    // proxy was started at level 20.
    jungle = &Start<JungleAdventureProxy>();
    EXPECT_FALSE(jungle->IsRunning());
    jungle->SignedUp();
    Wins(2);
    EXPECT_FALSE(jungle->IsSignUp());
    EXPECT_EQ(jungle->WinningStreakNumber(), 0);
}

// The round ends in the middle of stage 1 with two wins, so stage, target, sign-up and streak all
// hold values that the new round must reset.
TEST_F(JungleAdventureProxyTest, ANewRoundStartsOverAtTheFirstStage) {
    jungle->SignedUp();
    Wins(5);
    jungle->DoSettlement();
    jungle->SignedUp();
    Wins(2);
    // The round runs out and its pause passes.
    clock->AdvanceSeconds(259200 + 3600);
    // The clock alone changes nothing in the record; the tick is what closes the old round and
    // opens the next, which gets id 2.
    jungle->Tick();
    ASSERT_TRUE(jungle->IsRunning());
    EXPECT_EQ(Record().id, 2);
    EXPECT_EQ(jungle->Stage(), 0);
    EXPECT_EQ(jungle->TotalWinningStreakNumber(), 5);
    EXPECT_FALSE(jungle->IsSignUp());
    EXPECT_EQ(jungle->WinningStreakNumber(), 0);
}

} // namespace
