// Drives in a level with its scene root: the paths to the slots and away, the looks on the way, and
// leaving the level while vehicles drive.

#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/RunToPlatformCommand.h"
#include "gameplay/VehicleRunAwayCommand.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectWithSeat.h"
#include "support/LevelPlayFixture.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The braces make cells an array holding one object, so a test can push_back further cells onto
// the result. The car gets no colorIndex, and its pathIndex of 1 is what the tests look it up by.
nlohmann::json OneCar(int32_t x, float angle) {
    return {{"cells", {{{"category", 1}, {"x", x}, {"y", 0}, {"angle", angle}, {"pathIndex", 1}}}}};
}

// Compares by straight distance with an absolute tolerance of a thousandth of a unit, because the
// route points come out of float arithmetic and need not match bit for bit.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::distance(a, b) < 1e-3f;
}

// Counts arrivals through the event bus and starts drives by hand. The level itself comes from the
// base fixture, so StartLevel has to run before Tap or PathOf is used.
class VehicleDriveLevelTest : public LevelPlayFixture {
protected:
    VehicleDriveLevelTest() {
        EventManager::Register<GamePlayEvent::VehicleReachedPlatform>()
            .Subscribe([this](const GamePlayEvent::VehicleReachedPlatform&) { ++reached; })
            .AddTo(subscriptions);
    }
    // The handler captures this and sits on a static event bus. Without the dispose, an arrival in
    // a later test would increment the counter of a destroyed fixture.
    ~VehicleDriveLevelTest() override { subscriptions.Dispose(); }

    // Starts the drive command directly instead of sending a click event, so whatever the level
    // does on a click does not run here. The command is queued before it executes. The vehicle is
    // handed back so that a test can tap and bind it in one declaration.
    VehicleEntity& Tap(VehicleEntity& vehicle) {
        auto drive = std::make_shared<RunToPlatformCommand>(*gamePlay, vehicle, 0.0f);
        gamePlay->Commands().Enqueue(drive);
        drive->Execute();
        return vehicle;
    }
    // Reads the path off the scene object, not the entity. The vehicle must have an object with a
    // path set, since both pointers are followed unchecked.
    std::vector<glm::vec3> PathOf(const VehicleEntity& vehicle) const {
        std::vector<glm::vec3> nodes;
        for (const PathNode& node : ObjectOf(vehicle)->Path()->Path)
            nodes.push_back(node.Pos);
        return nodes;
    }

    int reached = 0;
    engine::CompositeDisposable subscriptions;
};

} // namespace

// Rebuilds the expected route from the level's own geometry and compares it node by node, then
// lets the drive finish. Going up gives four nodes: board position, top edge, road point, slot.
// Going straight down gives six, because the route must first follow the bottom edge to the right
// corner and climb that side.
TEST_F(VehicleDriveLevelTest, ATappedVehicleLeavesByItsEdgeAlongTheBoardToTheRoadAndIntoItsSlot) {
    struct Case {
        const char* name;
        float angle;
        int32_t x;
        // Expected nodes between the board position and the road point, from the exit rectangle.
        std::vector<glm::vec3> (*edge)(glm::vec3 pos, const PlaneRect& exit);
    };
    for (const Case& c : std::vector<Case>{
             {"up through the top", 90.0f, 0,
              [](glm::vec3 pos, const PlaneRect&r) {
                  return std::vector<glm::vec3>{{pos.x, 0, r.yMin + r.height}};
              }},
             {"straight down, nearer the right edge", 270.0f, 3,
              [](glm::vec3 pos, const PlaneRect&r) {
                  const float right = r.xMin + r.width;
                  return std::vector<glm::vec3>{
                      {pos.x, 0, r.yMin}, {right, 0, r.yMin}, {right, 0, r.yMin + r.height}};
              }},
         }) {
        SCOPED_TRACE(c.name);
        // A second car far to the left keeps the exit rectangle's centre left of the first.
        nlohmann::json level = OneCar(c.x, c.angle);
        level["cells"].push_back({{"category", 1}, {"x", -6}, {"y", 0}, {"angle", 90}, {"pathIndex", 2}});
        StartLevel(3, level);
        VehicleEntity& vehicle = Tap(*gamePlay->GetVehicleByPathID(1));
        const GamePlayPorvantaPlatform& slot = *gamePlay->GetParkingQueue().GetPlatformByIndex(0);
        const glm::vec3 road = gamePlay->GetPlatformRayRoadIntersect(slot);

        // WorldPos can be read after the tap because it stays the position on the board. Only the
        // scene object moves along the path.
        std::vector<glm::vec3> expected{vehicle.WorldPos};
        for (const glm::vec3& node : c.edge(vehicle.WorldPos, gamePlay->BoxColliderRect()))
            expected.push_back(node);
        expected.push_back(road);
        expected.push_back(slot.GetTransform().Position());
        const std::vector<glm::vec3> path = PathOf(vehicle);
        ASSERT_EQ(path.size(), expected.size());
        for (size_t i = 0; i < path.size(); ++i)
            EXPECT_TRUE(Near(path[i], expected[i])) << "node " << i;
        EXPECT_EQ(gamePlay->DrivingToPlatformList(), std::vector<VehicleEntity*>{&vehicle});

        // The object is bound while the vehicle still drives and read again after arrival: parking
        // keeps the same object and switches on another look within it.
        VehicleObject& object = *ObjectOf(vehicle);
        ASSERT_TRUE(RunUntil([&] { return reached == 1; }, 20.0f));
        EXPECT_EQ(gamePlay->GetParkingQueue().GetEntity(0), &vehicle);
        EXPECT_TRUE(gamePlay->DrivingToPlatformList().empty());
        EXPECT_TRUE(Near(object.GetTransform().Position(), slot.GetTransform().Position()));
        EXPECT_TRUE(
            object.withSeatVehicle->GetGameObject().ActiveSelf()); // the parked look, taken on the road
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1. A value above 0.9999 allows a deviation of about 1.6 degrees.
        const glm::quat parked = engine::Transform::Euler(
            {0.0f, GamePlayAnimationParam::Instance().PlatformRotateAngle - 90.0f, 0.0f});
        EXPECT_GT(std::abs(glm::dot(object.GetTransform().LocalRotation(), parked)), 0.9999f);
        // Both cases run in one fixture, so the count goes back to zero and the level ends before
        // the next one starts. Otherwise the wait for reached == 1 would be over before the second
        // car had moved.
        reached = 0;
        EndLevel();
    }
}

TEST_F(VehicleDriveLevelTest, AFullVehicleBacksOntoTheRoadDrivesOffToTheRightAndGoes) {
    StartLevel(3, OneCar(0, 90.0f));
    VehicleEntity& vehicle = Tap(*gamePlay->GetVehicleByPathID(1));
    // Copied now because the entity leaves the level when the departure ends. Afterwards it can
    // only be asked for by id.
    const int32_t id = vehicle.Id;
    ASSERT_TRUE(RunUntil([&] { return reached == 1; }, 20.0f));
    VehicleObject& object = *ObjectOf(vehicle);
    const glm::vec3 parkedAt = object.GetTransform().Position();
    const glm::vec3 road =
        gamePlay->GetPlatformRayRoadIntersect(*gamePlay->GetParkingQueue().GetPlatformByIndex(0));
    const PlaneRect& exit = gamePlay->BoxColliderRect();

    auto departure = std::make_shared<VehicleRunAwayCommand>(*gamePlay, vehicle);
    gamePlay->Commands().Enqueue(departure);
    departure->Execute();
    // Just longer than the tenth of a second a departing vehicle still holds its slot, so the slot
    // is free and the drive has barely begun.
    StepSeconds(0.12f);

    EXPECT_EQ(gamePlay->GetParkingQueue().GetVehicleCount(), 0); // free as it sets off
    ASSERT_TRUE(object.IsDriving());
    const std::vector<PathNode>& path = object.Path()->Path;
    // The four nodes are the slot, the road point behind it, a point 10 to the left on the road,
    // and a point 25 beyond the right side of the exit rectangle. The half turn sits on the two
    // nodes reached in reverse; the ends carry none, so the vehicle drives off forwards.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_TRUE(Near(path[0].Pos, parkedAt));
    EXPECT_TRUE(Near(path[1].Pos, road));
    EXPECT_TRUE(Near(path[2].Pos, road - glm::vec3(10, 0, 0)));
    EXPECT_TRUE(Near(path[3].Pos, {exit.xMin + exit.width + 25, 0, road.z}));
    EXPECT_EQ((std::vector<float>{path[0].RotateAngle, path[1].RotateAngle, path[2].RotateAngle,
                                  path[3].RotateAngle}),
              (std::vector<float>{0, 180, 180, 0}));

    ASSERT_TRUE(RunUntil([&] { return departure->IsCompleted(); }, 30.0f));
    EXPECT_EQ(object.Entity(), nullptr); // back in its pool
    EXPECT_EQ(FindVehicle(id), nullptr);
}

// Ends the level with one vehicle departing and another still on its way to a slot. The arrival
// count must stay at the 1 that the first vehicle made before, and both scene objects must have
// let go of their entities.
TEST_F(VehicleDriveLevelTest, LeavingTheLevelMidDriveAndMidDepartureRunsNoCallback) {
    nlohmann::json level = OneCar(0, 90.0f);
    level["cells"].push_back({{"category", 1}, {"x", 4}, {"y", 0}, {"angle", 90}, {"pathIndex", 2}});
    StartLevel(3, level);
    VehicleEntity& first = Tap(*gamePlay->GetVehicleByPathID(1));
    ASSERT_TRUE(RunUntil([&] { return reached == 1; }, 20.0f));
    auto departure = std::make_shared<VehicleRunAwayCommand>(*gamePlay, first);
    gamePlay->Commands().Enqueue(departure);
    departure->Execute();
    StepSeconds(0.12f);
    VehicleEntity& second = Tap(*gamePlay->GetVehicleByPathID(2));
    // The objects are fetched before the level ends, because they are looked up through the
    // entities, and it is the objects that are examined afterwards.
    VehicleObject* departing = ObjectOf(first);
    VehicleObject* driving = ObjectOf(second);
    ASSERT_TRUE(departing->IsDriving() && driving->IsDriving());

    EndLevel();
    // Gives any tween or timer left over from the two drives ample time to fire, which would show
    // as a second arrival.
    StepSeconds(5.0f);

    EXPECT_EQ(reached, 1);
    EXPECT_EQ(departing->Entity(), nullptr);
    EXPECT_EQ(driving->Entity(), nullptr);
    EXPECT_FALSE(driving->IsDriving());
}

TEST_F(VehicleDriveLevelTest, ADepartureThatLeavesTwoSlotsFreeEndsTheLastSlotWarning) {
    nlohmann::json row = LevelRow(3);
    // The row has to be changed before StartLevel. With two slots, one parked car leaves exactly
    // one free, which is when the warning shows.
    row["FreeCarPlace"] = 2;
    SetLevelRow(row);
    nlohmann::json level = OneCar(0, 90.0f);
    level["cells"].push_back({{"category", 1}, {"x", 4}, {"y", 0}, {"angle", 90}, {"pathIndex", 2}});
    StartLevel(3, level);
    // Collects the indices of the slots whose warning is active, so a failure shows which slot is
    // wrong. An empty list means no warning at all.
    const auto warned = [&] {
        std::vector<int32_t> slots;
        for (int32_t index = 0; index < 2; ++index)
            if (gamePlay->GetParkingQueue().GetPlatformByIndex(index)->warningRoot->ActiveSelf())
                slots.push_back(index);
        return slots;
    };
    VehicleEntity& first = *gamePlay->GetVehicleByPathID(1);
    // Goes through the click event instead of Tap, so that the level's own click handling takes
    // part. The car takes slot 0, which leaves slot 1 as the one that warns.
    EventManager::Send(GamePlayEvent::ClickVehicle{&first});
    ASSERT_TRUE(RunUntil([&] { return reached == 1; }, 20.0f));
    EXPECT_EQ(warned(), std::vector<int32_t>{1}) << "one slot left";

    auto departure = std::make_shared<VehicleRunAwayCommand>(*gamePlay, first);
    gamePlay->Commands().Enqueue(departure);
    departure->Execute();
    StepSeconds(0.12f);
    EXPECT_EQ(gamePlay->GetParkingQueue().GetEmptyPosCount(), 2);
    EXPECT_TRUE(warned().empty()) << "both slots free, with no car tapped since";
}
