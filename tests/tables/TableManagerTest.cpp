// The container's indexes and the lookups of TableManager.
#include "tables/TableManager.h"

#include "support/TableFiles.h"
#include "tables/TableWriter.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace merrowin {
namespace {

using test::PutInt;
using test::PutText;
using test::ReadTables;
using testing::ElementsAre;

// Builds table files in memory, reads them back, and checks the rows the container keeps and what
// the static lookups of TableManager return. The Put helpers fill just the columns a test looks
// at, one table section per call, so the order of calls is the order of sections in the bytes. The
// Table tests work on a container of their own from ReadTables. The TableManagerTest cases go
// through the tables held for the whole process, so their fixture unloads them around each test.
struct ItemRow {
    std::int32_t id;
    std::int32_t price;
};

// The row count is written ahead of the rows, so it has to equal the number of WriteRow calls that
// follow. Column 0 reads back as Id and column 6 as Price.
void PutItems(TableWriter& writer, const std::vector<ItemRow>& rows) {
    writer.BeginTable("item", static_cast<std::uint32_t>(rows.size()));
    for (const ItemRow& row : rows)
        writer.WriteRow([&] {
            PutInt(writer, 0, row.id);
            PutInt(writer, 6, row.price);
        });
}

// The table name is a parameter because the variant tables take the same column positions: 0 reads
// back as Id and 2 as TimerLeveltime.
void PutLevelconfig(TableWriter& writer, std::string_view table,
                    const std::vector<std::pair<std::int32_t, std::int32_t>>& idAndTimer) {
    writer.BeginTable(table, static_cast<std::uint32_t>(idAndTimer.size()));
    for (const auto& row : idAndTimer)
        writer.WriteRow([&] {
            PutInt(writer, 0, row.first);
            PutInt(writer, 2, row.second);
        });
}

// No key is written: these rows are reached by their position in the list. Column 7 reads back as
// MainLineMaxLevel.
void PutGlobalconfig(TableWriter& writer, std::string_view table,
                     const std::vector<std::int32_t>& mainLineMaxLevels) {
    writer.BeginTable(table, static_cast<std::uint32_t>(mainLineMaxLevels.size()));
    for (std::int32_t level : mainLineMaxLevels)
        writer.WriteRow([&] { PutInt(writer, 7, level); });
}

// Collects by iterating rather than by lookup, so the result shows the order of the index and
// would show a key stored twice.
std::vector<std::int32_t> IdsInOrder(const TableIndex<Tab_Item>& index) {
    std::vector<std::int32_t> ids;
    for (const Tab_Item& row : index)
        ids.push_back(row.Id);
    return ids;
}

TEST(Table, LaterDuplicateKeyWinsAtTheFirstRowsPlace) {
    TableWriter writer;
    // Key 5 comes twice. The third row replaces the first one's price of 10 with 20 but keeps its
    // place, so the order is 5, 6, 2 and not 6, 5, 2.
    PutItems(writer, {{5, 10}, {6, 1}, {5, 20}, {2, 3}});
    const auto tables = ReadTables(writer.GetBytes());
    EXPECT_THAT(IdsInOrder(tables->GetItem()), ElementsAre(5, 6, 2));
    ASSERT_NE(tables->GetItemByID(5), nullptr);
    EXPECT_EQ(tables->GetItemByID(5)->Price, 20);
    EXPECT_EQ(tables->GetItemByID(4), nullptr);
}

TEST(Table, RepeatedSectionsMergeKeyedTablesAndReplaceListTables) {
    TableWriter writer;
    PutLevelconfig(writer, "levelconfig", {{101, 0}, {102, 30}});
    PutGlobalconfig(writer, "globalconfig", {150});
    // Id 102 is in both sections, so its timer goes from 30 to 90 in place, while 201 is new and
    // goes to the end.
    PutLevelconfig(writer, "levelconfig", {{102, 90}, {201, 0}});
    // Without a key there is nothing to merge by. The second section drops the first, leaving two
    // rows rather than three, and row 0 holds 200 instead of 150.
    PutGlobalconfig(writer, "globalconfig", {200, 300});
    const auto tables = ReadTables(writer.GetBytes());

    std::vector<std::pair<std::int32_t, std::int32_t>> levels;
    for (const Tab_Levelconfig& row : tables->GetLevelconfig())
        levels.emplace_back(row.Id, row.TimerLeveltime);
    EXPECT_THAT(levels, ElementsAre(std::pair{101, 0}, std::pair{102, 90}, std::pair{201, 0}));

    ASSERT_EQ(tables->GetGlobalconfigList().size(), 2u);
    EXPECT_EQ(tables->GetKeyValueGlobalconfig().MainLineMaxLevel, 200);
}

TEST(Table, VariantTablesAreSeparateIndexesOfDerivedRecords) {
    // Checked at compile time: code that takes a base record can also be handed the variant's row.
    static_assert(std::is_base_of_v<Tab_Levelconfig, Tab_LevelconfigAbtest20260624>);
    static_assert(std::is_base_of_v<Tab_CampaignControl, Tab_CampaignControlAbtest202606242>);
    static_assert(std::is_base_of_v<Tab_Globalconfig, Tab_GlobalconfigControl3>);
    TableWriter writer;
    PutLevelconfig(writer, "levelconfig", {{701, 0}});
    // The same Id as in the base table, with another timer. If the two shared an index, one of the
    // values 0 and 45 would be lost.
    PutLevelconfig(writer, "levelconfig_abtest20260624", {{701, 45}});
    PutGlobalconfig(writer, "globalconfig_control2", {500});
    const auto tables = ReadTables(writer.GetBytes());
    EXPECT_EQ(tables->GetLevelconfigByID(701)->TimerLeveltime, 0);
    EXPECT_EQ(tables->GetLevelconfigAbtest20260624ByID(701)->TimerLeveltime, 45);
    // This variant has no section in the bytes. Its lookup gives null and does not fall back to
    // the base table's row 701.
    EXPECT_EQ(tables->GetLevelconfigAbtest20260520ByID(701), nullptr);
    EXPECT_EQ(tables->GetKeyValueGlobalconfigControl2().MainLineMaxLevel, 500);
    // Only the control2 list was written. The key-value getter returns row 0 of its own list, so
    // on the empty base list it throws instead of returning a default record.
    EXPECT_THROW(tables->GetKeyValueGlobalconfig(), std::out_of_range);
}

TEST(Table, TextKeysCompareExactly) {
    TableWriter writer;
    writer.BeginTable("i18n", 1);
    writer.WriteRow([&] {
        PutText(writer, 0, "UI_TIPS_NOPARKING");
        PutText(writer, 1, "No parking");
    });
    const auto tables = ReadTables(writer.GetBytes());
    ASSERT_NE(tables->GetI18nByID("UI_TIPS_NOPARKING"), nullptr);
    EXPECT_EQ(tables->GetI18nByID("UI_TIPS_NOPARKING")->En, "No parking");
    // The key is matched byte for byte: neither a change of case nor a trailing space is forgiven.
    EXPECT_EQ(tables->GetI18nByID("ui_tips_noparking"), nullptr);
    EXPECT_EQ(tables->GetI18nByID("UI_TIPS_NOPARKING "), nullptr);
}

class TableManagerTest : public testing::Test {
protected:
    // The loaded tables outlive a test. Unloading first protects against what an earlier test
    // left, and unloading afterwards keeps this test's tables from the next.
    void SetUp() override { TableManager::Unload(); }
    void TearDown() override { TableManager::Unload(); }

    // The globalconfig section is last on purpose for FailedLoadPublishesNothing: cutting the tail
    // damages its row and leaves the item and levelconfig sections whole.
    static std::vector<std::uint8_t> GoodFile() {
        TableWriter writer;
        PutItems(writer, {{1, 100}, {7, 900}});
        PutLevelconfig(writer, "levelconfig", {{1201, 0}, {1202, 90}});
        PutGlobalconfig(writer, "globalconfig", {150});
        return writer.TakeBytes();
    }
};

TEST_F(TableManagerTest, EveryLookupIsNullBeforeTheLoad) {
    EXPECT_EQ(TableManager::GetTableInstance(), nullptr);
    EXPECT_EQ(TableManager::GetItemByID(1), nullptr);
    EXPECT_EQ(TableManager::GetItem(), nullptr);
    EXPECT_EQ(TableManager::GetI18nByID("UI_COMMON_FREE"), nullptr);
    EXPECT_EQ(TableManager::GetLevelconfigChallengeDate(), nullptr);
    // With nothing loaded the key-value getters give null as well. They throw only once tables are
    // loaded and the list has no row.
    EXPECT_EQ(TableManager::GetKeyValueGlobalconfig(), nullptr);
    EXPECT_EQ(TableManager::GetKeyValueGlobalconfigControl3(), nullptr);
}

TEST_F(TableManagerTest, LoadedTablesAnswerTheLookups) {
    TableManager::InitTableByStream(GoodFile());
    ASSERT_NE(TableManager::GetItemByID(1), nullptr);
    EXPECT_EQ(TableManager::GetItemByID(1)->Price, 100);
    EXPECT_EQ(TableManager::GetItem()->size(), 2u);
    // A level's configuration row: level x 100 + difficulty.
    const int level = 12, difficulty = 2;
    // Level 12 at difficulty 2 gives 12 * 100 + 2 = 1202, the second levelconfig row of GoodFile,
    // whose timer is 90.
    ASSERT_NE(TableManager::GetLevelconfigByID(level * 100 + difficulty), nullptr);
    EXPECT_EQ(TableManager::GetLevelconfigByID(level * 100 + difficulty)->TimerLeveltime, 90);
    EXPECT_EQ(TableManager::GetKeyValueGlobalconfig()->MainLineMaxLevel, 150);
    // Tables absent from the file are empty, not missing; an absent list table has no row 0.
    EXPECT_TRUE(TableManager::GetShopconfig()->empty());
    EXPECT_THROW(TableManager::GetKeyValueGlobalconfigControl1(), std::out_of_range);
}

// A failed load used to leave the half-read tables in force, so the game ran on whatever sections
// preceded the fault. Now the previous tables (or none) stay in force and the caller gets the error.
TEST_F(TableManagerTest, FailedLoadPublishesNothing) {
    std::vector<std::uint8_t> cut = GoodFile();
    cut.resize(cut.size() - 3); // in the middle of the last row

    EXPECT_THROW(TableManager::InitTableByStream(cut), TableFormatError);
    // The item section was complete before the cut, so a loader that published tables as it read
    // them would find item 1 here.
    EXPECT_EQ(TableManager::GetItemByID(1), nullptr);
    EXPECT_EQ(TableManager::GetItem(), nullptr);

    // Now the failures start from loaded tables. Item 3 is not in the cut bytes, so finding it
    // afterwards, and not item 1, proves that the earlier tables stayed.
    TableWriter other;
    PutItems(other, {{3, 30}});
    TableManager::InitTableByStream(other.GetBytes());
    EXPECT_THROW(TableManager::InitTableByStream(cut), TableFormatError);
    // A file that cannot be opened fails before any bytes are parsed, and it too must leave the
    // loaded tables alone.
    EXPECT_THROW(TableManager::LoadTableInEditor(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "tables" /
                                                 "no-such.bytes"),
                 std::runtime_error);
    ASSERT_NE(TableManager::GetItemByID(3), nullptr);
    EXPECT_EQ(TableManager::GetItemByID(1), nullptr);
}

TEST_F(TableManagerTest, BuiltTableAssetLoads) {
    const auto path = std::filesystem::path(MERROWIN_ASSET_DIR) /
                      "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes";
    // The table asset is built content, so a tree without it skips the test instead of failing.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no table content in this tree yet";
    TableManager::LoadTableInEditor(path);
    ASSERT_NE(TableManager::GetKeyValueGlobalconfig(), nullptr);
    EXPECT_GT(TableManager::GetKeyValueGlobalconfig()->MainLineMaxLevel, 0);
}

} // namespace
} // namespace merrowin
