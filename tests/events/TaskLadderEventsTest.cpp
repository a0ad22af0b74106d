// The key challenge, passenger club and rise-up ladders on their saved records: rounds, counting,
// the ladder lookups, claims and payments, the difficulty handed to the next round and the start-up
// catch-up.
#include "LadderEventsFixture.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Drives the ladder proxies through their public calls and checks what reaches the saved record,
// the coins and the analytics. Wins go in through Collect, Tick moves the state on (Running,
// Completed, Closed, then a new round), and a claim or payment adds the task's id to claimedIds.
// The key challenge and the club share LADDER_GROUP, so their start order decides which ladder
// they play, while rise up has its own group. The constructor therefore starts the key challenge
// before the club, and clears the analytics last so that Reached() counts from zero in the tests.
class TaskLadderEventsTest : public LadderEventsFixture {
protected:
    TaskLadderEventsTest() {
        keys = Start<KeyChallengeProxy>();
        club = Start<PassengerClubProxy>();
        rise = Start<RiseUpProxy>();
        platform.analytics.Clear();
    }

    // Tests that start a proxy again assign the result back here, so read these members after a
    // restart and keep no earlier copy of the pointer.
    KeyChallengeProxy* keys = nullptr;
    PassengerClubProxy* club = nullptr;
    RiseUpProxy* rise = nullptr;
};

TEST_F(TaskLadderEventsTest, ARoundPlaysTheLadderOfItsGroupsLevelAndLeavesTheNextALevelEasier) {
    ASSERT_TRUE(keys->IsRunning());
    const KeyChallengeVo saved = Saved().keyChallengeVo;
    EXPECT_EQ(saved.curLevel, 2);
    // The targets are running totals from the start of the round, not sizes of single tasks: 203
    // is reached at 45 keys altogether. The last total is also the cap that CollectedUpLimit
    // gives.
    EXPECT_EQ(saved.taskTarget, (std::map<int32_t, int32_t>{{201, 10}, {202, 25}, {203, 45}}));
    EXPECT_EQ(saved.maxTaskId, 203);
    EXPECT_EQ(keys->MinTaskId(), 201);
    EXPECT_EQ(keys->CollectedUpLimit(), 45);
    // The club, started next in the same group, plays the level the key challenge left and leaves one
    // lower again.
    EXPECT_EQ(user->GetUserData().passengerClubVo.curLevel, 1);
    // Two starts have lowered the shared level by now: 2 to 1 for the key challenge, then 1 to 0
    // for the club. The stored value may fall below the lowest ladder because it is clamped when a
    // round reads it.
    EXPECT_EQ(GroupLevel(LADDER_GROUP), 0);
    EXPECT_EQ(rise->CollectedUpLimit(), 20);
    EXPECT_EQ(GroupLevel(RISE_UP_GROUP), 1);
}

// Analytics events carry the running events as ids in the catalogue's order, not in start order.
TEST_F(TaskLadderEventsTest, TheRunningLaddersAreReportedByIdInTheCataloguesOrder) {
    ASSERT_TRUE(keys->IsRunning());
    ASSERT_TRUE(club->IsRunning());
    ASSERT_TRUE(rise->IsRunning());
    EXPECT_EQ(GameLogManager::Instance().GetActivesListTxt(), "4,11,18");
}

// A count belongs to the first task whose total it has not yet reached, and progress is the count
// less the total of the task before. With 30 keys, 10 and 25 are passed, so the task is 203 and
// the progress 30 - 25 = 5. A count equal to a total already stands in the next task at 0. At or
// past the top there is no next task, so the lookups stay on the last one, shown full.
TEST_F(TaskLadderEventsTest, TheLookupsPlaceACountOnTheLadder) {
    struct Case {
        int32_t count, task, progress;
    };
    // Keys: Need 10, 25, 45.
    for (const Case c : {Case{0, 201, 0}, Case{7, 201, 7}, Case{10, 202, 0}, Case{12, 202, 2},
                         Case{30, 203, 5}, Case{44, 203, 19}, Case{45, 203, 20}, Case{60, 203, 20}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(keys->GetTaskIdByCollected(c.count), c.task);
        EXPECT_EQ(keys->GetTaskProgress(c.count), c.progress);
    }
    // GetTaskNeed gives a task's own share, the difference between neighbouring totals: 10, 25 -
    // 10 = 15 and 45 - 25 = 20. It is the figure that GetTaskProgress counts towards.
    EXPECT_EQ((std::vector{keys->GetTaskNeed(201), keys->GetTaskNeed(202), keys->GetTaskNeed(203)}),
              (std::vector{10, 15, 20}));
    // Rise up: NeedLevel 1, 2, 4, 6, 9, 12, 16, 20.
    for (const Case c : {Case{0, 201, 0}, Case{1, 202, 0}, Case{5, 204, 1}, Case{11, 206, 2},
                         Case{20, 208, 4}, Case{25, 208, 4}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(rise->GetTaskIdByWinLevels(c.count), c.task);
        EXPECT_EQ(rise->GetTaskProgress(c.count), c.progress);
    }
    // The first task has no total before it, so its share is its whole target; task 205 takes 9 -
    // 6 = 3 wins.
    EXPECT_EQ(rise->GetTaskNeed(201), 1);
    EXPECT_EQ(rise->GetTaskNeed(205), 3);
}

TEST_F(TaskLadderEventsTest, KeysAreCutAtTheTopEachTaskIsReportedOnceAndTheRoundCompletes) {
    // One call passes all three totals, so the cap at 45 and the report for each task on the way
    // are both tested within a single Collect.
    keys->Collect(2 * 30);
    EXPECT_EQ(keys->Collected(), 45);
    EXPECT_EQ(Saved().keyChallengeVo.collected, 45);
    const auto events = platform.analytics.Events();
    // Has to be a fatal check, because the lines below index into the events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "EventReached");
    EXPECT_EQ(events[0].parameters[0], (platform::AnalyticsParameter{"pos", std::string("key_challenge")}));
    EXPECT_EQ(events[2].parameters[5], (platform::AnalyticsParameter{"mode", int64_t{203}}));
    // curLevel - 1 + the tags 0, 1, 1.
    EXPECT_EQ(GroupLevel(LADDER_GROUP), 3);
    EXPECT_EQ(keys->State(), ActivityState::Running); // until the next tick
    keys->Tick();
    EXPECT_EQ(keys->State(), ActivityState::Completed);
    EXPECT_TRUE(keys->IsShowIcon());
    // Topped: a further win counts and reports nothing.
    keys->Collect(10);
    EXPECT_EQ(keys->Collected(), 45);
    EXPECT_EQ(Reached(), 3u);
    // Every task paid: the round closes at the next tick and the icon goes.
    EXPECT_EQ(keys->PayReachedTasks(), (std::vector<int32_t>{201, 202, 203}));
    keys->Tick();
    EXPECT_EQ(keys->State(), ActivityState::Closed);
    EXPECT_FALSE(keys->IsShowIcon());
}

TEST_F(TaskLadderEventsTest, ACountOfNothingSavesAndReportsNothingNewAndNoRoundCountsNothing) {
    keys->Collect(12);
    keys->Collect(0);
    // The 12 keys passed only the total of 10, hence the single report; adding 0 reports that task
    // no second time.
    EXPECT_EQ(keys->Collected(), 12);
    EXPECT_EQ(Reached(), 1u);
    // A negative amount is taken off the count, which stops at zero: 12 - 20 gives 0, not -8.
    keys->Collect(-20);
    EXPECT_EQ(keys->Collected(), 0);
    EndRound(user->GetUserData().keyChallengeVo);
    // Must follow EndRound, whose effect on the end time it replaces. Elsewhere EndRound and a
    // Tick bring a new round, but here the Tick has to leave the event Closed so that Collect can
    // be tried without a round.
    user->GetUserData().keyChallengeVo.endAt = NOW + 10; // closed early: no round until the pause ends
    keys->Tick();
    ASSERT_EQ(keys->State(), ActivityState::Closed);
    keys->Collect(30);
    EXPECT_EQ(keys->Collected(), 0);
    EXPECT_EQ(Saved().keyChallengeVo.collected, 0);
}

TEST_F(TaskLadderEventsTest, TheTasksReachedSetTheLevelOfTheGroupsNextRound) {
    struct Case {
        int32_t level, count, stored, next;
    };
    // Tags 0, 1, 1 at 10, 25 and 45 keys; the next round reads the stored value clamped to 1..3.
    for (const Case c : {Case{2, 0, 1, 1}, Case{2, 10, 1, 1}, Case{2, 25, 2, 2}, Case{2, 45, 3, 3},
                         Case{3, 45, 4, 3}, Case{1, 0, 0, 1}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", keys " << c.count);
        // The level has to be set before the Tick that starts the round, since the start is what
        // reads it. It also wipes out what the club's start left in the shared group on the
        // previous pass.
        user->UpdateActivityGroupDiffLevel(LADDER_GROUP, c.level);
        EndRound(user->GetUserData().keyChallengeVo);
        keys->Tick();
        ASSERT_TRUE(keys->IsRunning());
        // Ids are the level times 100 plus the position, so the first id proves which ladder the
        // round took.
        ASSERT_EQ(keys->MinTaskId(), c.level * 100 + 1);
        keys->Collect(c.count);
        EXPECT_EQ(GroupLevel(LADDER_GROUP), c.stored);
        // The group is shared: the passenger club's next round plays that level.
        EndRound(user->GetUserData().passengerClubVo);
        club->Tick();
        EXPECT_EQ(user->GetUserData().passengerClubVo.curLevel, c.next);
    }
}

TEST_F(TaskLadderEventsTest, RewardsFollowTheRoundsGroupAndThePaidLaddersTurnCardPacksIntoItems) {
    EXPECT_EQ(keys->GetRewardsById(201), (ItemList{{1, 201}}));
    // Without a running album, packs 30001 (20 coins each) and 30002 (one undo) become their items.
    EXPECT_EQ(keys->GetRewardsById(203), (ItemList{{1, 140}, {2, 1}}));
    // Rise up pays through the reward window, which turns packs itself.
    EXPECT_EQ(rise->GetRewardsById(201), (ItemList{{1, 201}, {30001, 1}}));
    // The group is changed on the running round's record with no restart or Tick, so the lookups
    // below must read it afresh on each call.
    user->GetUserData().keyChallengeVo.rewardGroup = ActivityRewardGroup::GroupNew;
    user->GetUserData().riseUpVo.rewardGroup = ActivityRewardGroup::GroupNew;
    EXPECT_EQ(keys->GetRewardsById(201), (ItemList{{1, 402}}));
    EXPECT_EQ(rise->GetRewardsById(201), (ItemList{{1, 402}}));
}

TEST_F(TaskLadderEventsTest, TheIconPaysEachReachedTaskOnceAndMovesItsBaseline) {
    const int32_t coins = user->Coins();
    // 26 keys reach 201 and 202 and stand one key inside 203, which leaves two tasks to pay and
    // one to refuse.
    keys->Collect(26);
    EXPECT_TRUE(keys->HasCollected());
    EXPECT_EQ(keys->GetCollectedCount(), 26);
    ASSERT_TRUE(keys->PayTask(201));
    EXPECT_EQ(keys->PayTask(201), std::nullopt) << "a replayed fill pays no task twice";
    EXPECT_EQ(keys->PayTask(203), std::nullopt) << "not reached";
    // Task 201 is already among the claimed ids and is skipped, so this mix of single and
    // collective payment adds 201 + 202 coins in total.
    EXPECT_EQ(keys->PayReachedTasks(), (std::vector<int32_t>{202}));
    EXPECT_EQ(user->Coins(), coins + 201 + 202);
    EXPECT_EQ(Saved().keyChallengeVo.claimedIds, (std::vector<int32_t>{201, 202}));
    // The shown baseline has caught up with the count, so there is no gain left for the icon to
    // play, although 203 is still unfinished.
    EXPECT_FALSE(keys->HasCollected());
    EXPECT_FALSE(keys->HasRewardsToClaim());
}

TEST_F(TaskLadderEventsTest, ARestartBetweenAWinAndTheIconPaysTheReachedTasksAndReplaysNothing) {
    const int32_t coins = user->Coins();
    keys->Collect(30);
    ASSERT_EQ(Reached(), 2u);
    // Starting again on the same saved record stands for a new launch. The catch-up happens inside
    // the start, so the coins are checked with no Tick or payment call in between.
    keys = Start<KeyChallengeProxy>();
    EXPECT_EQ(user->Coins(), coins + 201 + 202);
    EXPECT_EQ(Saved().keyChallengeVo.claimedIds, (std::vector<int32_t>{201, 202}));
    EXPECT_FALSE(keys->HasCollected());
    EXPECT_EQ(Reached(), 2u) << "no task is reported again";
    // 30 + 15 = 45 reaches the last total, which shows that the count carried on from the saved
    // value and that reporting still works after the catch-up.
    keys->Collect(15);
    EXPECT_EQ(Reached(), 3u);
}

TEST_F(TaskLadderEventsTest, ARoundThatEndsWithTasksUnpaidClosesAndTheNextStartsEmpty) {
    keys->Collect(12);
    keys->UpdateWelcomeFlag();
    // An end time in the past closes the round straight from Running, without passing through
    // Completed, even though task 201 is reached and unpaid.
    user->GetUserData().keyChallengeVo.endAt = NOW - 1;
    keys->Tick();
    EXPECT_EQ(keys->State(), ActivityState::Closed);
    EXPECT_FALSE(keys->IsShowIcon());
    // The next round waits for a pause after the close, and the clock is moved past it here.
    clock->AdvanceSeconds(3600);
    keys->Tick();
    ASSERT_TRUE(keys->IsRunning());
    const KeyChallengeVo& vo = user->GetUserData().keyChallengeVo;
    EXPECT_EQ(vo.id, 2);
    EXPECT_EQ(vo.collected, 0);
    EXPECT_EQ(vo.lastCollected, 0);
    EXPECT_TRUE(vo.claimedIds.empty());
    // UpdateWelcomeFlag was called in the first round, so this shows that the flag belongs to the
    // round and is reset with it.
    EXPECT_TRUE(keys->NeedShowWelcome());
}

TEST_F(TaskLadderEventsTest, TheClubCountsAColourPerRoundAndOnlyWhileItsIconShows) {
    std::vector<int32_t> species;
    for (int round = 1; round <= 6; ++round) {
        // The colour is read before the round is ended, so entry n belongs to round n and round 7
        // is running when the loop leaves. The colours repeat after four rounds as 2, 1, 3, 4,
        // which gives round 8 the 4 expected further down.
        species.push_back(club->TargetSpecie());
        EndRound(user->GetUserData().passengerClubVo);
        club->Tick();
    }
    EXPECT_EQ(species, (std::vector<int32_t>{2, 1, 3, 4, 2, 1}));
    // Round 8 on the level-2 ladder (10 and 20 seats). Completed with every task paid: the next tick
    // hides the icon and the colour.
    user->UpdateActivityGroupDiffLevel(LADDER_GROUP, 2);
    EndRound(user->GetUserData().passengerClubVo);
    club->Tick();
    // 28 seats are cut to the top of 20, which reaches both tasks.
    club->Collect(2 * 14);
    EXPECT_EQ(club->Collected(), 20);
    club->Tick();
    EXPECT_EQ(club->State(), ActivityState::Completed);
    EXPECT_EQ(club->TargetSpecie(), 4);
    club->PayReachedTasks();
    club->Tick();
    EXPECT_EQ(club->TargetSpecie(), -1);
}

TEST_F(TaskLadderEventsTest, ALockedEventShowsOnlyTheTeasersItHas) {
    nlohmann::json tables = EventTables();
    for (auto& row : tables["unlock"]) {
        row["UnlockValue"] = 100;
        row["ShowValue"] = 5;
    }
    // The proxies are started again after the tables are loaded, so that their start meets the
    // raised unlock values.
    LoadTables(tables);
    keys = Start<KeyChallengeProxy>();
    club = Start<PassengerClubProxy>();
    rise = Start<RiseUpProxy>();
    ASSERT_EQ(club->State(), ActivityState::Locked);
    EXPECT_TRUE(keys->IsShowIcon());
    EXPECT_TRUE(rise->IsShowIcon());
    EXPECT_FALSE(club->IsShowIcon());
    EXPECT_EQ(club->TargetSpecie(), -1);
    keys->Collect(20);
    EXPECT_EQ(keys->Collected(), 0);
}

TEST_F(TaskLadderEventsTest, RiseUpCountsWinsThePlayerClaimsAndTheRoundClosesAfterTheLastClaim) {
    rise->Collect(19);
    EXPECT_EQ(rise->CollectedLast(), 0);
    // Rise up's baseline stays at 0 through a Collect and moves to the current count only on this
    // call. The next win then runs from 19 to 20, its 21 having been cut at the top.
    rise->FetchLastCollected();
    rise->Collect(2);
    EXPECT_EQ(rise->GetCollectedCount(), 20);
    EXPECT_EQ(rise->CollectedLast(), 19);
    EXPECT_EQ(rise->GetRewardsCountToClaim(), 8);
    EXPECT_TRUE(rise->ShowRedPoint());
    rise->Tick();
    EXPECT_EQ(rise->State(), ActivityState::Completed);
    // Claims every task but the last, to show that one open claim is enough to hold the round in
    // Completed across a Tick.
    for (int32_t id = 201; id < 208; ++id)
        rise->ClaimRewardById(id);
    rise->Tick();
    EXPECT_EQ(rise->State(), ActivityState::Completed);
    rise->ClaimRewardById(208);
    rise->Tick();
    EXPECT_EQ(rise->State(), ActivityState::Closed);
    EXPECT_EQ(Saved().riseUpVo.claimedIds.size(), 8u);
}

TEST_F(TaskLadderEventsTest, RiseUpsLevelFollowsTheTaggedTasks) {
    struct Case {
        int32_t level, wins, stored;
    };
    // Tags 1 on tasks 4 (6 wins) and 8 (20 wins).
    for (const Case c : {Case{2, 4, 1}, Case{2, 6, 2}, Case{2, 20, 3}, Case{3, 20, 4}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", wins " << c.wins);
        user->UpdateActivityGroupDiffLevel(RISE_UP_GROUP, c.level);
        EndRound(user->GetUserData().riseUpVo);
        rise->Tick();
        ASSERT_TRUE(rise->IsRunning());
        rise->Collect(c.wins);
        EXPECT_EQ(GroupLevel(RISE_UP_GROUP), c.stored);
    }
}

TEST_F(TaskLadderEventsTest, RiseUpsFirstPopupIsDueOncePerRound) {
    EXPECT_TRUE(rise->IsNeedPopupAtFirst());
    rise->SetPopupOnceFlag();
    EXPECT_FALSE(rise->IsNeedPopupAtFirst());
    // The saved flag is true once the popup has been shown, the opposite sense of
    // IsNeedPopupAtFirst.
    EXPECT_TRUE(Saved().riseUpVo.showFirstPopup);
    EndRound(user->GetUserData().riseUpVo);
    rise->Tick();
    EXPECT_TRUE(rise->IsNeedPopupAtFirst());
}

TEST_F(TaskLadderEventsTest, ARestartTrimsRiseUpsLadderToTheTableAndReplaysNoGain) {
    // Seven wins reach tasks 201 to 204, whose last total is 6, so the rows removed below belong
    // to tasks not yet reached.
    rise->Collect(7);
    nlohmann::json tables = EventTables();
    auto& rows = tables["circusquest"];
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const auto& row) { return row["Id"] == 207 || row["Id"] == 208; }),
               rows.end());
    LoadTables(tables);
    rise = Start<RiseUpProxy>();
    EXPECT_EQ(rise->MaxTaskId(), 206);
    EXPECT_EQ(rise->CollectedUpLimit(), 12);
    EXPECT_FALSE(user->GetUserData().riseUpVo.taskTarget.contains(207));
    // The start moved the baseline up to the saved count, so the seven old wins are not played as
    // a fresh gain.
    EXPECT_EQ(rise->CollectedLast(), 7);
    // Taken after the restart, so the difference below holds just the reports of the next Collect:
    // 7 + 5 = 12 passes the totals 9 and 12.
    const size_t reported = Reached();
    rise->Collect(5);
    EXPECT_EQ(rise->Collected(), 12);
    EXPECT_EQ(Reached(), reported + 2) << "only the tasks newly reached: 205 and 206";
    rise->Tick();
    EXPECT_EQ(rise->State(), ActivityState::Completed);
}

} // namespace
