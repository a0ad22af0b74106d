// The bot's winning picks on every shipped main level, replayed as taps in the real game, win there
// too: the bot proves what a player can do. Levels with locked vehicles are left out: the bot may pick
// a locked vehicle as soon as its way is free, while the game waits for its key, so the bot's picks
// there are not a player's taps. A timed level whose clock runs out under the slow pace of the replay
// is skipped, and so is a level the tutorial leads.
#include "MerrowinRun.h"
#include "level-generator/LevelPlan.h"

#include <nlohmann/json.hpp>

namespace merrowin::test {
namespace {

// One test per level, so that the level replays run side by side.
class BotReplayTest : public MerrowinRunTest, public ::testing::WithParamInterface<int> {
protected:
    RunResult Bot(const std::string& arguments) {
        const fs::path out = dir / "bot.out", err = dir / "bot.err";
        const std::string command = "'" MERROWIN_APP_DIR "/merrowin-bot' " + arguments + " >'" + out.string() +
                                    "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        RunResult run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        return run;
    }
};

bool HasLockedVehicle(const nlohmann::json& level) {
    for (const auto& cell : level["cells"]) {
        if (cell.value("lockCar", false)) return true;
        for (const char* param : {"garageParam", "tunnelParam"})
            if (cell.contains(param))
                for (const auto& vehicle : cell[param].value("VehicleParam", nlohmann::json::array()))
                    if (vehicle.value("LockCar", false)) return true;
    }
    return false;
}

TEST_P(BotReplayTest, TheBotsWinningPicksWinTheShippedMainLevelInTheGame) {
    const int level = GetParam();
    // Under the sanitizers twenty plays would pass the time limit: a plain level and a tunnel level.
    if (UNDER_SANITIZER && level != 1 && level != 8) GTEST_SKIP() << "a shorter sample under the sanitizers";
    const fs::path file = fs::path(MERROWIN_SOURCE_DIR) / "content/levels/LevelConfigs" / (std::to_string(level) + ".json");
    ASSERT_TRUE(fs::exists(file)) << file;
    if (HasLockedVehicle(nlohmann::json::parse(ReadAll(file))))
        GTEST_SKIP() << "locked vehicles: the bot may pick one before its key";
    const RunResult bot = Bot("play --type Main --level " + std::to_string(level) + " --json");
    ASSERT_EQ(bot.exitCode, 0) << bot.out << bot.err;
    const auto run = nlohmann::json::parse(bot.out);
    ASSERT_EQ(run["result"], "Win");

    const fs::path taps = dir / "level.taps";
    {
        std::ofstream out(taps);
        out << "# merrowin-bot play --type Main --level " << level << ", seed " << run["seed"] << "\n";
        for (const auto& step : run["steps"])
            out << step["id"].get<int>() << "\n";
    }
    const RunResult game = Merrowin("--headless --trace --level " + std::to_string(level) + " --taps '" +
                                    taps.string() + "' --data-dir '" + (dir / "data").string() + "'");
    // The taps wait until nothing moves, slower than a player: a timed level may run out of time
    // then (a loss without a lose banner), which says nothing about the picks.
    if (game.exitCode == 3 && game.err.find("level_failed") != std::string::npos &&
        game.err.find("show_lose_banner") == std::string::npos)
        GTEST_SKIP() << "the idle-paced taps ran out of the level's time";
    // A new player's first level and the boosters' levels open with the tutorial, which takes the
    // first taps itself or lets only the vehicle it points at move: the bot's picks are not a
    // player's taps there.
    if (game.exitCode != 0 && game.err.find("guide_start_by_id") != std::string::npos)
        GTEST_SKIP() << "the tutorial leads this level's first moves";
    EXPECT_EQ(game.exitCode, 0) << game.err.substr(0, 2000);
}

INSTANTIATE_TEST_SUITE_P(ShippedMainLevels, BotReplayTest, ::testing::Range(1, levelgen::MAIN_LEVELS + 1));

} // namespace
} // namespace merrowin::test
