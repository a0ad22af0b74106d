/*
 * Checks the per-level counters of SingleUseData against a small item table written in memory.
 * Each use is saved with its item id, amount, kind of loss and whether a video paid for it; the
 * tests then read the sums by id, by kind and by the various revive counts. Sums by kind need the
 * table, while those by id do not.
 */
#include "shell/SingleUseData.h"

#include "tables/TableJson.h"
#include "tables/TableManager.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace merrowin;

namespace {

class SingleUseDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Id and kind differ for the revive, id 15 being of kind 10, so mixing the two up would
        // show. Ids 16 and 77 have no row on purpose.
        TableWriter writer;
        TableJson::WriteTable(writer, "item",
                              nlohmann::json::parse(R"([{"Id":2,"ItemType":2},{"Id":3,"ItemType":3},
                                  {"Id":4,"ItemType":4},{"Id":5,"ItemType":5},{"Id":15,"ItemType":10},
                                  {"Id":24,"ItemType":24}])"),
                              "item.json");
        TableManager::InitTableByStream(writer.TakeBytes());
    }
    // The tables are global, so they are dropped here and do not reach the next test.
    void TearDown() override { TableManager::Unload(); }

    SingleUseData data;
};

} // namespace

TEST_F(SingleUseDataTest, RevivesCountByTheirLossWhoeverPaid) {
    data.SaveItemConsume(15, 1, LevelLoseType::Normal, false);       // coins after a normal loss
    data.SaveItemConsume(15, 1, LevelLoseType::AmbulanceDead, true); // an advert after an ambulance loss
    data.SaveItemConsume(16, 1, LevelLoseType::OutOfTimer, false);   // the timer revive is no revive
    EXPECT_EQ(data.TotalReviveCount(), 2);
    // The ambulance revive counts in the total of 2 but not among the normal ones.
    EXPECT_EQ(data.NormalReviveUsedCount(), 1);
    EXPECT_EQ(data.GetConsumeItemCount(15), 2);
    // Counting by id works for 16 although the table has no row for it.
    EXPECT_EQ(data.GetConsumeItemCount(16), 1);
    EXPECT_EQ(data.GetConsumeItemCount(2), 0);
}

// The price ladders climb with coin and free revives only; a video or bundle revive keeps the step.
TEST_F(SingleUseDataTest, LadderStepsCountOnlyRevivesWithoutAVideo) {
    data.SaveItemConsume(15, 1, LevelLoseType::Normal, false);
    data.SaveItemConsume(15, 1, LevelLoseType::Normal, true);
    data.SaveItemConsume(15, 1, LevelLoseType::AmbulanceDead, false);
    data.SaveItemConsume(15, 1, LevelLoseType::AmbulanceDead, true);
    data.SaveItemConsume(16, 1, LevelLoseType::OutOfTimer, false);
    // Of the two normal-loss revives one was by video, so the step is 1; the ambulance ladder
    // drops its video revive the same way. The total still takes all four uses of item 15.
    EXPECT_EQ(data.ReviveUsedCount(), 1);
    EXPECT_EQ(data.ReviveAmbulanceCount(), 1);
    EXPECT_EQ(data.TotalReviveCount(), 4);
    data.Reset();
    EXPECT_EQ(data.ReviveUsedCount() + data.ReviveAmbulanceCount(), 0);
}

TEST_F(SingleUseDataTest, UsesAreSummedByTheKindsAsked) {
    data.SaveItemConsume(4, 1, LevelLoseType::Normal, false);  // shuffle
    data.SaveItemConsume(2, 1, LevelLoseType::Normal, false);  // undo
    data.SaveItemConsume(24, 1, LevelLoseType::Normal, false); // the free-once shuffle is a kind of its own
    const std::vector<ItemType> failedLevelKinds = {ItemType::Expansion, ItemType::Exchange,
                                                    ItemType::Shuffle, ItemType::Revival};
    // The shuffle alone matches. Undo is not asked for, and item 24 has kind 24, so it does not
    // add to the shuffles.
    EXPECT_EQ(data.GetItemUsedTotalCount(failedLevelKinds), 1);
    EXPECT_EQ(data.GetConsumeItemCount(ItemType::Undo), 1);
}

TEST_F(SingleUseDataTest, ResetStartsTheNextLevelFromNothing) {
    data.AddOneKey(1);
    data.AddOneLight(6);
    data.AddPassengerClub(4);
    data.SaveItemConsume(15, 1, LevelLoseType::Normal, false);
    data.Reset();
    EXPECT_EQ(data.CollectedKey() + data.CollectedLight() + data.CollectedPassengerClub(), 0);
    EXPECT_EQ(data.TotalReviveCount() + data.NormalReviveUsedCount() + data.GetConsumeItemCount(15), 0);
}

TEST_F(SingleUseDataTest, AUsedItemTheTableDoesNotKnowIsReported) {
    data.SaveItemConsume(77, 1, LevelLoseType::Normal, false);
    // The throw comes from id 77 having no kind, although the question was about shuffles.
    EXPECT_THROW(data.GetConsumeItemCount(ItemType::Shuffle), std::runtime_error);
}
