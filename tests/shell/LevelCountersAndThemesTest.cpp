/*
 * Exercises the counters that gather over one level and the theme position worked out from the
 * player's level. The counter tests feed a fresh SingleUseData with item uses and collected
 * things, then read the sums back by item id, by item kind or by revive. The theme test loads its
 * own unlock rows, sets the level on a started user and initialises the shared ThemeUnlocker again
 * for each case.
 */
#include "PlayerFixture.h"
#include "shell/SingleUseData.h"
#include "shell/ThemeUnlocker.h"

#include <limits>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class LevelCountersTest : public PlayerFixture {};

} // namespace

TEST_F(LevelCountersTest, RevivesCountInTheTotalAndAfterANormalLossWhoeverPaid) {
    SingleUseData data;
    data.SaveItemConsume(SingleUseData::REVIVE_ITEM_ID, 1, LevelLoseType::Normal, false);
    data.SaveItemConsume(SingleUseData::REVIVE_ITEM_ID, 1, LevelLoseType::AmbulanceDead, true);
    data.SaveItemConsume(SingleUseData::REVIVE_ITEM_ID, 1, LevelLoseType::OutOfTimer, false);
    data.SaveItemConsume(SingleUseData::REVIVE_ITEM_ID, 1, LevelLoseType::Normal, true);
    EXPECT_EQ(data.TotalReviveCount(), 4);
    // The first and last uses follow a normal loss, one paid and one by video, so 2 of the 4 count
    // here.
    EXPECT_EQ(data.NormalReviveUsedCount(), 2);
    EXPECT_EQ(data.GetConsumeItemCount(SingleUseData::REVIVE_ITEM_ID), 4);
}

TEST_F(LevelCountersTest, UsesAreSummedByItemKind) {
    SingleUseData data;
    data.SaveItemConsume(4, 1, LevelLoseType::Normal, false); // shuffle
    data.SaveItemConsume(2, 1, LevelLoseType::Normal, false); // undo
    data.SaveItemConsume(5, 2, LevelLoseType::Normal, false); // extra slot
    // One shuffle plus two extra slots make 3; the undo stays out because its kind is not in the
    // list.
    EXPECT_EQ(data.GetItemUsedTotalCount(
                  {ItemType::Expansion, ItemType::Exchange, ItemType::Shuffle, ItemType::Revival}),
              3);
    EXPECT_EQ(data.GetConsumeItemCount(ItemType::Undo), 1);
    EXPECT_EQ(data.GetConsumeItemCount(3), 0);
    data.SaveItemConsume(424, 1, LevelLoseType::Normal, false);
    // Summing by kind looks up the used ids in the item table, so the unknown id 424 makes even a
    // question about undo throw.
    EXPECT_THROW(data.GetConsumeItemCount(ItemType::Undo), std::runtime_error);
}

TEST_F(LevelCountersTest, ResetClearsEverything) {
    SingleUseData data;
    data.AddOneKey(2);
    data.AddOneLight(1);
    data.AddPassengerClub(5);
    data.SaveItemConsume(SingleUseData::REVIVE_ITEM_ID, 1, LevelLoseType::Normal, false);
    data.Reset();
    EXPECT_EQ(data.CollectedKey() + data.CollectedLight() + data.CollectedPassengerClub(), 0);
    EXPECT_EQ(data.TotalReviveCount() + data.NormalReviveUsedCount(), 0);
    EXPECT_EQ(data.GetConsumeItemCount(SingleUseData::REVIVE_ITEM_ID), 0);
}

TEST_F(LevelCountersTest, TheThemeIndexFollowsTheUnlockLevels) {
    nlohmann::json tables = BaseTables();
    tables["themeconfig"] = {
        {{"Id", 1}, {"UnLockLevel", 1}}, {{"Id", 2}, {"UnLockLevel", 30}}, {{"Id", 3}, {"UnLockLevel", 60}}};
    LoadTables(tables);
    UserProxy& user = StartUser();
    constexpr int32_t OPEN = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t level, index, lo, hi, done, span;
    };
    // The done part is the level minus one minus the lower bound, not below 0: level 45 gives 45 -
    // 1 - 30 = 14. A theme begins one level after its unlock level, so 30 still belongs to index 0
    // and 31 to index 1.
    for (const Case& c : {Case{1, 0, 1, 30, 0, 29}, Case{30, 0, 1, 30, 28, 29}, Case{31, 1, 30, 60, 0, 30},
                          Case{45, 1, 30, 60, 14, 30}, Case{70, 2, 60, OPEN, 9, OPEN - 60}}) {
        user.GetUserData().curLevel = c.level;
        ThemeUnlocker& themes = ThemeUnlocker::Instance();
        themes.Init();
        EXPECT_EQ(themes.CurUnlockIndex(), c.index) << c.level;
        EXPECT_EQ(themes.GetCurrentIndexBounds(), std::make_pair(c.lo, c.hi)) << c.level;
        EXPECT_EQ(themes.GetCurrentProgressInWinLevel(), std::make_pair(c.done, c.span)) << c.level;
    }
}
