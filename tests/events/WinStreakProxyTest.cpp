// The win streak's rules on its saved record: rounds, wins and losses, the ladder, claims and the
// difficulty handed to the next round.
#include "WinStreakFixture.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

using WinStreakProxyTest = WinStreakFixture;

// The saved record as the next start-up would read it.
WinStreakActivityVo SavedRecord() {
    // The record is loaded from the local save by a second UserProxy, so a value that was changed
    // in memory and not saved does not show up. A check through this function therefore also
    // proves that the call under test saved the record.
    UserProxy fresh;
    fresh.Init();
    return fresh.GetUserData().winStreakVo;
}

} // namespace

// The fixture's constructor has already opened the round, so the test starts with the checks.
// Ladder ids are difficulty * 100 + position, which makes 201 to 203 the ladder of difficulty 2.
TEST_F(WinStreakProxyTest, ARoundPlaysTheLadderOfItsGroupsDifficultyAndLowersTheNext) {
    EXPECT_TRUE(streak->IsRunning());
    EXPECT_EQ(Record().curLevel, 2);
    EXPECT_EQ(Record().taskTarget, (std::map<int32_t, int32_t>{{201, 3}, {202, 6}, {203, 10}}));
    EXPECT_EQ(streak->MinTaskId(), 201);
    EXPECT_EQ(streak->MaxTaskId(), 203);
    EXPECT_EQ(streak->WinStreakUpLimit(), 10);
    // Until a stage is reached the group stands one step lower.
    EXPECT_EQ(GroupLevel(), 1);
    // The test has saved nothing itself, so opening the round must have written the record.
    EXPECT_EQ(SavedRecord().maxTaskId, 203);
}

TEST_F(WinStreakProxyTest, WinsCountUpAndALossShowsTheOldStreakUntilTheWindowHasShownIt) {
    Wins(3);
    EXPECT_EQ(streak->CurWinStreakCount(), 3);
    // Nothing was shown yet: the window would climb from 0.
    EXPECT_EQ(streak->GetLastWinStreak(), 0);
    // A loss has no call of its own: Play(false) starts a level and no win follows. The start
    // already takes the streak out of the record.
    Play(false);
    EXPECT_EQ(streak->CurWinStreakCount(), 0);
    EXPECT_EQ(streak->GetLastWinStreak(), 3);
    EXPECT_EQ(SavedRecord().winStreak, 0);
    // This stands for the window having shown the drop. Afterwards both values are 0 and there is
    // nothing left to show.
    streak->ResetLastWinStreak();
    EXPECT_EQ(streak->GetLastWinStreak(), 0);
}

TEST_F(WinStreakProxyTest, TheWindowsLastValueIsWhereTheNextClimbStarts) {
    Wins(2);
    // Without this call the last value would still be 0, as after the three wins in the test
    // above. With 2 marked as shown, the third win leaves a climb from 2 to 3.
    streak->UpdateUICache(2);
    Play(true);
    EXPECT_EQ(streak->CurWinStreakCount(), 3);
    EXPECT_EQ(streak->GetLastWinStreak(), 2);
}

// Starting a level moves the streak of 4 out of the record into the proxy's cache. A save made
// during the level then holds 0, so quitting counts as a loss unless the recovery hands the 4
// back.
TEST_F(WinStreakProxyTest, QuittingDuringALevelSavesNoStreakAndTheRecoveryPutsItBack) {
    Wins(4);
    streak->Interrupt(false);
    EXPECT_TRUE(streak->NeedWarningWhenExitGame());
    EXPECT_EQ(streak->CurrentCachedWinStreak(), 4);
    user->SaveUserData2Local();
    EXPECT_EQ(SavedRecord().winStreak, 0);
    // The next run's recovery gives the carried streak back, and the next win builds on it.
    Start();
    EXPECT_FALSE(streak->NeedWarningWhenExitGame());
    // The streak has to be passed in, because the new proxy has no cached one and the record holds
    // 0. The call saves by itself, as the next check reads the saved record.
    streak->FetchWinStreak(4);
    EXPECT_EQ(SavedRecord().winStreak, 4);
    Play(true);
    EXPECT_EQ(streak->CurWinStreakCount(), 5);
}

// The targets are 3, 6 and 10, so two wins report nothing and the third reports stage 201. The
// count of events is checked after a restart and at the top as well, where a stage sent twice
// would show.
TEST_F(WinStreakProxyTest, EachStageIsReportedOnceAndTheTopStreakStaysPut) {
    Wins(2);
    EXPECT_TRUE(platform.analytics.Events().empty());
    Play(true);
    auto events = platform.analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "EventReached");
    // Just the leading six parameters are copied and compared; what follows them in the event is
    // left out of the check.
    const std::vector<platform::AnalyticsParameter> own(events[0].parameters.begin(),
                                                        events[0].parameters.begin() + 6);
    EXPECT_EQ(own[0], (platform::AnalyticsParameter{"pos", std::string("win_streak")}));
    EXPECT_EQ(own[1], (platform::AnalyticsParameter{"stage", int64_t{2}}));
    EXPECT_EQ(own[4], (platform::AnalyticsParameter{"step", int64_t{1}}));
    EXPECT_EQ(own[5], (platform::AnalyticsParameter{"mode", int64_t{201}}));
    // A restart remembers what was reported from the record.
    Start();
    // Five wins in all: 201 is already reported and 202 needs 6, so the count stays at 1. A proxy
    // that forgot its reports on a restart would send 201 again here.
    Wins(2);
    EXPECT_EQ(platform.analytics.Events().size(), 1u);
    // This brings the streak from 5 to 10, past the targets 6 and 10, which adds two reports.
    Wins(5);
    EXPECT_EQ(platform.analytics.Events().size(), 3u);
    EXPECT_EQ(streak->CurWinStreakCount(), 10);
    EXPECT_EQ(streak->State(), ActivityState::Running); // until the next tick
    streak->Tick();
    EXPECT_EQ(streak->State(), ActivityState::Completed);
    // Completed: the streak stays at the top, nothing more is counted or reported.
    Play(true);
    EXPECT_EQ(streak->CurWinStreakCount(), 10);
    EXPECT_EQ(platform.analytics.Events().size(), 3u);
}

TEST_F(WinStreakProxyTest, TheStagesReachedSetTheNextRoundsDifficulty) {
    struct Case {
        // The stored level first drops by 1, then gains the tag of each stage reached. From 2 with
        // 6 wins: 2 - 1 + 0 + 1 = 2. With 10 wins: 2 - 1 + 0 + 1 + 1 = 3. From 1 without a win the
        // stored level becomes 0, and the next round still plays ladder 1.
        int32_t stored, wins, next, nextLadder;
    };
    // Difficulty 2, tags 0, 1, 1 at 3, 6, 10 wins; the next round reads the stored level clamped.
    for (const Case c : {Case{2, 0, 1, 1}, Case{2, 3, 1, 1}, Case{2, 6, 2, 2}, Case{2, 10, 3, 3},
                         Case{1, 0, 0, 1}, Case{3, 9, 3, 3}}) {
        SCOPED_TRACE(::testing::Message() << "stored " << c.stored << ", wins " << c.wins);
        user->UpdateActivityGroupDiffLevel(GROUP, c.stored);
        Record().endAt = NOW - 3600; // the last round and its pause are over
        Record().closed = true;
        // This tick opens the round under test on the ladder of the stored level. The wins must
        // come after it, since the stages they reach belong to this round's ladder.
        streak->Tick();
        ASSERT_TRUE(streak->IsRunning());
        Wins(c.wins);
        EXPECT_EQ(GroupLevel(), c.next);
        Record().endAt = NOW - 3600;
        Record().closed = true;
        Record().claimedIds = {};
        Record().winStreak = 0;
        streak->Tick();
        EXPECT_EQ(Record().curLevel, c.nextLadder);
        EXPECT_EQ(streak->MinTaskId(), c.nextLadder * 100 + 1);
    }
}

// A streak equal to a target already belongs to the stage after it: 3 wins give stage 202 with
// progress 0. Progress counts from the previous target, so 5 wins are 5 - 3 = 2 steps into 202. At
// the top the last stage is kept and its progress stops at 10 - 6 = 4, also for a streak of 12.
TEST_F(WinStreakProxyTest, StageLookupsOnTargetsThreeSixTen) {
    struct Case {
        int32_t streak, task, progress;
    };
    for (const Case c : {Case{0, 201, 0}, Case{2, 201, 2}, Case{3, 202, 0}, Case{5, 202, 2}, Case{6, 203, 0},
                         Case{9, 203, 3}, Case{10, 203, 4}, Case{12, 203, 4}}) {
        EXPECT_EQ(streak->GetTaskIdByWinStreak(c.streak), c.task) << c.streak;
        EXPECT_EQ(streak->GetTaskProgress(c.streak), c.progress) << c.streak;
    }
    // The need is the distance between neighbouring targets, not the target itself: 3 - 0, 6 - 3
    // and 10 - 6.
    EXPECT_EQ(streak->GetTaskNeed(201), 3);
    EXPECT_EQ(streak->GetTaskNeed(202), 3);
    EXPECT_EQ(streak->GetTaskNeed(203), 4);
}

TEST_F(WinStreakProxyTest, ClaimsAreRecordedOnceAndRewardsFollowTheRoundsGroup) {
    EXPECT_FALSE(streak->HasRewardsToClaim());
    Wins(6);
    EXPECT_TRUE(streak->IsTaskCompleted(202));
    EXPECT_FALSE(streak->IsTaskCompleted(203));
    EXPECT_TRUE(streak->HasRewardsToClaim());
    streak->ClaimRewardById(201);
    // The second claim of the same box must leave a single entry in the saved list.
    streak->ClaimRewardById(201);
    EXPECT_EQ(SavedRecord().claimedIds, std::vector<int32_t>{201});
    EXPECT_TRUE(streak->HasRewardsToClaim());
    streak->ClaimRewardById(202);
    EXPECT_FALSE(streak->HasRewardsToClaim());
    EXPECT_EQ(streak->GetRewardsById(202), (std::vector<std::vector<int32_t>>{{1, 202}, {2, 1}}));
    // The reward group stored in the record picks the column. With GroupNew the reward comes from
    // RewardControl1, where the fixture pays id * 2, so 202 gives 404.
    Record().rewardGroup = ActivityRewardGroup::GroupNew;
    EXPECT_EQ(streak->GetRewardsById(202), (std::vector<std::vector<int32_t>>{{1, 404}}));
}

TEST_F(WinStreakProxyTest, AReachedTopKeepsItsIconPastTheEndUntilEveryBoxIsPaid) {
    Wins(10);
    // No tick has run since the tenth win, so the top was reached but the state never became
    // Completed before the time ran out.
    clock->AdvanceSeconds(PERIOD + 10); // the round's time has run out, its pause runs
    streak->Tick();
    EXPECT_TRUE(streak->IsShowIcon());
    EXPECT_TRUE(streak->HasRewardsToClaim());
    for (int32_t id : {201, 202, 203})
        streak->ClaimRewardById(id);
    EXPECT_FALSE(streak->IsShowIcon());
    // The next round clears the record.
    clock->AdvanceSeconds(3600);
    // The clock now stands 10 s past the 3600 s pause, so this tick opens the next round.
    streak->Tick();
    EXPECT_TRUE(streak->IsRunning());
    EXPECT_EQ(Record().winStreak, 0);
    EXPECT_TRUE(Record().claimedIds.empty());
}

TEST_F(WinStreakProxyTest, ATopReachedInTimeClosesOnceEveryBoxIsPaid) {
    Wins(10);
    // Unlike in the test above, the tick comes within the round's time, so the state passes
    // through Completed. It closes at the tick that follows the last claim.
    streak->Tick();
    EXPECT_EQ(streak->State(), ActivityState::Completed);
    for (int32_t id : {201, 202, 203})
        streak->ClaimRewardById(id);
    streak->Tick();
    EXPECT_EQ(streak->State(), ActivityState::Closed);
}

TEST_F(WinStreakProxyTest, ALadderWithoutRowsCompletesAtOnceAndCountsNothing) {
    user->UpdateActivityGroupDiffLevel(GROUP, 3);
    // The tables now hold ladder 2 alone while the stored difficulty is 3, so the round opened by
    // the tick finds no rows. Its limit is 0, a streak of 0 already meets it, and with no box to
    // pay the next tick closes it.
    LoadTables(Tables(Ladder(2, {3, 6, 10})));
    Start();
    Record().endAt = NOW - 3600;
    Record().closed = true;
    streak->Tick();
    EXPECT_EQ(Record().curLevel, 3);
    EXPECT_EQ(streak->WinStreakUpLimit(), 0);
    EXPECT_TRUE(streak->IsCompleted());
    Play(true);
    EXPECT_EQ(streak->CurWinStreakCount(), 0);
    streak->Tick();
    EXPECT_EQ(streak->State(), ActivityState::Closed);
}

// The round was saved with three stages and the new tables know two. Start-up has to drop 203 from
// the stored targets, which lowers the limit from 10 to 6.
TEST_F(WinStreakProxyTest, StartUpTrimsStagesTheConfigurationNoLongerHas) {
    Wins(4);
    LoadTables(Tables(Ladder(2, {3, 6})));
    Start();
    EXPECT_EQ(streak->MaxTaskId(), 202);
    EXPECT_EQ(Record().taskTarget, (std::map<int32_t, int32_t>{{201, 3}, {202, 6}}));
    EXPECT_EQ(streak->WinStreakUpLimit(), 6);
    // Four wins and five more would make 9; the count stops at the new limit of 6, and the lookup
    // for 6 stays on 202 as the last stage.
    Wins(5);
    EXPECT_EQ(streak->CurWinStreakCount(), 6);
    EXPECT_EQ(streak->GetTaskIdByWinStreak(6), 202);
}

TEST_F(WinStreakProxyTest, ALockedEventCountsNothingAndShowsItsIconFromTheShowLevel) {
    nlohmann::json tables = Tables(AllLadders());
    // The player stands at level 60, below both values: the event is locked and its icon hidden.
    // At 70 the icon appears although unlocking takes 80.
    tables["unlock"] = {{{"Id", "win_streak"}, {"UnlockType", 1}, {"UnlockValue", 80}, {"ShowValue", 70}}};
    LoadTables(tables);
    user->UpdateActivityGroupDiffLevel(GROUP, 2);
    Start();
    EXPECT_EQ(streak->State(), ActivityState::Locked);
    EXPECT_FALSE(streak->IsShowIcon());
    Play(true);
    EXPECT_EQ(streak->CurWinStreakCount(), 0);
    user->SetCurLevel(70);
    EXPECT_TRUE(streak->IsShowIcon());
}
