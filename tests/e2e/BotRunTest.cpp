// Runs the built bot tool on the shipped levels of the built asset tree.
#include "MerrowinRun.h"

#include <nlohmann/json.hpp>

namespace merrowin::test {
namespace {

// Runs the built bot tool as a separate process and checks its exit code, its text and its JSON.
// Each test passes a command line to a shared helper, which sends both output streams to files in
// the test's directory and returns them with the exit code. The tests cover playing a level,
// checking all shipped levels, a deliberately broken level in a private asset tree, and wrong
// arguments. Exit code 0 stands for success, 1 for faults found and 2 for wrong usage.
class BotRunTest : public MerrowinRunTest {
protected:
    RunResult Bot(const std::string& arguments) {
        const fs::path out = dir / "stdout", err = dir / "stderr";
        // The arguments go in unquoted so that one string can carry several; a caller quotes its
        // own paths. Input comes from /dev/null, so the tool cannot sit waiting on a terminal.
        const std::string command = "'" MERROWIN_APP_DIR "/merrowin-bot' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        RunResult run;
        // system returns a wait status, not an exit code. A process ended by a signal gives -1,
        // which matches none of the codes the tests expect.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Every call overwrites the same two files, so their text is copied into the result and a
        // test can keep several runs side by side.
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        return run;
    }
};

TEST_F(BotRunTest, PlaysAShippedLevelToAWin) {
    const RunResult run = Bot("play --type Main --level 1 --json");
    // Stops here on failure, since parsing output that is not JSON would throw and hide the tool's
    // own error text.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto result = nlohmann::json::parse(run.out);
    EXPECT_EQ(result["result"], "Win");
    // No strategy was named on the command line, so this is the default.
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
    // With no levels found, the comparisons below could pass without having checked anything.
    ASSERT_GT(shipped, 0);
    const RunResult all = Bot("check");
    EXPECT_NE(all.out.find("checked " + std::to_string(shipped) + " levels: "), std::string::npos) << all.out;
    // Fault lines name their level; the summary counts them and any fault makes the run fail.
    int faults = 0;
    // rfind with position 0 only matches at the start of the line. Each line adds 1 or 0, so other
    // error output is not counted.
    for (const std::string& line : Lines(all.err))
        faults += line.rfind("Main ", 0) == 0 || line.rfind("Bonus ", 0) == 0 || line.rfind("Challenge ", 0) == 0;
    EXPECT_NE(all.out.find(" with faults, " + std::to_string(faults) + " faults in "), std::string::npos)
        << all.out;
    EXPECT_EQ(all.exitCode, faults == 0 ? 0 : 1);

    const RunResult one = Bot("check --type Main 1");
    EXPECT_EQ(one.exitCode, 0) << one.err;
    // Only the start of the line is compared; what follows "faults in " is left open.
    EXPECT_EQ(one.out.rfind("checked 1 levels: 1 won, 0 with faults, 0 faults in ", 0), 0u) << one.out;
}

// The same check as JSON: every level in level order, however the workers finished.
TEST_F(BotRunTest, CheckReportsEveryLevelAsJsonInLevelOrder) {
    const RunResult run = Bot("check --type Bonus --json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    // Has to hold before the loop, because indexing a const JSON array past its end is undefined.
    // A sixth bonus level means changing the fives here.
    ASSERT_EQ(report["levels"].size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(report["levels"][i]["type"], "Bonus");
        EXPECT_EQ(report["levels"][i]["level"], i + 1);
        EXPECT_EQ(report["levels"][i]["won"], true);
        EXPECT_TRUE(report["levels"][i]["faults"].empty());
    }
    EXPECT_EQ(report["summary"]["levels"], 5);
    EXPECT_EQ(report["summary"]["wins"], 5);
    EXPECT_EQ(report["summary"]["faults"], 0);
}

// An asset tree with main levels 1 and 2, level 2 with a gap in its path order: the check names the
// level and fails, and a play of it reports the fault, never "Win".
TEST_F(BotRunTest, ALevelTheCheckerRejectsIsAFaultForCheckAndPlay) {
    const fs::path assets = dir / "assets";
    const fs::path texts = assets / "Assets/Game/GameRes/Texts";
    fs::create_directories(texts / "LevelConfigs");
    fs::copy(fs::path(MERROWIN_ASSET_DIR) / "Assets/Game/GameRes/Texts/TableBytes", texts / "TableBytes",
             fs::copy_options::recursive);
    fs::copy(fs::path(MERROWIN_ASSET_DIR) / "Assets/Game/GameRes/Texts/LevelConfigs/1.json",
             texts / "LevelConfigs/1.json");
    // Level 2 comes from the source tree as plain JSON, so it can be edited here and then encoded
    // into the private tree.
    auto level = nlohmann::json::parse(ReadAll(fs::path(MERROWIN_SOURCE_DIR) / "content/levels/LevelConfigs/2.json"));
    for (auto& cell : level["cells"])
        if (cell.value("pathIndex", 0) >= 2) cell["pathIndex"] = cell["pathIndex"].get<int>() + 1;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // encoder reads it.
    std::ofstream(dir / "gap.json") << level.dump();
    ASSERT_EQ(std::system(("'" MERROWIN_APP_DIR "/merrowin-content' level encode '" + (dir / "gap.json").string() +
                           "' -o '" + (texts / "LevelConfigs/2.json").string() + "'")
                              .c_str()),
              0);

    const RunResult check = Bot("check --assets '" + assets.string() + "' --type Main");
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find("Main 2: pathIndex miss 2 in level 2"), std::string::npos) << check.err;
    // Level 1 is the untouched control: the fault must be reported for level 2 alone.
    EXPECT_EQ(check.err.find("Main 1:"), std::string::npos) << check.err;
    EXPECT_EQ(check.out.rfind("checked 2 levels: ", 0), 0u) << check.out;

    const RunResult play = Bot("play --assets '" + assets.string() + "' --type Main --level 2 --json");
    EXPECT_EQ(play.exitCode, 1);
    const auto result = nlohmann::json::parse(play.out);
    EXPECT_EQ(result["result"], "Fault");
    EXPECT_EQ(result["faults"], nlohmann::json::array({"pathIndex miss 2 in level 2"}));
    // The same play without --json, to see that the text form names the fault as well.
    const RunResult text = Bot("play --assets '" + assets.string() + "' --type Main --level 2");
    EXPECT_NE(text.out.find("result: Fault\nfault: pathIndex miss 2 in level 2\n"), std::string::npos) << text.out;
}

TEST_F(BotRunTest, BadArgumentsExitWithUsageError) {
    const RunResult bad = Bot("play --level 1");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("play needs --type"), std::string::npos) << bad.err;
    // Help that was asked for is a success and goes to standard output, while the usage error
    // above goes to standard error.
    const RunResult help = Bot("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: merrowin-bot", 0), 0u);
}

} // namespace
} // namespace merrowin::test
