/*
 * Sends the exchange and shuffle boosters as events to a level with its scene and steps time
 * through their animations. Progress is read from outside, by the touch lock count and the
 * completion event. The lock count is taken after the level has started and before the event goes
 * out, and later values are compared with it, so locks held for other reasons do not matter.
 */
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/VehicleEntity.h"
#include "support/LevelPlayFixture.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// All cars share row 8 and the same angle; a caller varies the column, the path index and the
// colour.
nlohmann::json Car(int32_t x, int32_t pathIndex, int32_t color) {
    return {{"category", 1}, {"x", x}, {"y", 8}, {"angle", 90.0f}, {"pathIndex", pathIndex}, {"colorIndex", color}};
}

// Three different colours, so any exchange shows in the order, while sorting the colours gives 1,
// 2, 3 again.
const nlohmann::json THREE_CARS = {{"cells", {Car(4, 1, 1), Car(10, 2, 2), Car(16, 3, 3)}}};

class BoosterSceneTest : public LevelPlayFixture {
protected:
    std::vector<int32_t> Colors() const {
        std::vector<int32_t> colors;
        for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities())
            colors.push_back(vehicle->Specie);
        return colors;
    }
};

} // namespace

// Four passes of 0.4 s take 1.6 s. At 1.2 s the lock must still be held, and the further second
// allowed reaches 2.2 s, well past the end.
TEST_F(BoosterSceneTest, AnExchangeShowsFourPassesWithTouchLockedThenEndsWithThePermutation) {
    GamePlayVehicle& level = StartLevel(3, THREE_CARS);
    const int touchLocks = UIManager::Instance().TouchLockCount();
    EventManager::Send(GamePlayEvent::Exchange{true});
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), touchLocks + 1);
    StepSeconds(1.2f); // three passes of 0.4 s
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), touchLocks + 1) << "the fourth pass still runs";
    ASSERT_TRUE(RunUntil([&] { return UIManager::Instance().TouchLockCount() == touchLocks; }, 1.0f));
    std::vector<int32_t> colors = Colors();
    EXPECT_NE(colors, (std::vector<int32_t>{1, 2, 3})) << "the scripted draws move colours";
    // Sorted, the colours must match the starting set, which shows that none was lost or doubled;
    // the check before it shows that they moved.
    std::sort(colors.begin(), colors.end());
    EXPECT_EQ(colors, (std::vector<int32_t>{1, 2, 3}));
    // The lock is released before the command list is checked; two more steps let the finished
    // command leave it.
    Step(2);
    EXPECT_EQ(level.Commands().Count(), 0u);
}

// Both boosters are stopped 0.3 s in, which for the exchange is inside its first pass. Ending the
// level has to give back the one lock the booster took.
TEST_F(BoosterSceneTest, LeavingTheLevelMidExchangeOrMidShuffleStopsItAndGivesTheTouchLockBack) {
    for (const bool exchange : {true, false}) {
        StartLevel(3, THREE_CARS);
        const int touchLocks = UIManager::Instance().TouchLockCount();
        if (exchange)
            EventManager::Send(GamePlayEvent::Exchange{true});
        else
            EventManager::Send(GamePlayEvent::Shuffle{true});
        StepSeconds(0.3f);
        ASSERT_EQ(UIManager::Instance().TouchLockCount(), touchLocks + 1) << (exchange ? "exchange" : "shuffle");
        EndLevel();
        EXPECT_EQ(UIManager::Instance().TouchLockCount(), touchLocks);
        // Two seconds are longer than the whole 1.6 s exchange, so a pass left running would come
        // due here.
        StepSeconds(2.0f); // nothing of it calls back into the level left
    }
}

TEST_F(BoosterSceneTest, AShuffleWalksThePassengersOutAndTheNewOnesIn) {
    GamePlayVehicle& level = StartLevel(3, THREE_CARS);
    const int32_t total = level.PassengerQueue().GetTotalPassengerCount();
    int completed = 0;
    // The handler writes to `completed` by reference; the subscription is declared after the
    // counter and so is destroyed before it.
    engine::Subscription done = EventManager::Register<GamePlayEvent::ShuffleCompleted>().Subscribe(
        [&](const GamePlayEvent::ShuffleCompleted&) { ++completed; });
    EventManager::Send(GamePlayEvent::Shuffle{true});
    EXPECT_TRUE(level.IsShuffling());
    Step();
    EXPECT_EQ(completed, 0) << "the passengers are still walking";
    // Waits for the completion event instead of a fixed time, as the walks out and in depend on
    // the lines. Afterwards the total is unchanged and each passenger in the line has a scene
    // object.
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, 20.0f));
    EXPECT_FALSE(level.IsShuffling());
    EXPECT_EQ(level.PassengerQueue().GetTotalPassengerCount(), total);
    for (const VehiclePassengerEntity* passenger : level.PassengerQueue().Passengers())
        EXPECT_NE(ObjectOf(*passenger), nullptr);
}
