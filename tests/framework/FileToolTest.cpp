/*
 * Checks file listing by wildcard pattern and the all-or-nothing file write, using temporary
 * folders on the real file system. Listings cover plain files directly in the folder, come back
 * sorted, and fail with a filesystem_error if the folder is absent. The atomic write goes through
 * a sibling file with .tmp added to its name, which must be gone afterwards whether the write
 * succeeded or not.
 */
#include "framework/FileTool.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using Names = std::vector<std::string>;

namespace {

class FileToolTest : public ::testing::Test {
protected:
    FileToolTest() {
        // The capital L tests case twice: it sorts ahead of the lower-case names and does not
        // match patterns beginning with "level_".
        for (const char* name : {"level_1.json", "level_12.json", "level_2.txt", "Level_3.json", "readme"})
            dir.Write(name, "x");
        dir.Write("level_9.json/level_10.json", "x"); // a folder, and a file a level down
    }

    test::TempDir dir;
};

} // namespace

TEST_F(FileToolTest, PlainFilesDirectlyInTheFolderMatchingThePattern) {
    struct Case {
        const char* pattern;
        Names names;
    };
    // A question mark stands for exactly one character, so "level_?.*" leaves out level_12.json. A
    // star may match nothing, as in "level_*1*" with level_1.json, and a lone star also accepts
    // names without a dot.
    const Case cases[] = {
        {"*", {"Level_3.json", "level_1.json", "level_12.json", "level_2.txt", "readme"}},
        {"*.json", {"Level_3.json", "level_1.json", "level_12.json"}},
        {"level_?.*", {"level_1.json", "level_2.txt"}},
        {"level_*1*", {"level_1.json", "level_12.json"}},
        {"readme", {"readme"}},
        {"*.JSON", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileTool::GetFileNames(dir.Path(), c.pattern), c.names) << c.pattern;
}

TEST_F(FileToolTest, FullNamesAreTheSameEntriesWithTheirFolder) {
    EXPECT_EQ(FileTool::GetFileFullNames(dir.Path(), "level_?.*"),
              (Names{(dir.Path() / "level_1.json").string(), (dir.Path() / "level_2.txt").string()}));
}

TEST_F(FileToolTest, AMissingFolderIsAFileSystemError) {
    EXPECT_THROW(FileTool::GetFileNames(dir.Path() / "absent", "*"), std::filesystem::filesystem_error);
    EXPECT_THROW(FileTool::GetFileFullNames(dir.Path() / "absent", "*"), std::filesystem::filesystem_error);
}

TEST(FileTool, AnAtomicWriteReplacesTheFileAndAFailedOneLeavesNothingBehind) {
    test::TempDir dir;
    const auto file = dir.Write("level.txt", "old");
    FileTool::WriteAllBytesAtomically(file, "new");
    EXPECT_EQ(test::ReadFile(file), "new");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "level.txt.tmp"));

    // A folder in the way of the rename, and a folder that does not exist.
    std::filesystem::create_directory(dir.Path() / "taken");
    // Puts content in the folder, so the rename has a non-empty directory in its way.
    dir.Write("taken/inside", "x");
    // The first target fails at the rename, when the temporary file already exists and has to be
    // removed. The second has no parent folder to hold even the temporary file.
    for (const auto& target : {dir.Path() / "taken", dir.Path() / "none" / "level.txt"}) {
        try {
            FileTool::WriteAllBytesAtomically(target, "text");
            ADD_FAILURE() << "wrote " << target;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("cannot write " + target.string()), std::string::npos)
                << error.what();
        }
        std::filesystem::path temporary = target;
        // Appends to the file name itself; the / operator would have named a child of the target
        // instead.
        temporary += ".tmp";
        EXPECT_FALSE(std::filesystem::exists(temporary)) << temporary;
    }
    // The failed write must leave the obstructing folder in place.
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "taken"));
}
