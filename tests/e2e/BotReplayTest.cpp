// The bot's winning picks on shipped levels, replayed as taps in the real game, win there too: the bot
// proves what a player can do. Levels with locked, clock or ambulance vehicles are left out, where the
// bot's rules are looser than a real play's, and so are tunnel levels other than level 8, which happens
// to replay: the bot's set-up lets a tunnel with a free exit release its first vehicle at once, while a
// play's level start keeps every tunnel shut until the first move, so released vehicles get other ids
// and positions and the bot's picks (on level 9, say) tap other vehicles than it meant.
#include "MerrowinRun.h"

#include <nlohmann/json.hpp>

namespace merrowin::test {
namespace {

class BotReplayTest : public MerrowinRunTest {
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

TEST_F(BotReplayTest, TheBotsWinningPicksWinTheShippedLevelInTheGame) {
    // A plain level, then one of each mechanic the bot plays by a real play's rules. Under the
    // sanitizers, where twenty plays would pass the time limit, a plain level and the tunnel level.
    const std::vector<int> levels =
        UNDER_SANITIZER ? std::vector<int>{1, 8} : std::vector<int>{1, 5, 8, 11, 12, 14, 22, 25, 27, 29};
    for (int level : levels) {
        SCOPED_TRACE("main level " + std::to_string(level));
        const RunResult bot = Bot("play --type Main --level " + std::to_string(level) + " --json");
        ASSERT_EQ(bot.exitCode, 0) << bot.out << bot.err;
        const auto run = nlohmann::json::parse(bot.out);
        ASSERT_EQ(run["result"], "Win");

        const fs::path taps = dir / ("level" + std::to_string(level) + ".taps");
        {
            std::ofstream file(taps);
            file << "# merrowin-bot play --type Main --level " << level << ", seed " << run["seed"] << "\n";
            for (const auto& step : run["steps"])
                file << step["id"].get<int>() << "\n";
        }
        const fs::path data = dir / ("data" + std::to_string(level));
        const RunResult game = Merrowin("--headless --level " + std::to_string(level) + " --taps '" +
                                        taps.string() + "' --data-dir '" + data.string() + "'");
        EXPECT_EQ(game.exitCode, 0) << game.err.substr(0, 2000);
    }
}

} // namespace
} // namespace merrowin::test
