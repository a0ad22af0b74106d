// A machine without a sound device: the game says so once, in its own words, and the sound library's
// own complaints go to the log file, not to the terminal.
#include "e2e/MerrowinRun.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::test;

TEST_F(MerrowinRunTest, WithoutASoundDeviceTheTerminalShowsOneLineOfOursAndTheLibrarysGoToTheLog) {
    // A card that no machine has: the sound library finds none, wherever the test runs.
    const RunResult run = Merrowin("--frames 3 --data-dir '" + (dir / "data").string() + "'",
                                   "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa AUDIODEV=hw:99");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.err);
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const std::string& line) { return line.find("no sound device") != std::string::npos; }),
              1)
        << run.err;
    EXPECT_EQ(run.err.find("ALSA lib"), std::string::npos) << run.err;
    EXPECT_NE(ReadAll(dir / "data" / "merrowin.log").find("sound library: "), std::string::npos);
}
