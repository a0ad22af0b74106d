#include "e2e/MerrowinRun.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;

TEST_F(MerrowinRunTest, AHeadlessTracedRunBootsToStartUpAndExitsCleanly) {
    const auto data = dir / "data";
    const RunResult run = Merrowin("--headless --frames 10 --trace --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.err);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start.up"), 1) << run.err;
    EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(MerrowinRunTest, WithoutAWindowItSaysSoAndRunsHeadless) {
    // No display and no video driver SDL knows: a window cannot open (or none is built).
    const RunResult run = Merrowin("--frames 2 --data-dir '" + (dir / "data").string() + "'",
                                   "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("running headless"), std::string::npos) << run.err;
}

TEST_F(MerrowinRunTest, BadArgumentsExitWithCode2AndSayWhy) {
    const RunResult run = Merrowin("--frames ten");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("'ten'"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(MerrowinRunTest, HelpListsTheOptionsOnStdout) {
    const RunResult run = Merrowin("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--screenshot", "--data-dir", "--assets", "--trace"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}
