/*
 * Starts the built game as a separate process with different options and judges it by its exit
 * status, its stdout and stderr, and what it leaves in its data folder. The fixture's run helper
 * builds the shell command and captures both streams. With --trace the game's notifications appear
 * as lines on stderr, so tests count them or check their order. Tests that start the game twice on
 * one data folder depend on what the first run saved there. The last test also runs the bot on
 * level files it has encoded itself.
 */
#include "e2e/MerrowinRun.h"

#include "level/LevelCodec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;

TEST_F(MerrowinRunTest, AHeadlessTracedRunBootsToStartUpAndExitsCleanly) {
    const auto data = dir / "data";
    const RunResult run = Merrowin("--headless --frames 10 --trace --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.err);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start.up"), 1) << run.err;
    // The test creates no folder itself, so the run has to make the one named by --data-dir.
    EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(MerrowinRunTest, ACleanStartLogsNoError) {
    const RunResult run = Merrowin("--headless --frames 120 --data-dir '" + (dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A looser check than an empty stderr: warnings may appear here, but a line at error level may
    // not.
    for (const std::string& line : Lines(run.err))
        EXPECT_FALSE(line.starts_with("error: ")) << line;
}

TEST_F(MerrowinRunTest, ACleanStartPrintsNothingAndTheDataFolderHoldsTheLog) {
    const auto data = dir / "data";
    const RunResult run = Merrowin("--headless --frames 600 --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    // The log is read before the second run below, because that run moves it aside to
    // merrowin.log.1. The comparison there is of the whole text, so the old log must be kept
    // unchanged.
    const std::string log = ReadFile(data / "merrowin.log");
    EXPECT_NE(log.find("info: analytics FirstGameSceneOpen"), std::string::npos) << log;

    // The next run starts a fresh log and keeps this one beside it.
    ASSERT_EQ(Merrowin("--headless --frames 10 --data-dir '" + data.string() + "'").exitCode, 0);
    EXPECT_EQ(ReadFile(data / "merrowin.log.1"), log);
}

TEST_F(MerrowinRunTest, VerboseShowsTheRoutineLinesToo) {
    const RunResult run =
        Merrowin("--headless --frames 600 --verbose --data-dir '" + (dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("analytics FirstGameSceneOpen"), std::string::npos) << run.err;
}

// --headless is left out on purpose, since the fallback is what is tested. --frames 2 ends the run
// once it has fallen back.
TEST_F(MerrowinRunTest, WithoutAWindowItSaysSoAndRunsHeadless) {
    // No display and no video driver SDL knows: a window cannot open (or none is built).
    const RunResult run = Merrowin("--frames 2 --data-dir '" + (dir / "data").string() + "'",
                                   "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("running headless"), std::string::npos) << run.err;
}

TEST_F(MerrowinRunTest, BadArgumentsExitWithCode2AndSayWhy) {
    // A value that is not a number must be refused as a usage error, with status 2 rather than the
    // 1 of a failed start, and the message quotes the value.
    const RunResult run = Merrowin("--frames ten");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("'ten'"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(MerrowinRunTest, HelpListsTheOptionsOnStdout) {
    const RunResult run = Merrowin("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--screenshot", "--data-dir", "--assets", "--trace",
                               "--now", "--seed", "--level", "--taps"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST_F(MerrowinRunTest, AFirstRunStartsLevelOneAndTheNextOpensTheHomeScreen) {
    const auto data = dir / "data";
    const std::string args =
        "--headless --frames 200 --trace --now 1782302400 --seed 7 --data-dir '" + data.string() + "'";
    const RunResult first = Merrowin(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto lines = Lines(first.err);
    std::vector<std::string> chain;
    // Keeping the three names in the order they came checks order and count at once: a second
    // start_main_level would make the chain four long and fail the comparison.
    for (const std::string& line : lines)
        if (line == "start.up" || line == "init.proxies" || line == "start_main_level") chain.push_back(line);
    EXPECT_EQ(chain, (std::vector<std::string>{"start.up", "init.proxies", "start_main_level"})) << first.err;

    // The same arguments on the same data folder: the first run's save is the one thing that makes
    // this start differ.
    const RunResult second = Merrowin(args);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const auto again = Lines(second.err);
    EXPECT_EQ(std::count(again.begin(), again.end(), "start_main_level"), 0) << second.err;
    EXPECT_EQ(std::count(again.begin(), again.end(), "init.proxies"), 1) << second.err;
    // The main scene ran: its one-second tick tells the windows.
    EXPECT_GE(std::count(again.begin(), again.end(), "one.second.interval"), 1) << second.err;
}

TEST_F(MerrowinRunTest, APinnedRunRepeatsItsNotifications) {
    std::vector<std::string> traces;
    // Two folders, so that both runs begin as a new player. In a shared one the second run would
    // find a save and open the home screen instead, and the traces would differ.
    for (const char* name : {"one", "two"}) {
        const RunResult run =
            Merrowin("--headless --frames 300 --trace --now 1782302400 --seed 3 --data-dir '" +
                     (dir / name).string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        traces.push_back(run.err);
    }
    EXPECT_EQ(traces[0], traces[1]);
}

TEST_F(MerrowinRunTest, AnAssetTreeWithoutTheTableFileStopsTheStartUpWithTheReason) {
    const auto assets = dir / "assets";
    // The folder exists but is empty, so the start has to fail on the missing table file and not
    // on a bad path.
    fs::create_directories(assets);
    const RunResult run = Merrowin("--headless --frames 100 --assets '" + assets.string() + "' --data-dir '" +
                                   (dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no asset tree at"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("MerrowinTable.bytes"), std::string::npos) << run.err;
    // It says which command builds the tree.
    EXPECT_NE(run.err.find("--target merrowin_assets"), std::string::npos) << run.err;
}

// Hostile files as level 1 of the built asset tree: a new player's start (the game's first level) and
// the bot's play of it both stop with an error naming the file, and a headless game run fails.
TEST_F(MerrowinRunTest, AHostileFirstLevelStopsTheGameAndTheBotWithTheFileNamed) {
    const auto assets = dir / "assets";
    fs::copy(MERROWIN_ASSET_DIR, assets, fs::copy_options::recursive);
    // The value of x is 100000 arrays inside one another, far past the limit of 32. A parser that
    // recurses without a limit could run out of stack on it.
    const std::string deep =
        R"({"cells":[{"category":1,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}]}";
    // Valid, shallow JSON that is refused for its size alone: 5 << 20 is 5242880 spaces, already
    // above the 4194304 bytes allowed.
    const std::string bomb = R"({"cells":[{"category":1}],"pad":")" + std::string(5 << 20, ' ') + "\"}";
    // Small and flat, about 220 KB and three levels deep, so neither of the other two limits is
    // met and the number of objects is what stops it.
    const std::string many = [] {
        std::string json = R"({"cells":[)";
        for (int n = 0; n < 10000; ++n)
            json += (n ? "," : "") + std::string(R"({"category":1,"x":)") + std::to_string(n % 64) + "}";
        return json + "]}";
    }();
    const struct {
        // A reference to one of the strings above, which must outlive the table.
        const std::string& json;
        const char* message;
    } cases[] = {
        {deep, "arrays and objects nest deeper than 32 levels"},
        {bomb, "the level file decodes to more than 4194304 bytes"},
        {many, "10000 objects"},
    };
    const std::string file = "Assets/Game/GameRes/Texts/LevelConfigs/1.json";
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game reads it. Encoding with the level key lets the text get through decoding to the
        // checks under test.
        std::ofstream(assets / file, std::ios::binary | std::ios::trunc)
            << merrowin::LevelCodec::Encode(c.json, merrowin::LevelCodec::GetLevelKey());
        const fs::path data = dir / "data";
        // A save left by the case before could open the home screen, and level 1 would then not be
        // loaded at all.
        fs::remove_all(data);
        const RunResult game = Merrowin("--headless --frames 120 --assets '" + assets.string() +
                                        "' --data-dir '" + data.string() + "'");
        EXPECT_EQ(game.exitCode, 1) << game.err.substr(0, 2000);
        EXPECT_NE(game.err.find("merrowin: cannot start level 1 (type 0): " + file + ": " + c.message),
                  std::string::npos)
            << game.err.substr(0, 2000);

        const std::string bot = "'" MERROWIN_APP_DIR "/merrowin-bot' play --type Main --level 1 --assets '" +
                                assets.string() + "' >'" + (dir / "bot.out").string() + "' 2>'" +
                                (dir / "bot.err").string() + "' </dev/null";
        const int status = std::system(bot.c_str());
        // Any failing status will do for the bot; the message check below ties the failure to this
        // level file.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
        const std::string said = ReadAll(dir / "bot.out") + ReadAll(dir / "bot.err");
        EXPECT_NE(said.find(file + ": " + c.message), std::string::npos) << said.substr(0, 2000);
    }
}
