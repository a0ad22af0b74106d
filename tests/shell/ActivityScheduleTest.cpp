/*
 * Runs timed activities on a manual clock and checks when a cycle starts, ends, pauses and hands
 * on its turn. The fixture loads a small activity table with one exclusive group, starts a user
 * and registers the proxy that keeps the group's turn. A test sets an activity's unlock, goal and
 * closing rule, calls Init(), then moves the clock and calls Tick(), which brings the state up to
 * date. Activities 1 and 2 share the group record in the user data, so the order in which they are
 * ticked matters. The last tests cover reward groups and group difficulty.
 */
#include "PlayerFixture.h"
#include "engine/Log.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// In seconds. A cycle started at NOW ends at NOW + 1000, and the next in its group may start at
// NOW + 1100.
constexpr int64_t PERIOD = 1000, GAP = 100;

// A timed activity whose unlock, goal and closing rule the test sets, with its record of its own.
template <int ID> class TestActivity : public ActivityBaseProxy<TestActivity<ID>, ActivityVo> {
public:
    static constexpr const char* NAME = ID == 1 ? "A" : ID == 2 ? "B" : ID == 3 ? "Single" : "Unlisted";
    TestActivity() : ActivityBaseProxy<TestActivity<ID>, ActivityVo>(ID, NAME) {}

    // The record is a member of this object, not part of the user data, so it stays as it is when
    // a test starts a new user to read the save.
    ActivityVo* GetActivityVo() override { return &record; }
    bool IsUnlock() override { return unlocked; }
    bool IsCompleted() override { return completed; }
    bool IsNeedCloseWhenComplete() override { return closeWhenComplete; }

    ActivityVo record;
    bool unlocked = true, completed = false, closeWhenComplete = true;
};
using A = TestActivity<1>;
using B = TestActivity<2>;
using Single = TestActivity<3>; // Loop 0, in no group
using Unlisted = TestActivity<99>;

class ActivityScheduleTest : public PlayerFixture {
protected:
    ActivityScheduleTest() {
        nlohmann::json tables = BaseTables();
        // Rows 1 to 3 drive the cycles. Rows 3, 4 and 11 also supply the groups for the difficulty
        // seeding, where the zero group of row 11 has to be skipped.
        tables["activity"] = {
            {{"Id", 1}, {"Period", PERIOD}, {"Gap", GAP}, {"Loop", 1}, {"Group", 4}},
            {{"Id", 2}, {"Period", 500}, {"Gap", 50}, {"Loop", 1}},
            {{"Id", 3}, {"Period", PERIOD}, {"Gap", GAP}, {"Loop", 0}, {"Group", 5}},
            {{"Id", 4}, {"Group", 6}},
            {{"Id", 11}, {"Group", 0}},
        };
        // The loop counter of group 7 picks a place in this order: at 0 the turn is activity 1's,
        // at 1 it is activity 2's.
        tables["activity_exclusive"] = {{{"Id", 7}, {"LoopOrder", {1, 2}}}};
        LoadTables(tables);
        StartUser();
        GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    }

    template <class T> T& Add() {
        GameFacade::Instance().RegisterProxy(std::make_unique<T>());
        return *T::Instance();
    }
    void Advance(int64_t seconds) { clock->AdvanceSeconds(seconds); }
    const ActivityGroupVo* Group() const { return ActivityExclusiveProxy::Instance()->GetActivityGroup(7); }
};

} // namespace

TEST_F(ActivityScheduleTest, AFreshRecordStartsItsFirstCycleOnTheFirstTick) {
    Single& single = Add<Single>();
    // Init() already does the first tick, so the cycle is running when it returns.
    single.Init();
    EXPECT_EQ(single.State(), ActivityState::Running);
    // Counts the cycles begun: 0 means none yet, 1 the first.
    EXPECT_EQ(single.record.id, 1);
    EXPECT_EQ(single.record.endAt, NOW + PERIOD);
    EXPECT_EQ(single.record.period, PERIOD);
    EXPECT_EQ(single.record.gap, GAP);
    EXPECT_TRUE(single.record.showRedPoint);
    EXPECT_FALSE(single.record.closed);
    EXPECT_EQ(single.GetRemainingSeconds(), PERIOD);
    EXPECT_EQ(single.StartAt(), NOW);
}

TEST_F(ActivityScheduleTest, ReachingTheGoalClosesTheCycleAndPassesTheTurn) {
    A& a = Add<A>();
    a.Init();
    Advance(300);
    a.completed = true;
    a.Tick();
    EXPECT_EQ(a.State(), ActivityState::Closed);
    EXPECT_TRUE(a.record.closed);
    // Reaching the goal moves the end from NOW + 1000 to the present. The pause counts from there,
    // so the next start is NOW + 400.
    EXPECT_EQ(a.record.endAt, NOW + 300);
    ASSERT_NE(Group(), nullptr);
    EXPECT_EQ(Group()->nextStart, NOW + 300 + GAP);
    EXPECT_EQ(Group()->loop, 1);
    // The closing is saved at once, with the turn.
    const UserData saved = StartUser().GetUserData();
    ASSERT_EQ(saved.activityGroupVo.size(), 1u);
    EXPECT_EQ(saved.activityGroupVo[0].nextStart, NOW + 300 + GAP);
}

TEST_F(ActivityScheduleTest, WithoutCloseOnCompleteTheGoalStaysCompletedUntilTheEnd) {
    Single& single = Add<Single>();
    single.closeWhenComplete = false;
    single.Init();
    single.completed = true;
    // The last second of the cycle, 999 of 1000: still completed. One second later the end is
    // reached and the cycle closes, with its planned end unchanged.
    Advance(PERIOD - 1);
    single.Tick();
    EXPECT_EQ(single.State(), ActivityState::Completed);
    EXPECT_FALSE(single.record.closed);
    Advance(1);
    single.Tick();
    EXPECT_EQ(single.State(), ActivityState::Closed);
    EXPECT_TRUE(single.record.closed);
    EXPECT_EQ(single.record.endAt, NOW + PERIOD);
}

TEST_F(ActivityScheduleTest, ASingleCycleActivityStaysClosedAfterItsPause) {
    Single& single = Add<Single>();
    single.Init();
    // The steps add up to 1000, 1100 and 11100 seconds: at the end, after the pause, and long
    // after it. The cycle number stays 1 throughout.
    for (int64_t step : {PERIOD, GAP, 10 * PERIOD}) {
        Advance(step);
        single.Tick();
        EXPECT_EQ(single.State(), ActivityState::Closed) << step;
        EXPECT_EQ(single.record.id, 1);
    }
}

TEST_F(ActivityScheduleTest, ExclusiveActivitiesTakeTurns) {
    A& a = Add<A>();
    B& b = Add<B>();
    a.Init();
    b.Init();
    EXPECT_EQ(a.State(), ActivityState::Running);
    EXPECT_EQ(b.State(), ActivityState::Closed);
    // The second activity was initialised but it was not its turn, so it has not begun a cycle.
    EXPECT_EQ(b.record.id, 0);

    // A's cycle ends; B may start only after A's pause.
    Advance(PERIOD);
    // This tick closes the first activity and passes the turn. It comes first so that the second
    // is ticked with the turn already its own and is held back by the pause alone.
    a.Tick();
    b.Tick();
    EXPECT_EQ(a.State(), ActivityState::Closed);
    EXPECT_EQ(b.State(), ActivityState::Closed);
    EXPECT_EQ(b.record.id, 0);
    Advance(GAP);
    b.Tick();
    EXPECT_EQ(b.State(), ActivityState::Running);
    EXPECT_EQ(b.record.id, 1);
    // The pause is over for the first activity as well, but the turn now belongs to the second, so
    // no new cycle begins.
    a.Tick();
    EXPECT_EQ(a.State(), ActivityState::Closed);
    EXPECT_EQ(a.record.id, 1);
}

TEST_F(ActivityScheduleTest, ALockedActivityPassesItsTurnAtOnce) {
    A& a = Add<A>();
    B& b = Add<B>();
    // Has to be set before Init(), which would otherwise start the cycle.
    a.unlocked = false;
    a.Init();
    EXPECT_EQ(a.State(), ActivityState::Locked);
    ASSERT_NE(Group(), nullptr);
    // No cycle ran, so there is no pause to wait for: the next start is now, not NOW + 100.
    EXPECT_EQ(Group()->nextStart, NOW);
    EXPECT_EQ(Group()->loop, 1);
    b.Init();
    EXPECT_EQ(b.State(), ActivityState::Running);
}

TEST_F(ActivityScheduleTest, AClockSetBackBeforeTheCycleStartReadsClosed) {
    Single& single = Add<Single>();
    single.Init();
    // One second before the start. The state reads closed without the cycle being ended for good,
    // as it runs again once the clock is past its start.
    clock->SetUtcNowMilliseconds((NOW - 1) * 1000);
    single.Tick();
    EXPECT_EQ(single.State(), ActivityState::Closed);
    EXPECT_EQ(single.GetRemainingSeconds(), 0);
    clock->SetUtcNowMilliseconds((NOW + 1) * 1000);
    single.Tick();
    EXPECT_EQ(single.State(), ActivityState::Running);
}

TEST_F(ActivityScheduleTest, AnActivityWithoutItsTableRowStaysLockedAndSaysSo) {
    engine::ScopedLogCapture log;
    Unlisted& unlisted = Add<Unlisted>();
    unlisted.Init();
    unlisted.Tick();
    EXPECT_EQ(unlisted.State(), ActivityState::Locked);
    EXPECT_TRUE(log.Contains("no row 99 for Unlisted"));
}

TEST_F(ActivityScheduleTest, TheRewardGroupIsNewOnlyForNewPlayers) {
    UserProxy& user = *UserProxy::Instance();
    struct Case {
        int32_t level;
        int64_t registeredSecondsAgo;
        ActivityRewardGroup expected;
    };
    // Both limits are inclusive: level 50 and exactly seven days still count as new. One more
    // second or one more level makes the player a normal one.
    for (const Case& c : {Case{50, 7 * 86400, ActivityRewardGroup::GroupNew},
                          Case{50, 7 * 86400 + 1, ActivityRewardGroup::GroupNormal},
                          Case{51, 0, ActivityRewardGroup::GroupNormal}}) {
        user.GetUserData().curLevel = c.level;
        user.SetRegTimeStamp(NOW - c.registeredSecondsAgo);
        EXPECT_EQ(ActivityVo::GetRewardGroup(), c.expected) << c.level << " " << c.registeredSecondsAgo;
    }
}

TEST_F(ActivityScheduleTest, GroupDifficultyIsClampedAndDefaultsToTwo) {
    GameFacade::Instance().RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    auto& groups = *ActivityGroupDiffControllerProxy::Instance();
    // Stored values are brought into the range 1 to 3 when read: 0 and -3 give 1, and 5 gives 3.
    // Group 9, with nothing stored, gives 2.
    for (auto [stored, expected] : {std::pair{0, 1}, {-3, 1}, {2, 2}, {5, 3}}) {
        groups.SyncDiffLevel(8, stored);
        EXPECT_EQ(groups.GetDiffLevel(8), expected) << stored;
    }
    EXPECT_EQ(groups.GetDiffLevel(9), 2);
}

TEST_F(ActivityScheduleTest, GroupDifficultyIsSeededFromTheEventRecordsOnTheFirstStartOnly) {
    GameFacade::Instance().RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    UserData& data = UserProxy::Instance()->GetUserData();
    data.winStreakVo.nextLevelValue = 3;
    data.riseUpVo.nextLevelValue = 1;
    ActivityGroupDiffControllerProxy::Instance()->Init();
    // Activities 3 and 4 are in groups 5 and 6 here; the key challenge's group 0 is left out.
    EXPECT_EQ(data.activityGroupDiff, (std::map<int32_t, int32_t>{{5, 3}, {6, 1}}));
    // The event record changes between the two calls, so a second seeding would show as 1. The
    // stored 3 has to stay.
    data.winStreakVo.nextLevelValue = 1;
    ActivityGroupDiffControllerProxy::Instance()->Init();
    EXPECT_EQ(data.activityGroupDiff.at(5), 3);
}
