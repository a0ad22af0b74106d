// Runs the built bot tool on the shipped levels of the built asset tree.
#include "MerrowinRun.h"

#include <nlohmann/json.hpp>

namespace merrowin::test {
namespace {

class BotRunTest : public MerrowinRunTest {
protected:
    RunResult Bot(const std::string& arguments) {
        const fs::path out = dir / "stdout", err = dir / "stderr";
        const std::string command = "'" MERROWIN_APP_DIR "/merrowin-bot' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        RunResult run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        return run;
    }
};

TEST_F(BotRunTest, PlaysAShippedLevelToAWin) {
    const RunResult run = Bot("play --type Main --level 1 --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["result"], "Win");
    EXPECT_EQ(result["strategy"], "Slow");
    EXPECT_EQ(result["remainingVehicleCount"], 0);
    ASSERT_FALSE(result["steps"].empty());
    for (const auto& step : result["steps"]) {
        EXPECT_GT(step["id"].get<int>(), 0);
        EXPECT_TRUE(step["specie"].get<int>() >= 1 && step["specie"].get<int>() <= 10) << step;
    }

    const RunResult text = Bot("play --type Main --level 1 --strategy Path");
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("result: Win\n"), std::string::npos) << text.out;
}

TEST_F(BotRunTest, ChecksEveryShippedLevelAndReportsFaultsByLevel) {
    int shipped = 0;
    for (const char* folder : {"LevelConfigs", "LevelBonus", "LevelChallenge"})
        for (const auto& file : fs::directory_iterator(fs::path(MERROWIN_ASSET_DIR) / "Assets/Game/GameRes/Texts" / folder))
            shipped += file.path().extension() == ".json";
    ASSERT_GT(shipped, 0);
    const RunResult all = Bot("check");
    EXPECT_NE(all.out.find("checked " + std::to_string(shipped) + " levels: "), std::string::npos) << all.out;
    // Fault lines name their level; the summary counts them and any fault makes the run fail.
    int faults = 0;
    for (const std::string& line : Lines(all.err))
        faults += line.rfind("Main ", 0) == 0 || line.rfind("Bonus ", 0) == 0 || line.rfind("Challenge ", 0) == 0;
    EXPECT_NE(all.out.find(" with faults, " + std::to_string(faults) + " faults"), std::string::npos)
        << all.out;
    EXPECT_EQ(all.exitCode, faults == 0 ? 0 : 1);

    const RunResult one = Bot("check --type Main 1");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(one.out, "checked 1 levels: 0 with faults, 0 faults\n");
}

TEST_F(BotRunTest, BadArgumentsExitWithUsageError) {
    const RunResult bad = Bot("play --level 1");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("play needs --type"), std::string::npos) << bad.err;
    const RunResult help = Bot("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: merrowin-bot", 0), 0u);
}

} // namespace
} // namespace merrowin::test
