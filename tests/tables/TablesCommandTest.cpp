// merrowin-content tables pack / dump, run as the build runs them.
#include "tables/TableManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace merrowin {
namespace {

namespace fs = std::filesystem;

// Runs the merrowin-content tool as a separate process and checks its exit status, its two output
// streams and the files it leaves. The fixture gives each test an empty working directory with a
// src folder, and Tool sends the output into files there before reading it back as a ToolRun.
// Packed results are also loaded through TableManager in this process, which ties the tool's
// format to the game's reader.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// A file that cannot be opened gives an empty string, so a missing output file shows up as a
// failed text check.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class TablesCommand : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directories. Ids get reused, hence the removal of any leftover before the directory is
        // made.
        mDir = fs::path(testing::TempDir()) / ("tables-command-" + std::to_string(::getpid()));
        fs::remove_all(mDir);
        fs::create_directories(mDir / "src");
    }
    void TearDown() override {
        fs::remove_all(mDir);
        // A test may have loaded its packed file into the process-wide tables, which would
        // otherwise stay for later tests.
        TableManager::Unload();
    }

    // The command goes through the shell, so callers must put quotes around the paths in their
    // arguments. The streams are kept apart so that a dump can be parsed as JSON without messages
    // mixed in.
    ToolRun Tool(const std::string& arguments) const {
        const std::string command = std::string("'") + MERROWIN_APP_DIR + "/merrowin-content' tables " +
                                    arguments + " >'" + (mDir / "out.txt").string() + "' 2>'" +
                                    (mDir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so the code has to be extracted. A
        // tool ended by a signal gives -1, which matches none of the expected statuses.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(mDir / "out.txt"),
                ReadText(mDir / "err.txt")};
    }

    void WriteSource(const std::string& name, const std::string& text) const {
        std::ofstream(mDir / "src" / name) << text;
    }

    fs::path mDir;
};

TEST_F(TablesCommand, PacksSourcesThatTheGameLoadsAndDumpsThemBack) {
    const fs::path content = fs::path(MERROWIN_FIXTURE_DIR) / "tables" / "content";
    const fs::path packed = mDir / "MerrowinTable.bytes";
    const ToolRun pack = Tool("pack '" + content.string() + "' '" + packed.string() + "'");
    ASSERT_EQ(pack.status, 0) << pack.err;

    TableManager::LoadTableInEditor(packed);
    ASSERT_NE(TableManager::GetItemByID(7), nullptr);
    EXPECT_EQ(TableManager::GetItemByID(7)->Value1, 1800);
    EXPECT_EQ(TableManager::GetKeyValueGlobalconfig()->MainLineMaxLevel, 150);

    // With --table the output is that table's array of rows. Without it, as further down, it is an
    // object keyed by table name.
    const ToolRun one = Tool("dump '" + packed.string() + "' --table item");
    ASSERT_EQ(one.status, 0) << one.err;
    std::ifstream source(content / "item.json");
    const auto rows = nlohmann::json::parse(one.out);
    const auto expected = nlohmann::json::parse(source);
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_EQ(rows[1]["ItemName"], expected[1]["ItemName"]);

    const ToolRun all = Tool("dump '" + packed.string() + "'");
    ASSERT_EQ(all.status, 0) << all.err;
    const auto tables = nlohmann::json::parse(all.out);
    EXPECT_TRUE(tables.contains("i18n"));
    EXPECT_FALSE(tables.contains("shopconfig")) << "tables without rows are left out";
}

TEST_F(TablesCommand, BadSourcesFailWithoutWritingTheFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* message;
    };
    // The cases fail on an unknown column, on broken JSON and on a file name that matches no
    // table. For the broken JSON only the start of the message is compared, because the rest is
    // the JSON library's wording.
    const std::vector<Case> cases = {
        {"item.json", R"([{"Id": 1, "Prise": 3}])",
         R"(item.json: row 0 (Id 1): column "Prise": unknown column)"},
        {"item.json", R"([{"Id": 1,]])", "item.json: [json.exception.parse_error"},
        {"itemz.json", "[]", R"(itemz.json: no table is called "itemz")"},
    };
    for (const Case& c : cases) {
        // Starting from an empty source folder matters: a bad item.json left by an earlier case
        // could fail the pack before itemz.json is looked at.
        fs::remove_all(mDir / "src");
        fs::create_directories(mDir / "src");
        WriteSource(c.file, c.text);
        const fs::path packed = mDir / "out.bytes";
        const ToolRun pack = Tool("pack '" + (mDir / "src").string() + "' '" + packed.string() + "'");
        EXPECT_EQ(pack.status, 1) << c.file;
        EXPECT_THAT(pack.err, testing::HasSubstr(c.message));
        // A failed pack must leave no output at all, since a partial file could be taken for a
        // finished one.
        EXPECT_FALSE(fs::exists(packed));
    }
}

TEST_F(TablesCommand, BadArgumentsAndFilesAreReported) {
    // Six characters and nothing after them: the file exists and opens, but holds no complete
    // table file.
    WriteSource("broken.bytes", "TABTOY");
    struct Case {
        std::string arguments;
        int status;
        const char* message;
    };
    // Status 1 stands for a file that cannot be read and 2 for a mistake on the command line. The
    // third case has both, a broken file and an unknown table name, and the name is what gets
    // reported, with status 2. The pack case leaves out the output path and gets the usage text.
    const std::vector<Case> cases = {
        {"dump '" + (mDir / "src" / "broken.bytes").string() + "'", 1, "Invalid table file"},
        {"dump '" + (mDir / "missing.bytes").string() + "'", 1, "cannot open the table file"},
        {"dump '" + (mDir / "src" / "broken.bytes").string() + "' --table nosuch", 2,
         "no table is called \"nosuch\""},
        {"pack '" + (mDir / "src").string() + "'", 2, "usage:"},
        {"squash", 2, "unknown command 'squash'"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_THAT(run.err, testing::HasSubstr(c.message)) << c.arguments;
    }
}

} // namespace
} // namespace merrowin
