// The level info window that opens with each daily challenge lists the day's features from the
// calendar table: every shipped day names what its level brings (its board features, a timer, fewer
// free parking spots), so the window never opens blank.
#include "support/LevelFileFeatures.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace merrowin::test;

namespace {

namespace fs = std::filesystem;

// The feature codes of the calendar table that the level file decides, by what shows them on the board.
const std::map<int, std::function<bool(const nlohmann::json&)>>& BoardFeatures() {
    static const std::map<int, std::function<bool(const nlohmann::json&)>> features = {
        {2, [](const nlohmann::json& c) { return Category(c) == 4; }},                     // garages
        {3, [](const nlohmann::json& c) { return Category(c) == 8; }},                     // tunnels
        {4, [](const nlohmann::json& c) { return Category(c) == 5 || Category(c) == 6; }}, // fences
        {5, [](const nlohmann::json& c) { return Category(c) == 7; }},                     // traffic lights
        {6, [](const nlohmann::json& c) { return c.value("fireTruck", false); }},
        {7, [](const nlohmann::json& c) { return c.value("ambulance", false); }},
        {8, [](const nlohmann::json& c) { return c.value("fast", false); }},
    };
    return features;
}

constexpr int TIMER = 1;
constexpr int FEWER_PARKING_SPOTS = 9;
constexpr int USUAL_FREE_PARKING_SPOTS = 5;

nlohmann::json Table(const char* name) {
    return nlohmann::json::parse(ReadFile(fs::path(MERROWIN_SOURCE_DIR "/content/tables") / name));
}

} // namespace

TEST(ChallengeDayFeatures, EveryDayListsWhatItsLevelBrings) {
    std::map<int, nlohmann::json> rows;
    for (const nlohmann::json& row : Table("levelconfig_challenge.json"))
        rows[row.at("Id").get<int>()] = row;
    const nlohmann::json days = Table("levelconfig_challenge_date.json");
    ASSERT_FALSE(days.empty());
    for (const nlohmann::json& day : days) {
        const int id = day.at("Id");
        SCOPED_TRACE("day " + std::to_string(day.at("Date").get<int>()) + ", level " + std::to_string(id));
        const std::vector<int> listed = day.at("LevelTypeShow");
        EXPECT_FALSE(listed.empty()) << "the level info window would open blank";
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()) &&
                    std::adjacent_find(listed.begin(), listed.end()) == listed.end());
        const auto has = [&](int code) {
            return std::find(listed.begin(), listed.end(), code) != listed.end();
        };

        const fs::path file =
            fs::path(MERROWIN_SOURCE_DIR "/content/levels/LevelChallenge") / (std::to_string(id) + ".json");
        ASSERT_TRUE(fs::exists(file));
        const nlohmann::json cells = nlohmann::json::parse(ReadFile(file)).at("cells");
        for (const auto& [code, feature] : BoardFeatures())
            EXPECT_EQ(has(code),
                      std::any_of(cells.begin(), cells.end(),
                                  [&](const nlohmann::json& cell) { return CellHas(cell, feature); }))
                << "feature " << code;

        ASSERT_TRUE(rows.contains(id));
        const nlohmann::json& row = rows[id];
        EXPECT_EQ(has(TIMER), row.at("TimerLeveltime").get<int>() > 0);
        EXPECT_EQ(has(FEWER_PARKING_SPOTS), row.at("FreeCarPlace").get<int>() < USUAL_FREE_PARKING_SPOTS);
    }
}
