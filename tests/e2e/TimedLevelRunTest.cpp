// The first main level after the winning streak unlocks (level 16, a timed level with an ambulance),
// played headless as a new player who jumps to it: the streak's announcement opens over the level, and
// the level's clock waits for it and for the ambulance guide it held back.
#include "e2e/MerrowinRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;

namespace {

constexpr const char* CLOSE_ANNOUNCEMENTS = "ui WinningStreakBonus/uiRoot/btnContinue\n"
                                            "ui GuideInfoView/uiRoot/top/btnGotIt\n";

// The level file's own seed, so the bot's winning picks below hold.
class TimedLevelRunTest : public MerrowinRunTest {
protected:
    RunResult Play(const std::string& taps, int frames) {
        const fs::path file = dir / "play.taps";
        std::ofstream(file) << taps;
        return Merrowin("--headless --now 1782302400 --data-dir '" + (dir / "data").string() +
                        "' --level 16 --frames " + std::to_string(frames) + " --taps '" + file.string() +
                        "'");
    }
};

} // namespace

TEST_F(TimedLevelRunTest, OnceTheAnnouncementAndTheGuideAreClosedTheClockRunsOutOnAnIdlePlayer) {
    // 2:40 on the clock; the announcement and the banner first. Were the clock stopped for good, the
    // run would end unfinished (4).
    const RunResult run = Play(CLOSE_ANNOUNCEMENTS, 20000);
    EXPECT_EQ(run.exitCode, 3) << run.err;
}

TEST_F(TimedLevelRunTest, ThePlayerWinsItWithTheFirstTapCounting) {
    std::string taps = CLOSE_ANNOUNCEMENTS;
    for (const int id : {1, 2, 3, 15, 5, 6, 8, 9, 10, 7, 11, 14, 13, 12, 4})
        taps += std::to_string(id) + "\n";
    const RunResult run = Play(taps, 20000);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}
