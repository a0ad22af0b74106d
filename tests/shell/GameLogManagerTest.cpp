#include "services/GameLogManager.h"

#include "engine/Log.h"
#include "shell/PlayerFixture.h"

namespace merrowin::test {
namespace {

using GameLogManagerTest = PlayerFixture;

// The session wrapper has no service behind it: only the daily stamp shows.
TEST_F(GameLogManagerTest, SessionStartIsStampedOncePerLocalDay) {
    clock->SetUtcNowMilliseconds((NOW + 9 * 3600 + 50 * 60) * 1000); // 23:50 local
    const int64_t first = NOW + 9 * 3600 + 50 * 60;
    EXPECT_EQ(StartUser().LastAttributionLogTime(), first);
    clock->AdvanceSeconds(5 * 60); // 23:55, the same day
    EXPECT_EQ(StartUser().LastAttributionLogTime(), first);
    clock->AdvanceSeconds(15 * 60); // 00:10, the next day
    EXPECT_EQ(StartUser().LastAttributionLogTime(), first + 20 * 60);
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
