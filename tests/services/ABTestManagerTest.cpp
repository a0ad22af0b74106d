/*
 * Tests how players get their A/B-test groups and how those groups are stored, reloaded and
 * expired. One fixture writes the encrypted save file itself and has the manager load it; the
 * other supplies table rows and a fixed clock and lets the manager work the groups out. There the
 * path runs from salt and user ID to a bucket, from bucket and rates to a group, and on to a
 * stored entry with a time window. The manager is a shared instance that holds its groups in
 * memory between calls, so the order of loading, parsing and expiring matters.
 */
#include "services/ABTestManager.h"

#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "shell/PlayerFixture.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

namespace merrowin {
namespace {

using engine::SaveFile;
using engine::SaveSettings;

// Has to match the path and password the manager reads with; a file under another password is
// refused, as a test below shows.
const SaveSettings TEST_DATA = SaveSettings::Encrypted("/TestData", engine::SavePasswords::DEFAULT_TEST_DATA);

class ABTestManagerTest : public ::testing::Test {
protected:
    test::TempDataFolder folder;
    ABTestManager& tests = ABTestManager::Instance();

    // Goes through the file on purpose, so that the groups a test sees have been encrypted,
    // written and read back.
    void Store(const std::vector<ABTestParam>& list) {
        SaveFile::Save(ABTestManager::SAVE_ABTEST_KEY, engine::ToJson(list), TEST_DATA);
        tests.LoadABTests();
    }
};

TEST_F(ABTestManagerTest, GroupsComeFromTheEncipheredFile) {
    Store({{"qz_level_abtest_20260624_android", 2, 10, 20},
           {"qz_adscontrol_abtest_20250624_android", 1, 10, 20},
           {"qz_level_abtest_20260520", 1, 10, 20}}); // not an Android experiment's name
    // Callers leave out the _android ending that the stored name carries. The third entry was
    // stored without it and so is not found.
    EXPECT_EQ(tests.GetGroupId("qz_level_abtest_20260624"), 2);
    EXPECT_TRUE(tests.IsInAbTest20260624Group2());
    EXPECT_FALSE(tests.IsInAbTest20260624Group1());
    EXPECT_TRUE(tests.IsInAbTest20250624Group1());
    EXPECT_FALSE(tests.IsInAbTest20260520Group1());
    // -1 means no such test; 0 would be a real group.
    EXPECT_EQ(tests.GetGroupId("qz_unknown"), -1);
    EXPECT_EQ(tests.ProcessingABTests()[1].ToString(), "qz_adscontrol_abtest_20250624_android_1");

    const uint64_t revision = tests.Revision();
    tests.ChangeABTest(0);
    EXPECT_NE(tests.Revision(), revision);
    EXPECT_FALSE(tests.IsInAbTest20250624Group1());
    tests.LoadABTests(); // the change was saved
    // This test was in group 2 and the other in group 1: ChangeABTest moved both to 0.
    EXPECT_EQ(tests.GetGroupId("qz_level_abtest_20260624"), 0);
}

TEST_F(ABTestManagerTest, UnreadableFileKeepsTheGroupsAndIsKeptAside) {
    Store({{"qz_adscontrol_abtest_20250624_android", 1, 10, 20}});
    engine::ScopedLogCapture capture;
    // Valid JSON under the right password but of the wrong shape, so the reading succeeds and the
    // conversion to a list fails.
    SaveFile::Save(ABTestManager::SAVE_ABTEST_KEY, nlohmann::json{{"not", "a list"}}, TEST_DATA);
    tests.LoadABTests();
    // The group from the earlier load stays in memory: a failed load must not empty the list.
    EXPECT_TRUE(tests.IsInAbTest20250624Group1());
    EXPECT_TRUE(capture.Contains("A/B-test groups not loaded"));
    EXPECT_EQ(folder.FilesContaining("TestData.unreadable-").size(), 1u);

    // A file under another password is not ours to read.
    SaveFile::DeleteFile(TEST_DATA);
    // An empty list is valid content and would clear the groups if it were read, so a group that
    // stays shows that it was not.
    SaveFile::Save(ABTestManager::SAVE_ABTEST_KEY, nlohmann::json::array(),
                   SaveSettings::Encrypted("/TestData", "some other value"));
    tests.LoadABTests();
    EXPECT_TRUE(tests.IsInAbTest20250624Group1());
    // The second bad file gets its own name and does not replace the first one kept aside.
    EXPECT_EQ(folder.FilesContaining("TestData.unreadable-").size(), 2u);
}

TEST(ABTestBucketTest, BucketAndGroupFollowTheRates) {
    // The hash's first six hex digits are read as a number, 0x900150 = 9437520, whose last two
    // decimal digits are the bucket, 20.
    EXPECT_EQ(ABTestManager::GenerateGroupNumIn100("", "abc"), 20);     // MD5 900150..., v = 9437520
    // A number of one digit has no last two digits to take, so the bucket is 0 and not 2.
    EXPECT_EQ(ABTestManager::GenerateGroupNumIn100("", "u1009658"), 0); // MD5 000002...: v = 2, one digit
    struct Case {
        int32_t bucket;
        std::vector<int32_t> rates;
        int32_t group;
    };
    // The rates are laid end to end: {10, 10, 80} gives the sections 0..10, 10..20 and 20..100, so
    // bucket 19 is in group 1 and 20 in group 2. A rate of 0 makes an empty section that no bucket
    // falls into, and without rates the group is 0.
    for (const Case& c : std::vector<Case>{{20, {50, 50}, 0},
                                           {20, {10, 10, 80}, 2},
                                           {19, {10, 10, 80}, 1},
                                           {10, {10, 10, 80}, 1}, // sections are half-open
                                           {75, {30, 30}, 0},     // beyond every section
                                           {0, {0, 100}, 1},
                                           {99, {}, 0}})
        EXPECT_EQ(ABTestManager::GenerateFinalGroupIdByGroupRate(c.bucket, c.rates), c.group) << c.bucket;
}

// The fixture's clock stands at 2026-06-24 14:00:00 local time (12:00 UTC).
class ABTestGivingTest : public test::PlayerFixture {
protected:
    ABTestManager& tests = ABTestManager::Instance();
    const SaveSettings file = SaveSettings::Encrypted("/TestData", engine::SavePasswords::TestData());

    ABTestGivingTest() {
        UserProxy& user = StartUser();
        user.SetUserId("abc");
        user.SetRegTimeStamp(test::NOW);
    }

    // The empty salt leaves the bucket to the user ID alone. With immediateClose 1 the window is
    // the table's own; with 0 it starts when the group is given and lasts `persist` seconds.
    static nlohmann::json Row(const std::string& name, std::vector<int32_t> rates, const std::string& start,
                              const std::string& end, int32_t immediateClose = 1, int32_t persist = 0) {
        return {{"ABTestName", name},
                {"GroupRate", rates},
                {"Salt", ""},
                {"StartTime", start},
                {"EndTime", end},
                {"Platform", "android"},
                {"ImmediateClose", immediateClose},
                {"PersistTime", persist}};
    }
    // Starts from the base tables each time, so rows of an earlier call are gone.
    void Table(const std::vector<nlohmann::json>& rows) {
        nlohmann::json tables = test::BaseTables();
        tables["abtest"] = rows;
        LoadTables(tables);
    }
};

TEST_F(ABTestGivingTest, GroupsAreGivenOnceAndKeptWhenTheRatesChange) {
    EXPECT_EQ(tests.GetActiveABTestGroupTag(), "-1");
    Table(
        {Row("qz_level_abtest_20260330_android", {10, 20, 70}, "2026-01-01 00:00:00", "2026-12-31 23:59:59"),
         Row("qz_decorate_abtest_20250118_android", {50, 50}, "2026-01-01 00:00:00", "2026-12-31 23:59:59")});
    // Bucket 20 lies in the second section of {10, 20, 70}, which is 10..30, and in the first of
    // {50, 50}: groups 1 and 0.
    tests.Init(); // bucket 20 for user "abc"
    EXPECT_EQ(tests.GetActiveABTestGroupTag(),
              "qz_level_abtest_20260330_android_1,qz_decorate_abtest_20250118_android_0");

    // The rates change; the stored groups and windows stay.
    Table({Row("qz_level_abtest_20260330_android", {100}, "2026-01-01 00:00:00", "2026-12-31 23:59:59")});
    tests.LoadABTests();
    tests.ParseConfigGenerateAllTests();
    // Under the new rates {100} bucket 20 would be in group 0, so 1 can only be the stored group.
    EXPECT_EQ(tests.GetGroupId("qz_level_abtest_20260330"), 1);
    EXPECT_EQ(tests.ProcessingABTests()[0].startTime,
              TimeTool::ConvertDateStringToTimeStampForABTest("2026-01-01 00:00:00"));
}

TEST_F(ABTestGivingTest, WindowsComeFromTheTableOrFromThePersistTime) {
    Table({Row("closed_android", {0, 100}, "2026-01-01 00:00:00", "2026-06-01 00:00:00"),
           Row("persisting_android", {0, 100}, "2026-01-01 00:00:00", "2026-06-01 00:00:00", 0, 604800),
           Row("late_android", {0, 100}, "2026-06-24 14:00:01", "2026-12-31 00:00:00")});
    // The fixture registers the player at NOW, after the first two rows have ended; March puts the
    // registration inside their windows.
    UserProxy::Instance()->SetRegTimeStamp(
        TimeTool::ConvertDateStringToTimeStampForABTest("2026-03-01 00:00:00"));
    tests.Init();
    // Registered inside the window, but it closed before this start; the persisting one runs a week
    // from now; the late one starts a second after the (later) registration below.
    const ABTestParam* persisting = tests.FindParam("persisting_android");
    ASSERT_NE(persisting, nullptr);
    EXPECT_EQ(persisting->startTime, test::NOW);
    EXPECT_EQ(persisting->endTime, test::NOW + 604800);
    EXPECT_EQ(tests.FindParam("closed_android"), nullptr);
    EXPECT_EQ(tests.FindParam("late_android"), nullptr); // registered in March, before its start

    // Registered one second before a row's start: never given; at the start itself: given.
    UserProxy::Instance()->SetRegTimeStamp(test::NOW);
    tests.ParseConfigGenerateAllTests();
    EXPECT_EQ(tests.FindParam("late_android"), nullptr);
    UserProxy::Instance()->SetRegTimeStamp(test::NOW + 1);
    // The clock takes milliseconds while the timestamps are in seconds. It moves along with the
    // registration, so that the row has started by the clock too.
    clock->SetUtcNowMilliseconds((test::NOW + 1) * 1000);
    tests.ParseConfigGenerateAllTests();
    EXPECT_NE(tests.FindParam("late_android"), nullptr);
}

TEST_F(ABTestGivingTest, PlatformRowsOfOtherStoresAreIgnored) {
    // The three rows differ only in name and platform and give every bucket group 1, so a missing
    // one was dropped for its platform.
    nlohmann::json ios = Row("store_ios", {0, 100}, "2026-01-01 00:00:00", "2026-12-31 00:00:00");
    ios["Platform"] = "ios";
    nlohmann::json amazon = Row("store_amazon", {0, 100}, "2026-01-01 00:00:00", "2026-12-31 00:00:00");
    amazon["Platform"] = "amazon";
    nlohmann::json any = Row("store_any", {0, 100}, "2026-01-01 00:00:00", "2026-12-31 00:00:00");
    any["Platform"] = "";
    Table({ios, amazon, any});
    tests.Init();
    EXPECT_EQ(tests.GetActiveABTestGroupTag(), "store_any_1");
}

TEST_F(ABTestGivingTest, ABadDateSkipsOnlyItsRowAndIsLogged) {
    // The broken row stands in the middle, so the last one shows that the pass goes on after it.
    Table({Row("first_android", {0, 100}, "2026-01-01 00:00:00", "2026-12-31 00:00:00"),
           Row("broken_android", {0, 100}, "2026/01/01", "2026-12-31 00:00:00"),
           Row("last_android", {100}, "2026-01-01 00:00:00", "2026-12-31 00:00:00")});
    engine::ScopedLogCapture capture;
    tests.Init();
    EXPECT_EQ(tests.GetActiveABTestGroupTag(), "first_android_1,last_android_0");
    EXPECT_TRUE(capture.Contains("A/B test broken_android skipped"));
}

TEST_F(ABTestGivingTest, TheFileIsWrittenOnlyOnAddExpiryOrChange) {
    Table({Row("persisting_android", {0, 100}, "2026-01-01 00:00:00", "2026-12-31 00:00:00", 0, 60)});
    tests.Init();
    ASSERT_TRUE(engine::SaveFile::KeyExists(ABTestManager::SAVE_ABTEST_KEY, file));

    // A pass that gives nothing new writes nothing.
    engine::SaveFile::DeleteFile(file);
    tests.ParseConfigGenerateAllTests();
    tests.CheckOutofDataABTests();
    EXPECT_FALSE(engine::SaveFile::KeyExists(ABTestManager::SAVE_ABTEST_KEY, file));

    // Past its window: the pass drops it from memory only; the next start gives it again, same group.
    clock->SetUtcNowMilliseconds((test::NOW + 61) * 1000);
    // The window ended at NOW + 60. This pass drops the entry but does not give it again, although
    // its row is still in the table.
    tests.ParseConfigGenerateAllTests();
    EXPECT_EQ(tests.GetActiveABTestGroupTag(), "-1");
    EXPECT_FALSE(engine::SaveFile::KeyExists(ABTestManager::SAVE_ABTEST_KEY, file));
    // The second pass finds no entry and gives one, with a new window from NOW + 61 to NOW + 121.
    tests.ParseConfigGenerateAllTests();
    ASSERT_NE(tests.FindParam("persisting_android"), nullptr);
    EXPECT_EQ(tests.FindParam("persisting_android")->startTime, test::NOW + 61);
    EXPECT_EQ(tests.GetGroupId("persisting"), 1);

    // An expiry found by the tick is saved.
    clock->SetUtcNowMilliseconds((test::NOW + 200) * 1000);
    tests.CheckOutofDataABTests();
    // If the expiry had changed only the memory, this load would bring the entry back from the
    // file.
    tests.LoadABTests();
    EXPECT_EQ(tests.GetActiveABTestGroupTag(), "-1");
}

TEST_F(ABTestGivingTest, CampaignChecksNeedAnAdRoasCampaign) {
    SetAbGroups({{"qz_level_abtest_20260330", 3}});
    UserProxy& user = *UserProxy::Instance();
    user.SetCampaign("qz_and_ww_vo_ADROAS_d7");
    EXPECT_TRUE(tests.IsInAbTest20260330Group3());
    EXPECT_TRUE(tests.IsInAbTest20260330Group1To7());
    EXPECT_FALSE(tests.IsInAbTest20260330Group2());
    user.SetCampaign("");
    EXPECT_FALSE(tests.IsInAbTest20260330Group3());
    EXPECT_FALSE(tests.IsInAbTest20260330Group1To7());
    user.SetCampaign("AdROAS");
    // The campaign names AdROAS again, so here it is group 0 that fails both checks: the range
    // starts at 1.
    SetAbGroups({{"qz_level_abtest_20260330", 0}});
    EXPECT_FALSE(tests.IsInAbTest20260330Group3());
    EXPECT_FALSE(tests.IsInAbTest20260330Group1To7());

    SetAbGroups({{"qz_adscontrol_abtest_20250307", 1}});
    // The group is right, but a bare AdROAS is not enough for this check; it passes with the full
    // campaign name below.
    EXPECT_FALSE(tests.IsInAbTestAdsConfigGroup1());
    user.SetCampaign("QZ_AND_WW_VO_AdROAS_D7_250104");
    EXPECT_TRUE(tests.IsInAbTestAdsConfigGroup1());
    EXPECT_FALSE(tests.IsInAbTest20250417Group1());
}

} // namespace
} // namespace merrowin
