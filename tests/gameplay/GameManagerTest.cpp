/*
 * Checks that GameManager keeps a level's single-use counters after Dispose and clears them when
 * the next level registers.
 */
#include "gameplay/GameManager.h"

#include <gtest/gtest.h>

using namespace merrowin;

TEST(GameManager, ALevelsCountersOutliveItUntilTheNextLevelRegisters) {
    GameManager& manager = GameManager::Instance();
    // Made-up addresses will do, because the test only compares these pointers and never
    // dereferences them.
    auto* firstLevel = reinterpret_cast<GamePlayVehicle*>(0x10);
    manager.Register(firstLevel);
    manager.GetSingleUseData().AddOneKey(2);
    EXPECT_EQ(manager.CurrentGamePlay(), firstLevel);

    manager.Dispose();
    EXPECT_EQ(manager.CurrentGamePlay(), nullptr);
    EXPECT_EQ(manager.GetSingleUseData().CollectedKey(), 2);

    manager.Register(reinterpret_cast<GamePlayVehicle*>(0x20));
    EXPECT_EQ(manager.GetSingleUseData().CollectedKey(), 0);
    manager.Dispose();
}
