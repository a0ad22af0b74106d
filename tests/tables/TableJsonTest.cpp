// Table content as JSON: sources packed into the table file and dumped back.
#include "tables/TableJson.h"

#include "support/TableFiles.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>

namespace merrowin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

const fs::path CONTENT = fs::path(MERROWIN_FIXTURE_DIR) / "tables" / "content";
// The game's own table content.
const fs::path GAME_CONTENT = fs::path(MERROWIN_SOURCE_DIR) / "content" / "tables";

// Maps each file's name without its extension to its rows, so item.json supplies the table "item".
// The map sorts by name, which gives a packed file the same section order whatever order the
// folder is listed in.
std::map<std::string, json> FixtureSources(const fs::path& dir = CONTENT) {
    std::map<std::string, json> sources;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        sources[entry.path().stem().string()] = json::parse(file);
    }
    return sources;
}

// Accepts plain sources and ordered dumps alike. Converting to json sorts the column keys, so the
// column order of a dump cannot affect the packed bytes.
template <class Sources> std::vector<std::uint8_t> Pack(const Sources& sources) {
    TableWriter writer;
    for (const auto& [table, rows] : sources)
        TableJson::WriteTable(writer, table, json(rows), table + ".json");
    return writer.TakeBytes();
}

// The comparison with 0 covers float columns too, as the JSON library compares 0 and 0.0 as equal
// numbers.
bool IsEmptyValue(const ordered_json& value) {
    return value == 0 || value == "" || value == ordered_json::array();
}

// Every column of every source row comes back from the packed file; absent columns read as defaults.
void ExpectDumpGivesBackTheSources(const std::map<std::string, json>& sources) {
    const auto tables = test::ReadTables(Pack(sources));
    for (const auto& [table, rows] : sources) {
        const ordered_json dumped = TableJson::DumpTable(*tables, table);
        // The rows are indexed in step below, so the counts must match first. A mismatch leaves
        // this helper, and the calling test continues after it.
        ASSERT_EQ(dumped.size(), rows.size()) << table;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const auto& [column, value] : dumped[i].items()) {
                if (rows[i].contains(column)) {
                    EXPECT_EQ(json(value), rows[i][column]) << table << " row " << i << " " << column;
                } else {
                    EXPECT_TRUE(IsEmptyValue(value))
                        << table << " row " << i << " " << column << " = " << value;
                }
            }
            // The loop above walks the dumped columns and cannot notice one that the dump lacks.
            // This one walks the source's columns to close that gap.
            for (const auto& [column, value] : rows[i].items())
                EXPECT_TRUE(dumped[i].contains(column)) << column;
        }
    }
}

TEST(TableJson, DumpGivesBackThePackedSourcesWithDefaultsFilledIn) {
    ExpectDumpGivesBackTheSources(FixtureSources());
    const auto tables = test::ReadTables(Pack(FixtureSources()));
    // The text holds a backslash followed by an n, not a line break, and must come through packing
    // unchanged.
    EXPECT_EQ(tables->GetI18nByID("UI_TIPS_NOPARKING")->En, "No parking\\nhere");
    EXPECT_EQ(tables->GetRewardvideoLimitControlByID(1)->TotalPayRange.at(0), 0.1f);
}

TEST(TableJson, TheGamesContentComesBackWholeThroughThePackedFile) {
    const auto sources = FixtureSources(GAME_CONTENT);
    // Packing rejects unknown table names, so equal counts mean that each known table has its
    // source file. Without this check a missing file would simply go untested.
    ASSERT_EQ(sources.size(), TableJson::GetTableNames().size());
    ExpectDumpGivesBackTheSources(sources);
}

// A dump spells out the columns a source row left out, so equal bytes require a written default to
// pack the same way as an absent column.
TEST(TableJson, PackingADumpGivesTheSameFile) {
    const auto packed = Pack(FixtureSources());
    const auto tables = test::ReadTables(packed);
    std::map<std::string, ordered_json> dumps;
    for (const auto& [table, rows] : FixtureSources())
        dumps[table] = TableJson::DumpTable(*tables, table);
    EXPECT_EQ(Pack(dumps), packed);
}

// Writes the record straight to the table file without going through JSON, so a test can store
// floats that JSON cannot express, such as NaN.
std::vector<std::uint8_t> FileWithPayRange(const std::vector<float>& range) {
    TableWriter writer;
    writer.BeginTable("rewardvideo_limit_control", 1);
    WriteRecord(writer, Tab_RewardvideoLimitControl{.Id = 1, .TotalPayRange = range});
    return writer.TakeBytes();
}

TEST(TableJson, FloatsComeBackBitForBitThroughADump) {
    // 0x1.5c87fap-84 prints shortest as 7.038531e-26, which read as a double rounds to a neighbour.
    const std::vector<float> range = {0x1.5c87fap-84f,
                                      -0x1.5c87fap-84f,
                                      0.1f,
                                      std::numeric_limits<float>::max(),
                                      std::numeric_limits<float>::denorm_min(),
                                      16777217.0f};
    // The list covers a value and its negative, the largest float and the smallest positive one.
    // 16777217 is 2^24 + 1, which a float cannot hold, so that literal is already 16777216 before
    // it is packed.
    const auto tables = test::ReadTables(FileWithPayRange(range));
    TableWriter writer;
    TableJson::WriteTable(writer, "rewardvideo_limit_control",
                          json(TableJson::DumpTable(*tables, "rewardvideo_limit_control")), "dump");
    const auto again = test::ReadTables(writer.GetBytes());
    const auto& values = again->GetRewardvideoLimitControlByID(1)->TotalPayRange;
    ASSERT_EQ(values.size(), range.size());
    // Comparing the bit patterns allows no tolerance: a result one step away from the original
    // float fails.
    for (std::size_t i = 0; i < range.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(values[i]), std::bit_cast<std::uint32_t>(range[i])) << i;
}

TEST(TableJson, FloatsWithoutAJsonFormFailTheDump) {
    // The valid 1.0 comes first to show that one bad element fails the whole dump instead of being
    // dropped or written as null.
    const auto tables = test::ReadTables(FileWithPayRange({1.0f, std::numeric_limits<float>::quiet_NaN()}));
    EXPECT_THAT([&] { TableJson::DumpTable(*tables, "rewardvideo_limit_control"); },
                testing::ThrowsMessage<TableJsonError>(
                    testing::HasSubstr("row 0: column \"TotalPayRange\": the float nan has no JSON form")));
}

TEST(TableJson, BadSourcesAreReportedWithFileRowAndColumn) {
    struct Case {
        const char* table;
        const char* rows;
        const char* message;
    };
    // Rows and elements are counted from 0, so the second row is reported as row 1. The Id is
    // added where the row has one, even when it is the value being rejected; the row given as an
    // array and the globalconfig row have none. The integer limits are tested one step outside:
    // 2147483648 is one above the largest 32-bit value and -2147483649 one below the smallest.
    // 1e39 exceeds the largest float, about 3.4e38.
    const std::vector<Case> cases = {
        {"item", R"([{"Id": 1}, {"Id": 5, "Prise": 3}])",
         R"(item.json: row 1 (Id 5): column "Prise": unknown column)"},
        {"item", R"([{"Id": 5, "Price": "10"}])",
         R"(item.json: row 0 (Id 5): column "Price": expected an integer, found string "10")"},
        {"item", R"([{"Id": 5, "Price": 1.5}])", R"(column "Price": expected an integer, found 1.5)"},
        {"item", R"([{"Id": 5, "Price": 2147483648}])",
         R"(column "Price": 2147483648 is outside the 32-bit integer range)"},
        {"item", R"([{"Id": -2147483649}])",
         R"(item.json: row 0 (Id -2147483649): column "Id": -2147483649 is outside)"},
        {"item", R"([{"Id": 5, "ItemName": 7}])", R"(column "ItemName": expected a string, found 7)"},
        {"item", R"([{"Id": 5, "Price": null}])", R"(column "Price": expected an integer, found null)"},
        {"item", R"([{"Id": 5, "EffectType": true}])",
         R"(column "EffectType": expected an integer, found boolean true)"},
        {"item", R"([[5, 10]])", R"(item.json: row 0: expected an object of columns, found an array)"},
        {"item", R"({"Id": 5})", R"(item.json: expected an array of rows, found an object)"},
        {"level_difficulty_control", R"([{"Id": 1, "Level": 3}])",
         R"(column "Level": expected an array, found 3)"},
        {"level_difficulty_control", R"([{"Id": 1, "Level": [1, "9"]}])",
         R"(column "Level": element 1: expected an integer, found string "9")"},
        {"rewardvideo_limit_control", R"([{"Id": 1, "TotalPayRange": [1e39]}])",
         R"(column "TotalPayRange": element 0: 1e+39 is outside the float range)"},
        {"campaign_control", R"([{"Id": 1, "CampaignNameGroup": ["a", 1]}])",
         R"(element 1: expected a string, found 1)"},
        {"globalconfig", R"([{"MainLineMaxLevel": "150"}])",
         R"(globalconfig.json: row 0: column "MainLineMaxLevel": expected an integer)"},
        {"nosuchtable", R"([])", R"(unknown table "nosuchtable")"},
    };
    for (const Case& c : cases) {
        TableWriter writer;
        try {
            // The rows are parsed inside the try as well, but a syntax error in a case's own JSON
            // is not a TableJsonError, so it escapes and fails the test instead of passing for a
            // rejected source.
            TableJson::WriteTable(writer, c.table, json::parse(c.rows), std::string(c.table) + ".json");
            ADD_FAILURE() << c.rows << " was accepted";
        } catch (const TableJsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message));
        }
    }
}

} // namespace
} // namespace merrowin
