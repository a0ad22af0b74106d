// The space treasure on its saved record: the tower's rows, the reach of a streak, wins, breaks and
// the climb recorded by the window, the stage of the next round, and a track the table gets wrong.
#include "LadderEventsFixture.h"
#include "tables/TableManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

class SpaceTreasureProxyTest : public LadderEventsFixture {
protected:
    SpaceTreasureProxyTest() { space = Start<SpaceTreasureProxy>(); }

    SpaceTreasureVo& Record() { return user->GetUserData().spaceTreasureVo; }
    // One main level: started, then won or lost (a loss or a level left unwon breaks the streak).
    void Play(bool won) {
        space->Interrupt(true);
        if (won)
            space->UpdateWinStreak(1);
        else
            space->ResetWinStreak();
    }
    void Wins(int n) {
        for (int i = 0; i < n; ++i)
            Play(true);
    }

    SpaceTreasureProxy* space = nullptr;
};

TEST_F(SpaceTreasureProxyTest, PlatformsPastTheTrackCycleThroughItsLoop) {
    // Stage 2: rows 201..210, the loop from 206.
    ASSERT_EQ(space->GetStageId(), 2);
    EXPECT_EQ(space->GetCurStageTaskNum(), 10);
    EXPECT_EQ(space->GetStageLoopNum(), 5);
    std::vector<int32_t> rows;
    for (int32_t lv = 1; lv <= 17; ++lv)
        rows.push_back(space->GetTaskIdByLevelId(lv));
    EXPECT_EQ(rows, (std::vector<int32_t>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 206, 207, 208,
                                          209, 210, 206, 207}));
    EXPECT_EQ(space->GetRewardsByLevel(16), (ItemList{{1, 206}}));
}

TEST_F(SpaceTreasureProxyTest, AStreakReachesThePlatformItCannotPayFor) {
    // Costs 3, 5, 5 from platform 1.
    struct Case {
        int32_t shown, unshown, marker, reach, progress, need;
    };
    for (const Case c : {Case{0, 8, 1, 3, 0, 5}, Case{2, 5, 1, 2, 4, 5}, Case{0, 2, 1, 1, 2, 3},
                         Case{0, 7, -1, 2, 0, 5}, Case{3, 0, 0, 2, 0, 5}}) {
        SCOPED_TRACE(::testing::Message() << c.shown << " + " << c.unshown << ", marker " << c.marker);
        Record().lastWinStreak = c.shown;
        Record().winStreak = c.unshown;
        Record().mCurrentCachedWinStreak = c.marker;
        EXPECT_EQ(space->GetAchieveLevel(), c.reach);
        EXPECT_EQ(space->GetAccountWinStreak(), std::make_pair(c.progress, c.need));
    }
    EXPECT_EQ(space->GetNeedWinStreakToLevel(3), 8);
    EXPECT_EQ(space->GetNeedWinStreakToLevel(1), 0);
    EXPECT_EQ(space->GetAllRewards(1, 3), (ItemList{{1, 201}, {1, 202}}));
    EXPECT_EQ(space->GetAllRewards(2, 2), (ItemList{{1, 202}}));
}

TEST_F(SpaceTreasureProxyTest, WinsCountAndTheWindowRecordsTheClimb) {
    Wins(4);
    EXPECT_EQ(space->GetRealWinStreak(), 4);
    EXPECT_EQ(space->GetCurrentCachedWinStreak(), 1);
    EXPECT_EQ(space->GetAchieveLevel(), 2);
    EXPECT_TRUE(space->NeedWarningWhenExitGame());
    space->Collect(2);
    EXPECT_TRUE(space->GetCollected());
    EXPECT_EQ(space->RewardMultiple(), 2);
    space->FetchLastCollected();
    EXPECT_FALSE(space->GetCollected());
    // The window climbs to platform 2 with one win left inside it.
    space->UpdateVoInfo(2, 1, 0);
    const SpaceTreasureVo saved = Saved().spaceTreasureVo;
    EXPECT_EQ(saved.levelId, 2);
    EXPECT_EQ(saved.lastWinStreak, 1);
    EXPECT_EQ(saved.winStreak, 0);
    EXPECT_EQ(saved.mCurrentCachedWinStreak, 0);
    Wins(1);
    EXPECT_EQ(space->GetAccountWinStreak(), std::make_pair(2, 5));
    // A level started and not yet won counts as broken for the icon, and is saved so.
    space->Interrupt(true);
    EXPECT_EQ(Saved().spaceTreasureVo.mCurrentCachedWinStreak, -1);
    EXPECT_EQ(space->GetAccountWinStreak(), std::make_pair(0, 5));
    EXPECT_EQ(space->GetRealWinStreak(), 2);
}

TEST_F(SpaceTreasureProxyTest, ABreakDropsTheShownProgressSoALaterWinStartsFromNothing) {
    Wins(2);
    space->UpdateVoInfo(1, 2, 0); // the window showed two wins towards platform 1 (cost 3)
    Play(false);
    EXPECT_EQ(space->GetLastWinStreak(), 0);
    EXPECT_EQ(space->GetDropWinStreak(), 2);
    EXPECT_EQ(space->GetRealWinStreak(), 0);
    EXPECT_FALSE(space->NeedWarningWhenExitGame());
    // Quitting during the next level, or leaving it unwon, keeps the drop still to show.
    Play(false);
    EXPECT_EQ(Saved().spaceTreasureVo.dropWinStreak, 2);
    // A win before the window has played the drop: one win, not three, and no platform passed.
    Wins(1);
    EXPECT_EQ(space->GetAchieveLevel(), 1);
    EXPECT_EQ(space->GetAccountWinStreak(), std::make_pair(1, 3));
    const SpaceTreasureVo saved = Saved().spaceTreasureVo;
    EXPECT_EQ(saved.lastWinStreak, 0);
    EXPECT_EQ(saved.winStreak, 1);
    // The window played it.
    space->UpdateVoInfo(1, 0, 1);
    EXPECT_EQ(space->GetDropWinStreak(), 0);
}

TEST_F(SpaceTreasureProxyTest, OutsideARoundTheLevelsChangeNothing) {
    Wins(2);
    Record().endAt = NOW - 1;
    space->Tick();
    ASSERT_EQ(space->State(), ActivityState::Closed);
    const SpaceTreasureVo before = Saved().spaceTreasureVo;
    Play(true);
    Play(false);
    space->Collect(2);
    const SpaceTreasureVo after = Saved().spaceTreasureVo;
    EXPECT_EQ(after.winStreak, before.winStreak);
    EXPECT_EQ(after.mCurrentCachedWinStreak, before.mCurrentCachedWinStreak);
    EXPECT_EQ(Record().winStreak, 2);
    EXPECT_FALSE(space->GetCollected());
}

TEST_F(SpaceTreasureProxyTest, TheNextRoundsStageFollowsHowFarTheLastClimbed) {
    struct Case {
        int32_t stage, levelId, next;
    };
    // Stage 2's par rows are 203 and 207; stage 1's 101 and 103; stage 3's 301 and 302.
    for (const Case c : {Case{2, 3, 1}, Case{2, 1, 1}, Case{2, 4, 2}, Case{2, 7, 2}, Case{2, 8, 3},
                         Case{2, 12, 2}, Case{1, 1, 1}, Case{3, 3, 3}, Case{1, 2, 1}}) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.stage << ", platform " << c.levelId);
        Record().stageId = c.stage;
        Record().levelId = c.levelId;
        Record().winStreak = 4;
        EndRound(Record());
        space->Tick();
        ASSERT_TRUE(space->IsRunning());
        EXPECT_EQ(space->GetStageId(), c.next);
        EXPECT_EQ(space->GetLevelId(), 1);
        EXPECT_EQ(space->GetWinStreak(), 0);
    }
    EXPECT_EQ(Saved().spaceTreasureVo.isInit, 10);
}

TEST_F(SpaceTreasureProxyTest, TheFirstRoundKeepsItsStage) {
    EXPECT_EQ(Record().isInit, 1);
    EXPECT_EQ(space->GetStageId(), 2);
    EXPECT_EQ(SpaceTreasureProxy::GetRangeDifficultyByStage(2), std::make_pair(203, 207));
    std::vector<int32_t> boxes;
    for (int32_t lv = 1; lv <= 5; ++lv)
        boxes.push_back(SpaceTreasureProxy::GetRewardBoxIconIdx(lv));
    EXPECT_EQ(boxes, (std::vector<int32_t>{2, 4, 7, 1, 2}));
}

TEST_F(SpaceTreasureProxyTest, ATrackWithoutLoopOrWithAFreePlatformIsReportedAndTheWalkEnds) {
    nlohmann::json tables = EventTables();
    for (auto& row : tables["space_treasure"]) {
        if (row["Id"] == 206) row["LoopTag"] = 0;
        if (row["Id"] == 102) row["WinStreak"] = 0;
    }
    tables["space_treasure"].push_back({{"Id", 305}, {"WinStreak", 2}});
    LoadTables(tables);
    EXPECT_EQ(SpaceTreasureProxy::CheckTracks(),
              (std::vector<std::string>{
                  "row 102 costs 0 wins; a platform must cost at least 1",
                  "stage 2 has 0 rows with LoopTag 1; it needs exactly one",
                  "stage 3 has no row 304: its rows must run from 301 without gaps",
              }));
    space = Start<SpaceTreasureProxy>();
    // Past stage 2's ten rows there is no platform: a streak of any length ends the walk there.
    Record().winStreak = 1000;
    EXPECT_EQ(space->GetTaskIdByLevelId(11), 0);
    EXPECT_EQ(space->GetAchieveLevel(), 11);
    // Stage 1's free platform 2 ends the walk too.
    Record().stageId = 1;
    EXPECT_EQ(space->GetAchieveLevel(), 2);
}

TEST_F(SpaceTreasureProxyTest, NoRoundStartsBeforeTheStartTimeOrWithAnUnreadableOne) {
    for (const char* start : {"2026-07-01 00:00:00", "next tuesday"}) {
        SCOPED_TRACE(start);
        nlohmann::json tables = EventTables();
        for (auto& row : tables["activity"])
            if (row["Id"] == 20) row["StartTime"] = start;
        LoadTables(tables);
        EndRound(Record());
        space = Start<SpaceTreasureProxy>();
        EXPECT_EQ(space->State(), ActivityState::Closed);
    }
    nlohmann::json tables = EventTables();
    for (auto& row : tables["activity"])
        if (row["Id"] == 20) row["StartTime"] = "2026-06-01 00:00:00";
    LoadTables(tables);
    space = Start<SpaceTreasureProxy>();
    EXPECT_TRUE(space->IsRunning());
}

} // namespace
