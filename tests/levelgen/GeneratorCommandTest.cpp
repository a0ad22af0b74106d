// The built generator command, as a content author runs it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int exitCode = -1;
    std::string out, err;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GeneratorCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id too: two runs of the suite at once on one machine must not share a folder.
        dir = fs::path(::testing::TempDir()) /
              ("merrowin-levelgen-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "content");
    }
    void TearDown() override { fs::remove_all(dir); }

    CommandRun Generator(const std::string& arguments) {
        const fs::path out = dir / "stdout", err = dir / "stderr";
        const std::string command = "'" MERROWIN_APP_DIR "/merrowin-level-generator' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
    }

    fs::path dir;
};

TEST_F(GeneratorCommandTest, WritesAVerifiedLevelIntoTheContentFolder) {
    const CommandRun run = Generator("level --type Challenge --id 3 --seed 42 --vehicles 14 --mix garage,light --verify "
                              "--content '" +
                              (dir / "content").string() + "'");
    // A level the generator wrote passes the checker; whether the bot wins it depends on the row's seed.
    EXPECT_EQ(run.err.find("checker: "), std::string::npos) << run.err;
    ASSERT_NE(run.err.find("bot: "), std::string::npos) << run.err;
    EXPECT_EQ(run.exitCode, run.err.find("bot: Win") != std::string::npos ? 0 : 1) << run.err;
    const std::string file = ReadAll(dir / "content/levels/LevelChallenge/3.json");
    ASSERT_FALSE(file.empty());

    // The same arguments write the same file; stdout gets it when no folder is given.
    const CommandRun again = Generator("level --type Challenge --id 3 --seed 42 --vehicles 14 --mix garage,light");
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, file);
}

// Rebuilding part of the shipped set from the plan gives back the committed files and seeds: the set
// in content/ is what the tool makes.
TEST_F(GeneratorCommandTest, TheShippedSetIsWhatTheToolMakes) {
    const fs::path source = fs::path(MERROWIN_SOURCE_DIR) / "content";
    fs::copy(source / "tables", dir / "content/tables");
    const CommandRun run = Generator("set --type Main --from 5 --to 5 --content '" + (dir / "content").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "proved 1 of 1 level groups\n");
    for (const char* file : {"levels/LevelConfigs/5.json", "levels/LevelBonus/5.json", "tables/levelconfig.json"})
        EXPECT_EQ(ReadAll(dir / "content" / file), ReadAll(source / file)) << file;
}

TEST_F(GeneratorCommandTest, BadArgumentsExitWithAUsageError) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"", "missing command"},
        {"draw", "unknown command \"draw\""},
        {"level --type Main --id 1", "level needs --type, --id and --seed"},
        {"level --type Daily --id 1 --seed 1", "unknown level type \"Daily\""},
        {"level --type Main --id x --seed 1", "--id needs a whole number"},
        {"set", "set needs --content"},
    };
    for (const auto& [arguments, message] : bad) {
        const CommandRun run = Generator(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.err.find(message), std::string::npos) << arguments << ": " << run.err;
    }
    const CommandRun mix = Generator("level --type Main --id 1 --seed 1 --mix bridge");
    EXPECT_EQ(mix.exitCode, 1);
    EXPECT_NE(mix.err.find("unknown mechanic \"bridge\""), std::string::npos) << mix.err;
    EXPECT_EQ(Generator("--help").exitCode, 0);
}

} // namespace
