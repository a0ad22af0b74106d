// The shipped ladder and tower tables keep the rules the events rely on.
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

class ShippedEventTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto path = std::filesystem::path(MERROWIN_ASSET_DIR) /
                          "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes";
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
        std::vector<int32_t>& ladder = ladders[row.Id / 100];
        EXPECT_EQ(row.Id % 100, static_cast<int32_t>(ladder.size()) + 1) << "task " << row.Id;
        ladder.push_back(need(row));
    }
    return ladders;
}

void ExpectRisingLadders(const std::map<int32_t, std::vector<int32_t>>& ladders, size_t fewest, size_t most) {
    ASSERT_EQ(ladders.size(), 3u);
    for (const auto& [level, needs] : ladders) {
        SCOPED_TRACE(level);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 3);
        EXPECT_GE(needs.size(), fewest);
        EXPECT_LE(needs.size(), most);
        EXPECT_GT(needs.front(), 0);
        EXPECT_TRUE(std::ranges::adjacent_find(needs, std::greater_equal<>()) == needs.end()) << "needs rise";
    }
}

TEST_F(ShippedEventTablesTest, EveryLadderHasThreeLevelsOfRisingTasks) {
    ExpectRisingLadders(Ladders(TableManager::GetKeyChallenge(), [](const auto& r) { return r.Need; }), 1,
                        99);
    ExpectRisingLadders(Ladders(TableManager::GetPassengerClub(), [](const auto& r) { return r.Need; }), 1,
                        99);
    // The rise-up window lays out 8, 9 or 10 tasks.
    ExpectRisingLadders(Ladders(TableManager::GetCircusquest(), [](const auto& r) { return r.NeedLevel; }), 8,
                        10);
}

TEST_F(ShippedEventTablesTest, EveryTowerTrackIsSound) {
    EXPECT_EQ(SpaceTreasureProxy::CheckTracks(), std::vector<std::string>{});
    for (int32_t stage = 1; stage <= 3; ++stage) {
        const auto [first, second] = SpaceTreasureProxy::GetRangeDifficultyByStage(stage);
        EXPECT_GT(first, 0) << "stage " << stage;
        EXPECT_GT(second, first) << "stage " << stage;
    }
}

} // namespace
