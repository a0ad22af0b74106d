// The shipped ladder, tower and hidden-treasure tables keep the rules the events rely on.
#include "features/events/HiddenTreasureBlockGenerator.h"
#include "features/events/SpaceTreasureProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace merrowin;

namespace {

// Checks the shipped table content against the rules the events depend on, so a bad row fails here
// and not in a running event. SetUp loads the tables into TableManager's shared state before each
// test, and TearDown unloads them so that no test sees another's tables. Ladders groups rows by
// level and checks their numbering, and ExpectRisingLadders then checks the grouped needs. The
// tower test relies on the proxy's own track check, while the treasure test draws every outline
// onto a grid.
class ShippedEventTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto path = std::filesystem::path(MERROWIN_ASSET_DIR) /
                          "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes";
        // The skip returns from SetUp, so nothing is loaded and the test body does not run;
        // TearDown still does.
        if (!std::filesystem::exists(path)) GTEST_SKIP() << "no table content in this tree yet";
        TableManager::LoadTableInEditor(path);
    }
    void TearDown() override { TableManager::Unload(); }
};

// Per level, the needs in task order; a level's tasks must run from level x 100 + 1 without gaps.
template <class Rows, class Need>
std::map<int32_t, std::vector<int32_t>> Ladders(const Rows* rows, Need need) {
    std::map<int32_t, std::vector<int32_t>> ladders;
    for (const auto& row : *rows) {
        // Row 203 belongs to ladder 2 as task 3, so two needs must already be there. A gap, a
        // duplicate or a row out of table order fails, and so does an Id ending in 00.
        std::vector<int32_t>& ladder = ladders[row.Id / 100];
        EXPECT_EQ(row.Id % 100, static_cast<int32_t>(ladder.size()) + 1) << "task " << row.Id;
        ladder.push_back(need(row));
    }
    return ladders;
}

void ExpectRisingLadders(const std::map<int32_t, std::vector<int32_t>>& ladders, size_t fewest, size_t most) {
    // Three distinct levels, each within 1 to 3, can only be exactly 1, 2 and 3.
    ASSERT_EQ(ladders.size(), 3u);
    for (const auto& [level, needs] : ladders) {
        SCOPED_TRACE(level);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 3);
        EXPECT_GE(needs.size(), fewest);
        EXPECT_LE(needs.size(), most);
        // Ladders creates a level only when it has a need to add, so front() always has an
        // element.
        EXPECT_GT(needs.front(), 0);
        // Finds the first neighbours where the left need is at least the right one, so equal needs
        // fail as well: 3, 5, 5 stops at the two fives.
        EXPECT_TRUE(std::ranges::adjacent_find(needs, std::greater_equal<>()) == needs.end()) << "needs rise";
    }
}

TEST_F(ShippedEventTablesTest, EveryLadderHasThreeLevelsOfRisingTasks) {
    // 99 is the highest task number the last two digits of an Id can hold.
    ExpectRisingLadders(Ladders(TableManager::GetKeyChallenge(), [](const auto& r) { return r.Need; }), 1,
                        99);
    ExpectRisingLadders(Ladders(TableManager::GetPassengerClub(), [](const auto& r) { return r.Need; }), 1,
                        99);
    // The rise-up window lays out 8, 9 or 10 tasks.
    ExpectRisingLadders(Ladders(TableManager::GetCircusquest(), [](const auto& r) { return r.NeedLevel; }), 8,
                        10);
}

TEST_F(ShippedEventTablesTest, EveryTowerTrackIsSound) {
    // Comparing with an empty list, not just testing for emptiness, makes a failure print each
    // message about a broken track.
    EXPECT_EQ(SpaceTreasureProxy::CheckTracks(), std::vector<std::string>{});
    for (int32_t stage = 1; stage <= 3; ++stage) {
        const auto [first, second] = SpaceTreasureProxy::GetRangeDifficultyByStage(stage);
        EXPECT_GT(first, 0) << "stage " << stage;
        EXPECT_GT(second, first) << "stage " << stage;
    }
}

// The collection panel of a map shows the outline of every gem to find: each outline, turned or not,
// lies inside the panel's columns and rows, and no two share a cell.
TEST_F(ShippedEventTablesTest, EveryHiddenTreasureMapsOutlinesFitItsPanelWithoutOverlapping) {
    const auto* maps = TableManager::GetHiddenTreasureReward();
    const auto* gems = TableManager::GetHiddenTreasureConfig();
    ASSERT_NE(maps, nullptr);
    ASSERT_NE(gems, nullptr);
    int mapsChecked = 0;
    for (const auto& map : *maps) {
        SCOPED_TRACE("map " + std::to_string(map.Id));
        ASSERT_EQ(map.CollectionMapSize.size(), 2u);
        const int32_t cols = map.CollectionMapSize[0], rows = map.CollectionMapSize[1];
        // Indexed by column, then row; 0 marks a free cell and any other value is the Id of the
        // gem row covering it.
        std::vector<std::vector<int32_t>> owner(static_cast<size_t>(cols), std::vector<int32_t>(rows, 0));
        int outlines = 0;
        for (const auto& gem : *gems) {
            if (gem.GemGroup != map.GemGroup) continue;
            SCOPED_TRACE("gem row " + std::to_string(gem.Id));
            ++outlines;
            ASSERT_EQ(gem.GemMapPos.size(), 2u);
            const auto [shortSide, longSide] = HiddenTreasureBlockGenerator::GetTileTypeById(gem.GemID);
            // From 90 up the sides swap: a 1 x 2 outline stands 1 wide and 2 high, and turned it
            // lies 2 wide and 1 high.
            const bool turned = gem.GemRotation > 89;
            const int32_t width = turned ? longSide : shortSide, height = turned ? shortSide : longSide;
            const int32_t x = gem.GemMapPos[0], y = gem.GemMapPos[1];
            // This has to stop the test, because the loops below index the grid without a check of
            // their own. At x 4, a width of 2 ends at 6 and leaves a panel of 5 columns.
            ASSERT_TRUE(x >= 0 && y >= 0 && x + width <= cols && y + height <= rows)
                << width << " x " << height << " at " << x << "," << y << " leaves the " << cols << " x "
                << rows << " panel";
            for (int32_t c = x; c < x + width; ++c)
                for (int32_t r = y; r < y + height; ++r) {
                    int32_t& cell = owner[static_cast<size_t>(c)][static_cast<size_t>(r)];
                    EXPECT_EQ(cell, 0) << "cell " << c << "," << r << " is also gem row " << cell << "'s";
                    cell = gem.Id;
                }
        }
        // A map whose GemGroup matches no gem would otherwise pass without a single check.
        EXPECT_GT(outlines, 0);
        ++mapsChecked;
    }
    // Guards against an empty table, for which the loop would have nothing to fail on.
    EXPECT_GT(mapsChecked, 0);
}

} // namespace
