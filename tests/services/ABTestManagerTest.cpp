#include "services/ABTestManager.h"

#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace merrowin {
namespace {

using engine::SaveFile;
using engine::SaveSettings;

const SaveSettings TEST_DATA = SaveSettings::Encrypted("/TestData", engine::SavePasswords::DEFAULT_TEST_DATA);

class ABTestManagerTest : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    ABTestManager& tests = ABTestManager::Instance();

    void Store(const std::vector<ABTestParam>& list) {
        SaveFile::Save(ABTestManager::SAVE_ABTEST_KEY, engine::ToJson(list), TEST_DATA);
        tests.LoadABTests();
    }
};

TEST_F(ABTestManagerTest, GroupsComeFromTheEncipheredFile) {
    Store({{"qz_level_abtest_20260624_android", 2, 10, 20},
           {"qz_adscontrol_abtest_20250624_android", 1, 10, 20},
           {"qz_level_abtest_20260520", 1, 10, 20}}); // not an Android experiment's name
    EXPECT_EQ(tests.GetGroupId("qz_level_abtest_20260624"), 2);
    EXPECT_TRUE(tests.IsInAbTest20260624Group2());
    EXPECT_FALSE(tests.IsInAbTest20260624Group1());
    EXPECT_TRUE(tests.IsInAbTest20250624Group1());
    EXPECT_FALSE(tests.IsInAbTest20260520Group1());
    EXPECT_EQ(tests.GetGroupId("qz_unknown"), -1);
    EXPECT_EQ(tests.ProcessingABTests()[1].ToString(), "qz_adscontrol_abtest_20250624_android_1");

    const uint64_t revision = tests.Revision();
    tests.ChangeABTest(0);
    EXPECT_NE(tests.Revision(), revision);
    EXPECT_FALSE(tests.IsInAbTest20250624Group1());
    tests.LoadABTests(); // the change was saved
    EXPECT_EQ(tests.GetGroupId("qz_level_abtest_20260624"), 0);
}

TEST_F(ABTestManagerTest, UnreadableFileKeepsTheGroupsAndIsKeptAside) {
    Store({{"qz_adscontrol_abtest_20250624_android", 1, 10, 20}});
    engine::ScopedLogCapture capture;
    SaveFile::Save(ABTestManager::SAVE_ABTEST_KEY, nlohmann::json{{"not", "a list"}}, TEST_DATA);
    tests.LoadABTests();
    EXPECT_TRUE(tests.IsInAbTest20250624Group1());
    EXPECT_TRUE(capture.Contains("A/B-test groups not loaded"));
    EXPECT_EQ(folder.FilesContaining("TestData.unreadable-").size(), 1u);

    // A file under another password is not ours to read.
    SaveFile::DeleteFile(TEST_DATA);
    SaveFile::Save(ABTestManager::SAVE_ABTEST_KEY, nlohmann::json::array(),
                   SaveSettings::Encrypted("/TestData", "some other value"));
    tests.LoadABTests();
    EXPECT_TRUE(tests.IsInAbTest20250624Group1());
    EXPECT_EQ(folder.FilesContaining("TestData.unreadable-").size(), 2u);
}

} // namespace
} // namespace merrowin
