#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class MerrowinRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir =
            fs::path(::testing::TempDir()) /
            ("merrowin-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    RunResult Merrowin(const std::string& arguments) {
        const fs::path out = dir / "stdout", err = dir / "stderr";
        const std::string command = "'" MERROWIN_APP_DIR "/merrowin' " + arguments + " >'" + out.string() +
                                    "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        RunResult run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        return run;
    }

    fs::path dir;
};

} // namespace

TEST_F(MerrowinRunTest, AHeadlessTracedRunBootsToStartUpAndExitsCleanly) {
    const auto data = dir / "data";
    const RunResult run = Merrowin("--headless --frames 10 --trace --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto lines = Lines(run.err);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "start.up"), 1) << run.err;
    EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(MerrowinRunTest, WithoutAWindowBackendItSaysSoAndRunsHeadless) {
    const RunResult run = Merrowin("--frames 2 --data-dir '" + (dir / "data").string() + "'");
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
    for (const char* option : {"--headless", "--frames", "--data-dir", "--assets", "--trace"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}
