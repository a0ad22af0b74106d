// Plays shipped levels headless from the command line with a tap file, as a player would tap.
#include "e2e/MerrowinRun.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;

namespace {

class LevelPlayRunTest : public MerrowinRunTest {
protected:
    RunResult Play(int level, const std::string& taps, const std::string& extra = "") {
        const fs::path file = dir / "play.taps";
        std::ofstream(file) << taps;
        return Merrowin("--headless --trace --now 1782302400 --seed 7 --data-dir '" + (dir / "data").string() +
                        "' --level " + std::to_string(level) + " --taps '" + file.string() + "' " + extra);
    }
    static int Count(const RunResult& run, const std::string& name) {
        const auto lines = Lines(run.err);
        return static_cast<int>(std::count(lines.begin(), lines.end(), name));
    }
};

TEST_F(LevelPlayRunTest, TheRightTapsWinTheLevelAndExitWithZero) {
    const RunResult run = Play(1, "# level 1, a bus at a time\n1\n2\n3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run, "level_completed"), 1) << run.err;
    EXPECT_EQ(Count(run, "level_failed"), 0);
}

TEST_F(LevelPlayRunTest, FillingTheSlotsWithTheWrongVehiclesLosesAfterTheBanner) {
    const RunResult run = Play(LOSING_LEVEL, LOSING_TAPS);
    EXPECT_EQ(run.exitCode, 3) << run.err;
    const auto lines = Lines(run.err);
    const auto banner = std::find(lines.begin(), lines.end(), "show_lose_banner");
    const auto failed = std::find(lines.begin(), lines.end(), "level_failed");
    ASSERT_NE(banner, lines.end()) << run.err;
    ASSERT_NE(failed, lines.end()) << run.err;
    EXPECT_LT(banner, failed);
    EXPECT_EQ(Count(run, "level_completed"), 0);
}

TEST_F(LevelPlayRunTest, TooFewTapsLeaveTheLevelUnfinished) {
    const RunResult run = Play(1, "1\n", "--frames 900");
    EXPECT_EQ(run.exitCode, 4) << run.err;
    EXPECT_NE(run.err.find("did not end"), std::string::npos) << run.err;
}

TEST_F(LevelPlayRunTest, ATapOnAVehicleNotOnTheBoardIsAClearError) {
    const RunResult run = Play(1, "1\n77\n");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("line 2: no vehicle 77 on the board"), std::string::npos) << run.err;
}

TEST_F(LevelPlayRunTest, ABadTapFileStopsBeforeTheGameStarts) {
    const RunResult run = Play(1, "1\nbus\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(":2: 'bus' is not a vehicle id"), std::string::npos) << run.err;
    EXPECT_EQ(Count(run, "start.up"), 0) << run.err;
}

} // namespace
