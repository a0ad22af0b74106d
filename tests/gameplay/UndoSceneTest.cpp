#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/RunToPlatformCommand.h"
#include "level/GarageEntity.h"
#include "level/TunnelEntity.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "shell/UserProxy.h"
#include "support/LevelPlayFixture.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

constexpr float UP = 90.0f; // heading +z, towards the road

nlohmann::json Bus(int32_t x, int32_t pathIndex, int32_t color) {
    return {{"category", 3}, {"x", x}, {"y", 8}, {"angle", UP}, {"pathIndex", pathIndex}, {"colorIndex", color}};
}

nlohmann::json Car(int32_t x, int32_t pathIndex, int32_t color) {
    return {{"category", 1},      {"x", x}, {"y", 30}, {"angle", UP}, {"pathIndex", pathIndex},
            {"colorIndex", color}};
}

// A garage (category 4) or a tunnel (8) holding a 4-seat car of colour 3, then a 6-seat one of colour 4.
nlohmann::json Container(int32_t category) {
    return {{"category", category},
            {"x", 20},
            {"y", 8},
            {"angle", UP},
            {"pathIndex", 1},
            {category == 4 ? "garageParam" : "tunnelParam",
             {{"Count", 2},
              {"VehicleParam",
               {{{"Category", 1}, {"PathIndex", 4}, {"ColorIndex", 3}},
                {{"Category", 2}, {"PathIndex", 5}, {"ColorIndex", 4}}}}}}};
}

class UndoSceneTest : public LevelPlayFixture {
protected:
    void Tap(VehicleEntity& vehicle) {
        auto drive = std::make_shared<RunToPlatformCommand>(*gamePlay, vehicle, 0.0f);
        gamePlay->Commands().Enqueue(drive);
        drive->Execute();
    }
    bool InLine(const VehiclePassengerEntity& passenger) const {
        const auto& line = gamePlay->PassengerQueue().Passengers();
        return std::find(line.begin(), line.end(), &passenger) != line.end();
    }
};

} // namespace

// The last moment of a boarding walk: the passenger has reached its seat and is shrinking into it.
// An undo then must cancel the walk, or it would seat the passenger later (into a vehicle back on the
// board) and keep it marked as walking, so that it never boards again and the line sticks.
TEST_F(UndoSceneTest, AnUndoAsAPassengerSitsDownSendsItBackToTheLineFreeToBoardAgain) {
    GamePlayVehicle& level = StartLevel(3, {{"cells", {Bus(4, 1, 1), Bus(16, 2, 2)}}});
    VehiclePassengerEntity& head = *level.PassengerQueue().GetFirstPassenger();
    VehicleEntity& bus = *level.GetVehicleByPathID(head.Specie == 1 ? 1 : 2);
    const int32_t busId = bus.Id;
    Tap(bus);
    ASSERT_TRUE(RunUntil(
        [&] {
            const VehiclePassengerObject* walker = ObjectOf(head);
            const VehicleObject* seats = ObjectOf(bus);
            return head.getingOnVehicleId == busId && walker && seats &&
                   walker->GetTransform().Parent() == &seats->GetTransform();
        },
        20.0f));
    ASSERT_EQ(head.VehicleId, -1) << "not seated yet";
    // Its path is over: the undo cannot count on the finished path reporting a cancel.
    ObjectOf(head)->SetCancelCallback(nullptr);

    EventManager::Send(GamePlayEvent::UnDo{true});
    EXPECT_EQ(head.getingOnVehicleId, 0);
    EXPECT_TRUE(InLine(head));
    EXPECT_TRUE(level.GettingOnPassengerDict().empty());
    ASSERT_TRUE(RunUntil([&] { return !bus.IsUndoing; }, 20.0f));
    StepSeconds(1.0f);
    EXPECT_EQ(head.VehicleId, -1) << "the cancelled walk seats nobody";
    EXPECT_EQ(bus.CurrentPassengerCount(), 0);
    EXPECT_NE(level.GetVehicleMap().GetVehicleEntityById(busId), nullptr);

    Tap(bus);
    EXPECT_TRUE(RunUntil([&] { return head.VehicleId == busId; }, 30.0f)) << "the passenger boards again";
}

// Found by the monkey: an exchange made while an undo drove a vehicle back took in the vehicle that
// the vehicle's departure had let out of a tunnel; the undo shrank that one back into the tunnel and
// freed it under the exchange, whose last pass then waited for its pulse for good, touch locked.
// The same befell a vehicle let out of a garage by a fire truck, which takes no part in an exchange.
TEST_F(UndoSceneTest, AnExchangeDuringAnUndoLeavesOutTheVehicleItPullsBackAndEnds) {
    // What stands across the way out and is tapped to let a vehicle out; without it, the garage's
    // first car (out from the start) is.
    enum class Releaser { FirstCar, FireTruck, Car };
    struct Case {
        const char* name;
        int32_t container;
        Releaser releaser;
    };
    for (const Case& c : {Case{"garage, its first car undone", 4, Releaser::FirstCar},
                          Case{"garage, a fire truck undone", 4, Releaser::FireTruck},
                          Case{"tunnel, a car undone", 8, Releaser::Car}}) {
        SCOPED_TRACE(c.name);
        nlohmann::json cells = {Car(4, 2, 1), Car(10, 3, 2), Container(c.container)};
        if (c.releaser != Releaser::FirstCar) {
            nlohmann::json across = {{"x", 20}, {"y", 10}, {"angle", 0}, {"pathIndex", 6}, {"colorIndex", 2}};
            across["category"] = c.releaser == Releaser::FireTruck ? 3 : 1;
            if (c.releaser == Releaser::FireTruck) across["fireTruck"] = true;
            cells.push_back(across);
        }
        GamePlayVehicle& level = StartLevel(3, {{"cells", cells}});
        VehicleMap& map = level.GetVehicleMap();
        const VehicleContainerEntity& container =
            c.container == 4 ? static_cast<const VehicleContainerEntity&>(*map.GarageEntities().front())
                             : static_cast<const VehicleContainerEntity&>(*map.TunnelEntities().front());
        VehicleEntity* releaser = nullptr;
        for (const auto& vehicle : map.VehicleEntities())
            if (c.releaser == Releaser::FirstCar ? vehicle->SpawnByGarageId != -1 : vehicle->Cell.y == 10)
                releaser = vehicle.get();
        ASSERT_NE(releaser, nullptr);
        const size_t held = container.GetRemainingSpecies().size();
        std::vector<int32_t> before;
        for (const auto& vehicle : map.VehicleEntities())
            before.push_back(vehicle->Id);

        Tap(*releaser);
        VehicleEntity* released = nullptr;
        for (const auto& vehicle : map.VehicleEntities())
            if (std::find(before.begin(), before.end(), vehicle->Id) == before.end())
                released = vehicle.get();
        ASSERT_NE(released, nullptr) << "the departure lets a vehicle out";
        ASSERT_EQ(container.GetRemainingSpecies().size(), held - 1);
        const int32_t releasedId = released->Id, releasedColor = released->Specie;

        StepSeconds(1.0f);
        EventManager::Send(GamePlayEvent::UnDo{true});
        // Close enough to its cell that the pull-back comes within the exchange's show, not yet so
        // close that it has begun.
        const glm::vec3 cell = releaser->WorldPos;
        ASSERT_TRUE(RunUntil([&] { return glm::distance(WorldPosOf(*releaser), cell) < 20.0f; }, 10.0f));
        ASSERT_TRUE(releaser->IsUndoing);
        ASSERT_EQ(map.GetVehicleEntityById(releasedId), released);

        UserProxy::Instance()->AddItem(3, 1);
        const int touchLocks = UIManager::Instance().TouchLockCount();
        EventManager::Send(GamePlayEvent::Exchange{});
        ASSERT_EQ(UIManager::Instance().TouchLockCount(), touchLocks + 1) << "the exchange runs";
        Step(3);
        ASSERT_EQ(map.GetVehicleEntityById(releasedId), released) << "not pulled back yet";
        EXPECT_EQ(released->Specie, releasedColor);
        EXPECT_EQ(ObjectOf(*released)->GetTransform().LocalScale(), glm::vec3(1.0f)) << "it takes no pulse";
        EXPECT_TRUE(RunUntil([&] { return UIManager::Instance().TouchLockCount() == touchLocks; }, 5.0f))
            << "the exchange ends and gives the touch back";
        EXPECT_EQ(map.GetVehicleEntityById(releasedId), nullptr) << "the undo took the released vehicle back";
        ASSERT_EQ(container.GetRemainingSpecies().size(), held);
        EXPECT_EQ(container.GetRemainingSpecies().front(), releasedColor) << "it kept its colour";
        EXPECT_TRUE(RunUntil([&] { return level.Commands().Count() == 0; }, 5.0f));
    }
}
