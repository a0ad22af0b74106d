#include "services/GameLogManager.h"

#include "engine/Log.h"
#include "shell/PlayerFixture.h"

namespace merrowin::test {
namespace {

using GameLogManagerTest = PlayerFixture;

TEST_F(GameLogManagerTest, SessionStartGoesOutOncePerLocalDay) {
    {
        engine::ScopedLogCapture capture;
        EXPECT_EQ(StartUser().LastAttributionLogTime(), NOW);
        EXPECT_TRUE(capture.Contains("analytics SessionStart"));
    }
    {
        engine::ScopedLogCapture capture;
        clock->AdvanceSeconds(3600);
        StartUser();
        EXPECT_FALSE(capture.Contains("SessionStart"));
    }
    engine::ScopedLogCapture capture;
    clock->AdvanceSeconds(10 * 3600); // 01:00 local, the next day
    EXPECT_EQ(StartUser().LastAttributionLogTime(), NOW + 11 * 3600);
    EXPECT_TRUE(capture.Contains("analytics SessionStart"));
}

TEST_F(GameLogManagerTest, FirstWeekMilestones) {
    nlohmann::json tables = BaseTables();
    tables["log_param"] = nlohmann::json::array({{{"EventName", "CPE_7d_levelspendtime_2000"}}});
    LoadTables(tables);
    UserProxy& user = StartUser();
    engine::ScopedLogCapture capture;
    user.SetLevelStartTimes(39);
    user.SetLevelStartTimes(40);
    user.AddTotalPlayingSeconds(1990);
    user.AddTotalPlayingSeconds(20);   // crosses 2000, which the table lists
    user.AddTotalPlayingSeconds(1000); // crosses 3000, which it does not
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains("analytics CPE_7d_StartTimes_40_20p"));
    EXPECT_TRUE(capture.Contains("analytics CPE_7d_levelspendtime_2000"));

    clock->AdvanceSeconds(8 * 86400);
    user.SetLevelStartTimes(55);
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(user.LevelStartTimes(), 55);
}

} // namespace
} // namespace merrowin::test
