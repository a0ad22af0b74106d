// The win window's "next feature" preview promises each board feature at a main level: the shipped main
// levels bring it there, for the first time, in every campaign's global configuration.
#include "support/LevelFileFeatures.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

using merrowin::test::Category;
using merrowin::test::CellHas;
using merrowin::test::ReadFile;

namespace {

namespace fs = std::filesystem;

// The preview's feature ids, as its icons show them.
const std::map<int, std::pair<std::string, std::function<bool(const nlohmann::json&)>>>& Features() {
    // Each id maps to a name for messages and a test on one cell. The ids are the preview's own:
    // garages are 1 here but 2 in the calendar table's codes. The map is static, so the returned
    // reference stays valid.
    static const std::map<int, std::pair<std::string, std::function<bool(const nlohmann::json&)>>> features =
        {
            {1, {"garage", [](const nlohmann::json& c) { return Category(c) == 4; }}},
            {2, {"traffic light", [](const nlohmann::json& c) { return Category(c) == 7; }}},
            {3, {"tunnel", [](const nlohmann::json& c) { return Category(c) == 8; }}},
            {4, {"clock", [](const nlohmann::json& c) { return c.value("clock", false); }}},
            {5, {"VIP seat", [](const nlohmann::json& c) { return c.value("VIPSeat", false); }}},
            {6, {"ambulance", [](const nlohmann::json& c) { return c.value("ambulance", false); }}},
            {7, {"fence", [](const nlohmann::json& c) { return Category(c) == 5; }}},
            {8, {"fast vehicle", [](const nlohmann::json& c) { return c.value("fast", false); }}},
        };
    return features;
}

// The first shipped main level with the feature; 0 when none has it.
int FirstLevelWith(const std::function<bool(const nlohmann::json&)>& has) {
    // Levels are tried from 1 upwards until a file is missing, so the numbering must have no gaps:
    // a level after a gap is never looked at.
    for (int id = 1;; ++id) {
        const fs::path file =
            fs::path(MERROWIN_SOURCE_DIR "/content/levels/LevelConfigs") / (std::to_string(id) + ".json");
        if (!fs::exists(file)) return 0;
        const nlohmann::json level = nlohmann::json::parse(ReadFile(file));
        for (const nlohmann::json& cell : level.at("cells"))
            if (CellHas(cell, has)) return id;
    }
}

} // namespace

TEST(FeaturePreview, EveryPreviewedFeatureArrivesAtItsLevelAndNotBefore) {
    int configs = 0;
    for (const auto& entry : fs::directory_iterator(MERROWIN_SOURCE_DIR "/content/tables")) {
        const std::string name = entry.path().filename().string();
        // Finding the prefix at position 0 takes in each table whose name starts with
        // globalconfig, whatever follows.
        if (name.rfind("globalconfig", 0) != 0) continue;
        const nlohmann::json rows = nlohmann::json::parse(ReadFile(entry.path()));
        for (const nlohmann::json& row : rows) {
            if (!row.contains("GameplayPreview")) continue;
            // Counts the rows that have a preview, so the test cannot pass by finding none.
            ++configs;
            int previous = 0;
            // The column is a string holding JSON, so it is parsed a second time:
            // "[[1,20],[2,35]]" would promise feature 1 at level 20 and feature 2 at level 35.
            const nlohmann::json pairs = nlohmann::json::parse(row["GameplayPreview"].get<std::string>());
            for (const nlohmann::json& pair : pairs) {
                const int feature = pair.at(0), level = pair.at(1);
                SCOPED_TRACE(name + ": feature " + std::to_string(feature));
                // An unknown id must stop here, as at() below would throw.
                ASSERT_TRUE(Features().contains(feature));
                const auto& [what, has] = Features().at(feature);
                // Equality covers both ways to fail: a feature that comes early gives a smaller
                // number, and one that never comes gives 0.
                EXPECT_EQ(FirstLevelWith(has), level)
                    << "the " << what << " is previewed for level " << level;
                // The levels must rise strictly within a row, starting above 0, so two features at
                // the same level fail too.
                EXPECT_GT(level, previous) << "the preview goes up the levels";
                previous = level;
            }
        }
    }
    EXPECT_GE(configs, 1);
}
