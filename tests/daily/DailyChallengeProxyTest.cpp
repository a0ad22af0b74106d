// The daily challenge model: the chosen day's records, the month range, the free level, the avatar
// frames and the reward boxes, on the manual clock.
#include "DailyChallengeFixture.h"
#include "engine/save/SaveFile.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Gives the model tests their own suite name. GoogleTest builds a new fixture for each test, so
// the records start empty.
class DailyChallengeProxyTest : public DailyChallengeFixture {};

} // namespace

TEST_F(DailyChallengeProxyTest, TheChosenDayNamesItsLevelAndReadsAsANumber) {
    Choose(2025, 6, 7);
    EXPECT_EQ(daily->GetLevelData(), 20250607);
    // The level id is the id of the day's table row. June fills rows 1 to 30, so June 7th is 7 and
    // July 1st is 31.
    EXPECT_EQ(daily->GetLevelID(), 7);
    Choose(2025, 7, 1);
    EXPECT_EQ(daily->GetLevelID(), 31);
    // A day the table does not hold plays level 1.
    Choose(2024, 1, 1);
    EXPECT_EQ(daily->GetLevelID(), 1);
}

TEST_F(DailyChallengeProxyTest, ReviveLimitFollowsTheDaysFeatureCodes) {
    Choose(2025, 6, 6);
    EXPECT_TRUE(daily->HaveReviveLimit());
    // Day 9 has a feature code too, but not code 10, so having some code is not enough for the
    // limit.
    Choose(2025, 6, 9);
    EXPECT_FALSE(daily->HaveReviveLimit());
    EXPECT_EQ(daily->GetLevelTypeShow(), (std::vector<int32_t>{9}));
}

TEST_F(DailyChallengeProxyTest, WithoutRecordsNothingIsFinishedAndTodaysLevelIsFree) {
    SetLocal(2025, 8, 10);
    EXPECT_EQ(daily->GetMonthFinish(2025, 8), 0);
    EXPECT_FALSE(daily->IsMonthFinish(2025, 8));
    // A null flag means that the box of this threshold is unclaimed.
    for (int threshold : {7, 14, 21, 31})
        EXPECT_EQ(daily->GetRewardFlag(2025, 8, threshold), nullptr);
    EXPECT_TRUE(daily->IsHaveFreeLevel());
    EXPECT_EQ(daily->GetDueBox(2025, 8), 0);
}

TEST_F(DailyChallengeProxyTest, ALostStartUsesTheFreeTryAndARestartKeepsOneRecordWithRevivesReset) {
    SetLocal(2025, 8, 10);
    Choose(2025, 8, 10);
    daily->OnLevelStart();
    EXPECT_TRUE(daily->startLevel);
    // Counts one revive, so that the reset by the second start below has something to clear.
    daily->SetLevelReviveNum(daily->GetLevelReviveNum() + 1);
    EXPECT_EQ(daily->GetLevelReviveNum(), 1);
    // The start alone uses up the free try, though the day is not won.
    EXPECT_FALSE(daily->IsHaveFreeLevel());
    const ChallengeDayInfo* info = daily->GetChallengeDayInfo(2025, 8, 10);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->bFinish);

    daily->OnLevelStart();
    // A second record for the same day would count twice in the month's sums.
    EXPECT_EQ(daily->WeeklyVo()->challengeDayInfos.size(), 1u);
    EXPECT_EQ(daily->GetLevelReviveNum(), 0);
}

TEST_F(DailyChallengeProxyTest, WinningTwiceKeepsOneFinishedRecordAndRaisesTheFlagAgain) {
    Choose(2025, 8, 3);
    daily->OnLevelCompleted();
    // Lowered by hand, so that the check below sees the second win raise it and not a leftover
    // from the first.
    daily->finishLevel = false;
    daily->OnLevelCompleted();
    EXPECT_TRUE(daily->finishLevel);
    ASSERT_EQ(daily->WeeklyVo()->challengeDayInfos.size(), 1u);
    EXPECT_TRUE(daily->WeeklyVo()->challengeDayInfos[0].bFinish);
    EXPECT_EQ(daily->GetMonthFinish(2025, 8), 1);
}

TEST_F(DailyChallengeProxyTest, RecordsAreSavedWithThePlayerRecord) {
    Choose(2025, 9, 30);
    daily->OnLevelCompleted();
    Claim(2025, 9, 7);
    user->SaveUserData2Local();
    // The save is flushed before the player is started again, so the restart reads what was
    // written.
    engine::SaveFile::Flush();
    // The proxy is not built again. The old daily pointer must find the reloaded records.
    StartUser();
    EXPECT_TRUE(daily->IsDayFinish(2025, 9, 30));
    EXPECT_NE(daily->GetRewardFlag(2025, 9, 7), nullptr);
}

TEST_F(DailyChallengeProxyTest, MonthRangeStartsFromJuneTwentyTwentyFive) {
    struct Case {
        // June 2025 is inside the range whatever the table holds: a table from 202508 still gives
        // the minimum 202506, and one that ends in 202504 gives the maximum 202506.
        int32_t first, last, min, max;
    } cases[] = {
        {202508, 202509, 202506, 202509}, {202503, 202504, 202503, 202506}, {202506, 202701, 202506, 202701}};
    for (const Case& c : cases) {
        LoadCalendar(CalendarRows(c.first, c.last));
        EXPECT_EQ(daily->GetMinYearMonth(), c.min) << c.first;
        EXPECT_EQ(daily->GetMaxYearMonth(), c.max) << c.first;
    }
    // With no rows, both ends fall back to June 2025.
    LoadCalendar(nlohmann::json::array());
    EXPECT_EQ(daily->GetMinYearMonth(), 202506);
    EXPECT_EQ(daily->GetMaxYearMonth(), 202506);
}

TEST_F(DailyChallengeProxyTest, AvatarFramesCountTheMonthsReachedSoFar) {
    struct Case {
        // Three frames are open before June 2025, and each table month reached adds one: August
        // gives 3 + 3 = 6. The table ends in December, so March 2026 stays at 3 + 7 = 10.
        int y, m, frames;
    } cases[] = {{2025, 8, 6}, {2025, 5, 3}, {2026, 3, 10}, {2025, 6, 4}, {2025, 12, 10}};
    for (const Case& c : cases) {
        SetLocal(c.y, c.m, 15);
        EXPECT_EQ(daily->GetMonthAvatarFrameOpenNum(), c.frames) << c.y << "-" << c.m;
    }
}

TEST_F(DailyChallengeProxyTest, FreeLevelLooksAtTheClampedDayOutsideTheTable) {
    // After the last month: the last day of December 2025.
    SetLocal(2026, 3, 2);
    // The clock says March 2026, but the day looked up is December 31st 2025. Starting that day is
    // what uses up the free level.
    EXPECT_TRUE(daily->IsHaveFreeLevel());
    Choose(2025, 12, 31);
    daily->OnLevelStart();
    EXPECT_FALSE(daily->IsHaveFreeLevel());
    // Before the first month: June 1st 2025.
    SetLocal(2025, 5, 20);
    EXPECT_TRUE(daily->IsHaveFreeLevel());
    Choose(2025, 6, 1);
    daily->OnLevelStart();
    // The December record made above does not count here, since the clamp now leads to another
    // day.
    EXPECT_FALSE(daily->IsHaveFreeLevel());
}

TEST_F(DailyChallengeProxyTest, TheFreeLevelTurnsAtLocalMidnight) {
    SetLocal(2025, 8, 10, 23, 59, 59);
    Choose(2025, 8, 10);
    daily->OnLevelStart();
    EXPECT_FALSE(daily->IsHaveFreeLevel());
    // One second moves the clock from August 10th to the 11th, which has no record yet.
    clock->AdvanceSeconds(1);
    EXPECT_TRUE(daily->IsHaveFreeLevel());
}

TEST_F(DailyChallengeProxyTest, LockedFeatureHasNoFreeLevel) {
    nlohmann::json tables = Tables(202506, 202512);
    // The date and the empty records would give a free level with the usual tables. The unlock row
    // is the one difference, as the new player has not reached its value.
    tables["unlock"] = {{{"Id", "daily_challenge"}, {"UnlockType", 1}, {"UnlockValue", 20}}};
    LoadTables(tables);
    SetLocal(2025, 8, 10);
    EXPECT_FALSE(daily->IsHaveFreeLevel());
}

TEST_F(DailyChallengeProxyTest, BoxesFallDueInOrderAndTheMonthBoxLast) {
    // The result is a box number from 1 to 4, or 0 when nothing is due. Boxes 1 to 3 need 7, 14
    // and 21 days, and box 4 needs the whole month. The lowest unclaimed box goes first, so 30
    // days with 7 claimed give 2. With 29 days and three claims nothing is due.
    struct Case {
        int finished;
        std::vector<int> claimed;
        int due;
    } cases[] = {
        {6, {}, 0},
        {7, {}, 1},
        {14, {}, 1},
        {14, {7}, 2},
        {21, {7}, 2},
        {21, {7, 14}, 3},
        {30, {7}, 2},
        {30, {7, 14, 21}, 4},
        {30, {}, 1},
        {29, {7, 14, 21}, 0},
        {30, {7, 14, 21, 30}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so records and claims of the case before must go first.
        daily->WeeklyVo()->challengeDayInfos.clear();
        daily->WeeklyVo()->challengeRewardInfos.clear();
        Finish(2025, 9, 1, c.finished); // September: 30 days
        // The month box is claimed under the month's length, 30 for September, not under a fixed
        // 31.
        for (int threshold : c.claimed)
            Claim(2025, 9, threshold);
        EXPECT_EQ(daily->GetDueBox(2025, 9), c.due)
            << c.finished << " days, " << c.claimed.size() << " claimed";
    }
    EXPECT_TRUE(daily->IsMonthFinish(2025, 9));
}

TEST_F(DailyChallengeProxyTest, FrameRewardsTakeTheMonthsRowEachItemOnce) {
    EXPECT_EQ(DailyChallengeProxy::GetFrameRewards(2025, 6), (ItemList{{2, 1}, {30002, 1}}));
    // The items keep the order of the row 202509,5,2,3, and the leading month is not taken for an
    // item.
    EXPECT_EQ(DailyChallengeProxy::GetFrameRewards(2025, 9), (ItemList{{5, 1}, {2, 1}, {3, 1}}));
    // Rows with fewer than three numbers are ignored.
    EXPECT_TRUE(DailyChallengeProxy::GetFrameRewards(2025, 7).empty());
    EXPECT_TRUE(DailyChallengeProxy::GetFrameRewards(2025, 8).empty());
    EXPECT_EQ(DailyChallengeProxy::GetBoxRewards(3), (ItemList{{1, 300}, {4, 1}}));
    EXPECT_EQ(DailyChallengeProxy::BoxRewardTag(4), "daily_challenge_OnLevelCompleted_reward4");
}

TEST_F(DailyChallengeProxyTest, ABrokenRewardTextGivesNothingInsteadOfFailing) {
    nlohmann::json tables = Tables(202506, 202512);
    // The text breaks off in the middle of the JSON. Only box 2 loses its rewards, and box 1 is
    // still read.
    tables["globalconfig"][0]["ChallengeReward2"] = "[[1,";
    LoadTables(tables);
    EXPECT_TRUE(DailyChallengeProxy::GetBoxRewards(2).empty());
    EXPECT_EQ(DailyChallengeProxy::GetBoxRewards(1), (ItemList{{1, 100}, {2, 1}}));
}

TEST_F(DailyChallengeProxyTest, FinishMonthWinsTheFirstDaysOfTheChosenMonth) {
    // Day 0 is no real day. FinishMonth uses the chosen year and month and leaves the day at the
    // last one it won.
    Choose(2025, 11, 0);
    daily->FinishMonth(30);
    EXPECT_TRUE(daily->IsMonthFinish(2025, 11));
    EXPECT_EQ(daily->day, 30);
    EXPECT_TRUE(daily->finishLevel);
    EXPECT_EQ(daily->GetMonthFinishNum(), 1);
}
