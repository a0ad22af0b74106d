// Plays shipped levels headless from the command line with a tap file, each line a press on the
// screen as a player's finger makes it.
#include "e2e/MerrowinRun.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::test;

namespace {

// An ambulance with one step left beside a car: the car's drive to a slot takes the ambulance's last step.
const char* AMBULANCE_LEVEL = R"({"cells": [
  {"category": 2, "x": 2, "y": 2, "angle": 90, "pathIndex": 1, "ambulance": true, "ambulanceParam": {"Step": 1}},
  {"category": 1, "x": 8, "y": 2, "angle": 90, "pathIndex": 2}]})";

class LevelPlayRunTest : public MerrowinRunTest {
protected:
    // A copy of the built asset tree whose main level `level` is the given plain level JSON.
    std::string AssetsWithLevel(int level, const std::string& json) {
        const fs::path assets = dir / "assets";
        fs::copy(MERROWIN_ASSET_DIR, assets, fs::copy_options::recursive);
        const fs::path plain = dir / "level.json";
        std::ofstream(plain) << json;
        const std::string command =
            "'" MERROWIN_APP_DIR "/merrowin-content' level encode '" + plain.string() + "' -o '" +
            (assets / "Assets/Game/GameRes/Texts/LevelConfigs" / (std::to_string(level) + ".json")).string() +
            "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot encode the level";
        return "--assets '" + assets.string() + "'";
    }
    RunResult Play(int level, const std::string& taps, const std::string& extra = "") {
        const fs::path file = dir / "play.taps";
        std::ofstream(file) << taps;
        return Merrowin("--headless --trace --now 1782302400 --seed 7 --data-dir '" +
                        (dir / "data").string() + "' --level " + std::to_string(level) + " --taps '" +
                        file.string() + "' " + extra);
    }
    static int Count(const RunResult& run, const std::string& name) {
        const auto lines = Lines(run.err);
        return static_cast<int>(std::count(lines.begin(), lines.end(), name));
    }
};

// Level 2's cars, in an order that wins with seed 7.
const char* LEVEL_2_WIN = "1\n2\n3\n4\n5\n";

TEST_F(LevelPlayRunTest, TheRightTapsWinTheLevelAndExitWithZero) {
    const RunResult run = Play(2, std::string("# level 2, a car at a time\n") + LEVEL_2_WIN);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run, "level_completed"), 1) << run.err;
    EXPECT_EQ(Count(run, "level_failed"), 0);
}

TEST_F(LevelPlayRunTest, AMoveThatTakesAnAmbulancesLastStepLosesAfterTheBanner) {
    // The ambulance's tutorial panel goes first, by its got-it button.
    const RunResult run =
        Play(3, "ui GuideInfoView/uiRoot/top/btnGotIt\n2\n", AssetsWithLevel(3, AMBULANCE_LEVEL));
    EXPECT_EQ(run.exitCode, 3) << run.err;
    const auto lines = Lines(run.err);
    const auto banner = std::find(lines.begin(), lines.end(), "show_lose_banner");
    const auto failed = std::find(lines.begin(), lines.end(), "level_failed");
    ASSERT_NE(banner, lines.end()) << run.err;
    ASSERT_NE(failed, lines.end()) << run.err;
    EXPECT_LT(banner, failed);
    EXPECT_EQ(Count(run, "level_completed"), 0);
}

// A new player's boot starts the level the player is on; --level must not start it once more, on
// the level the boot would start anyway as on another, with or without a tap file.
TEST_F(LevelPlayRunTest, ANewPlayersLevelStartsOnceAndTakesOneHeart) {
    struct Case {
        int level;
        const char* taps; // none: a plain run of 200 frames
    };
    for (const Case& run : {Case{1, nullptr}, Case{3, nullptr}, Case{2, LEVEL_2_WIN}}) {
        SCOPED_TRACE("level " + std::to_string(run.level) + (run.taps ? " with taps" : ""));
        fs::remove_all(dir / "data");
        const RunResult result =
            run.taps ? Play(run.level, run.taps)
                     : Merrowin("--headless --frames 200 --trace --now 1782302400 --seed 7 --data-dir '" +
                                (dir / "data").string() + "' --level " + std::to_string(run.level));
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(Count(result, "start_main_level"), 1) << result.err;
        // Analytics lines go to the log in the data folder.
        std::vector<std::string> starts;
        for (const std::string& line : Lines(ReadFile(dir / "data" / "merrowin.log")))
            if (line.find(" info: analytics StartNewGame ") != std::string::npos) starts.push_back(line);
        ASSERT_EQ(starts.size(), 1u) << result.err;
        EXPECT_NE(starts[0].find("\"level_id\":" + std::to_string(run.level) + ","), std::string::npos)
            << starts[0];
        // A new player's five hearts, one taken by the start.
        EXPECT_NE(starts[0].find("\"res_heart\":4"), std::string::npos) << starts[0];
    }
}

// A new player's first level as the tutorial leads it: a press where its hand points, three times.
TEST_F(LevelPlayRunTest, ANewPlayersFirstLevelIsWonByFollowingTheTutorialHand) {
    const RunResult run = Play(1, "guide\nguide\nguide\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 1500 ? run.err.size() - 1500 : 0);
    EXPECT_EQ(Count(run, "level_completed"), 1);
    EXPECT_EQ(Count(run, "level.1.guide.start"), 1);
}

TEST_F(LevelPlayRunTest, AGuideLineWithNoHandFailsAfterItsWait) {
    const RunResult run = Play(9, "guide\n");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("tap file line 1: guide: no tutorial hand shows (waited 600 frames"),
              std::string::npos)
        << run.err;
}

// With the pause window open over the board, a finger on a car meets the window: the run names the
// line, the point and what covers it.
TEST_F(LevelPlayRunTest, APressOnACoveredVehicleFailsNamingWhatCoversIt) {
    const RunResult run = Play(2, "ui GameViewPorvantaUI/uiRoot/top/btnSettings\n1\n");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("tap file line 2: vehicle 1 at ("), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("): covered by UIManager/UICamera/PopUp/PauseViewUI(Clone)/"), std::string::npos)
        << run.err;
    EXPECT_EQ(Count(run, "level_completed"), 0);
}

TEST_F(LevelPlayRunTest, TooFewTapsLeaveTheLevelUnfinished) {
    const RunResult run = Play(2, "1\n", "--frames 900");
    EXPECT_EQ(run.exitCode, 4) << run.err;
    EXPECT_NE(run.err.find("did not end"), std::string::npos) << run.err;
}

TEST_F(LevelPlayRunTest, ATapOnAVehicleNotOnTheBoardIsAClearError) {
    const RunResult run = Play(2, "1\n77\n");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("line 2: no vehicle 77 on the board"), std::string::npos) << run.err;
}

TEST_F(LevelPlayRunTest, ABadTapFileStopsBeforeTheGameStarts) {
    const RunResult run = Play(2, "1\nbus\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(":2: 'bus' is not a vehicle id"), std::string::npos) << run.err;
    EXPECT_EQ(Count(run, "start.up"), 0) << run.err;
}

TEST_F(LevelPlayRunTest, ABoosterWordPressesItsButtonOnTheBoosterBar) {
    // Level 15 is past every booster's introduction: the extra slot comes from the new player's stock,
    // once the level's tutorial panel is done with.
    const std::string panel = "ui GuideInfoView/uiRoot/top/btnGotIt\n";
    const RunResult plain = Play(15, panel, "--frames 900");
    fs::remove_all(dir / "data"); // the same new player again
    const RunResult expanded = Play(15, panel + "expansion\n", "--frames 900");
    EXPECT_EQ(expanded.exitCode, 4) << expanded.err;
    // The extra slot is paid and announced (the item, and the use), with the button's click and the
    // booster's own sound.
    EXPECT_GE(Count(expanded, "update.item.info"), Count(plain, "update.item.info") + 2) << expanded.err;
    EXPECT_EQ(Count(expanded, "play.sound"), Count(plain, "play.sound") + 2) << expanded.err;
}

TEST_F(LevelPlayRunTest, ABoosterWordFailsWithItsLineWhenNoButtonTakesThePress) {
    struct Case {
        int level;
        std::string taps;
        std::string why;
    };
    const std::string SLOT = "UIManager/UICamera/GameUI/GameViewPorvantaUI(Clone)/uiRoot/bottom/"
                             "node_items_parent/item3Plugin/btnUse";
    for (const Case& c : {
             // The extra slot is still locked on level 2: the booster bar offers no button.
             Case{2, "1\nexpansion\n", "tap file line 2: expansion: " + SLOT + ": not shown"},
             // The winning streak's announcement opens over level 17's booster bar.
             Case{17, "expansion\n",
                  "tap file line 1: expansion: " + SLOT +
                      ": covered by UIManager/UICamera/PopUp/WinningStreakBonus"},
         }) {
        fs::remove_all(dir / "data");
        const RunResult run = Play(c.level, c.taps);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << run.err;
    }
}

} // namespace
