/*
 * Builds boards from small JSON levels or hand-made cells and checks what a VehicleMap then
 * reports: placement, bounds, ray rectangles, queries, removal and clearing. JSON passes through
 * Level::FromJson and SortPathIndex into a flat cell list, which FillEntities pairs with a colour
 * queue to create entities and their rectangles; the bounds tests hand cells straight to
 * CalculateBounds. Entity ids come from a static counter that the fixture restarts, so the ids a
 * test expects depend on nothing else having created entities before its board. Fakes stand in for
 * scene objects: they write to the fixture's call log and hold back dismiss callbacks, so a test
 * decides when a sinking ends.
 */
#include "level/VehicleMap.h"

#include "engine/Engine.h"
#include "framework/PoolManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "level/BoardObjectFakes.h"
#include "level/LevelCounts.h"
#include "level/LevelFlattening.h"
#include "support/TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace merrowin;
using merrowin::testing::CallLog;
namespace fakes = merrowin::testing;

namespace {

// Vehicles queued in a garage or tunnel become cells of their own in the result, so the two JSON
// cells of GARAGE_THEN_FREE give three. A test must therefore supply colours for the queued
// vehicles as well as the free ones.
std::vector<LevelCell> Flatten(std::string_view json) {
    Level level = Level::FromJson(json, "board test");
    return SortPathIndex(level);
}

// Colours 1, 2, ... 10, 1, ... for every vehicle cell of the flattened list.
std::vector<int32_t> Colours(const std::vector<LevelCell>& cells) {
    std::vector<int32_t> colours;
    // The next colour follows from how many were handed out so far, not from the cell's index, so
    // cells that take no colour leave no gap: 0 handed out gives 1, 9 gives 10, and 10 starts
    // again at 1. The values stay within the ordinary range that FillEntities accepts.
    for (const LevelCell& cell : cells)
        if (VehicleMap::TakesColour(cell.category))
            colours.push_back(static_cast<int32_t>(colours.size() % 10) + 1);
    return colours;
}

std::vector<VehicleCategory> Categories(const std::vector<BaseEntity*>& entities) {
    std::vector<VehicleCategory> categories;
    for (const BaseEntity* entity : entities)
        categories.push_back(entity->Cell.category);
    return categories;
}

// The cells are taken by value so that they can be moved into the board while the caller's table
// stays intact. Only LevelDataError is turned into text; another exception type escapes and fails
// the test. Success gives a fixed text, so one comparison can also prove that nothing was thrown.
std::string ErrorOf(std::vector<LevelCell> cells, const std::vector<int32_t>& colours, VehicleMap& map) {
    try {
        map.FillEntities(std::move(cells), colours);
    } catch (const LevelDataError& e) {
        return e.what();
    }
    return "(no error)";
}

class VehicleMapTest : public ::testing::Test {
protected:
    // The id counter is static and outlives each test. Without the restart, expected ids such as 1
    // for the first entity would depend on which tests ran earlier.
    VehicleMapTest() { BaseEntity::IdIndex = 1; }

    // Declared before the map, so it is built first and destroyed after it; the board never
    // outlives the engine.
    engine::TestEngine engine;
    VehicleMap map;
    CallLog log;
};

// A garage holding vehicle a, then the free vehicle b.
const char* GARAGE_THEN_FREE = R"({"cells":[
    {"category":4,"x":3,"y":3,"angle":0,"forward":1,"garageParam":{"VehicleParam":[{"Category":1,"PathIndex":1}]}},
    {"category":2,"x":9,"y":3,"pathIndex":2}
]})";

// One of every kind: a tunnel holding a vehicle, a light, two vehicles, a fence, two switches, a garage.
const char* EVERY_KIND = R"({"cells":[
    {"category":8,"x":1,"y":1,"pathIndex":1,"tunnelParam":{"VehicleParam":[{"Category":1,"PathIndex":9}]}},
    {"category":7,"x":3,"y":3,"pathIndex":2},
    {"category":1,"x":5,"y":5,"pathIndex":3},
    {"category":5,"x":7,"y":7,"pathIndex":4},
    {"category":6,"x":9,"y":9,"pathIndex":5},
    {"category":6,"x":9,"y":12,"pathIndex":6},
    {"category":4,"x":11,"y":11,"pathIndex":7},
    {"category":3,"x":5,"y":13,"pathIndex":8}
]})";

} // namespace

// The queue is consumed in flattened order: garage (no colour), queued vehicle (3), free vehicle
// (5). Were the queued vehicle skipped, the free one would take 3.
TEST_F(VehicleMapTest, ColoursAreTakenInListOrderAlsoByTheVehiclesQueuedInAGarage) {
    map.FillEntities(Flatten(GARAGE_THEN_FREE), {3, 5});
    ASSERT_EQ(map.GarageEntities().size(), 1u);
    ASSERT_EQ(map.VehicleEntities().size(), 1u);
    const GarageEntity& garage = *map.GarageEntities()[0];
    EXPECT_EQ(garage.GetRemainingSpecies(), std::vector<int32_t>{3});
    EXPECT_EQ(map.VehicleEntities()[0]->Specie, 5);
    // Ids in creation order; the queued vehicle gets one only when released.
    EXPECT_EQ(garage.Id, 1);
    EXPECT_EQ(map.VehicleEntities()[0]->Id, 2);
    // MaxCount covers the garage, the queued vehicle and the free one, while only the two that
    // stand on the board have a rectangle.
    EXPECT_EQ(map.MaxCount, 3);
    EXPECT_EQ(map.RayCastRect().Rectangles().size(), 2u);
}

// The offset is half of (distance of the low edge from the centre minus distance of the high
// edge), both taken without sign. Edges 2 and 20 around 15 give (13 - 5) / 2 = 4. Edges 16 and 20
// give (1 - 5) / 2 = -2, which leaves the level at 14 to 18 and not centred, because the low
// edge's distance counts as positive although it lies beyond the centre.
TEST_F(VehicleMapTest, TheLevelIsCentredOnTheMapAreaByHalfTheDifferenceOfItsDistances) {
    struct Case {
        float leftCentre, rightCentre; // x of two four-seat vehicles lying along x
        float offset, minX, maxX;
    };
    // Corners 2 to 20 move by 4; corners 16 to 20, wholly on one side of 15, move by -2 only.
    const Case cases[] = {{3.825f, 18.175f, 4, 6, 24}, {17.825f, 18.175f, -2, 14, 18}};
    for (const Case& c : cases) {
        std::vector<LevelCell> cells(2);
        for (LevelCell& cell : cells) {
            cell.category = VehicleCategory::Vehicle4;
            cell.y = 9; // z 17.95 to 20.05 around the depth's centre 20
        }
        // Column 0 has its centre at x = 1, so subtracting 1 puts the vehicle's centre exactly at
        // the wanted x. With a half length of 1.825, centre 3.825 gives the low edge 2, and centre
        // 18.175 gives the high edge 20.
        cells[0].xOffset = c.leftCentre - 1;
        cells[1].xOffset = c.rightCentre - 1;
        // A new board for each row keeps the offset and count of one case out of the next.
        VehicleMap board;
        board.CalculateBounds(cells);
        EXPECT_NEAR(board.Offset().x, c.offset, 1e-4f);
        EXPECT_NEAR(board.Bound().MinX, c.minX, 1e-4f);
        EXPECT_NEAR(board.Bound().MaxX, c.maxX, 1e-4f);
        // In depth the edges 17.95 and 20.05 lie 2.05 below and 0.05 above the centre 20, so the
        // offset is (2.05 - 0.05) / 2 = 1.
        EXPECT_NEAR(board.Offset().y, 1, 1e-4f);
        EXPECT_NEAR(board.Bound().MinY, 18.95f, 1e-4f);
        EXPECT_NEAR(board.Bound().MaxY, 21.05f, 1e-4f);
        EXPECT_EQ(board.MaxCount, 2);
        // GetWorldPos already includes the offset found by CalculateBounds, so bounds must be
        // calculated before positions are asked for. Row 9 has its raw centre at 19, and the
        // offset of 1 brings it to 20.
        const glm::vec3 placed = board.GetWorldPos(0, 9, cells[0].xOffset, 0);
        EXPECT_NEAR(placed.x, c.leftCentre + c.offset, 1e-4f);
        EXPECT_NEAR(placed.z, 20, 1e-4f);
    }
}

TEST_F(VehicleMapTest, TheDepthOfTheMapAreaComesFromTheRoadPosition) {
    GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    // The tuning object is a singleton shared with the other tests. It is put back before the
    // first check, and the map area is read before that, since it depends on the changed depth.
    const PosParam saved = tuning.RoadPos;
    tuning.RoadPos.z = 30;
    std::vector<LevelCell> cells(1);
    cells[0].category = VehicleCategory::Vehicle4;
    cells[0].y = 9; // z 17.95 to 20.05, above the centre 15
    map.CalculateBounds(cells);
    const PlaneRect area = VehicleMap::GetMapRect();
    tuning.RoadPos = saved;
    // A depth of 30 puts the centre at 15. Both edges lie above it, at distances 2.95 and 5.05, so
    // the level moves by -1.05.
    EXPECT_NEAR(map.Offset().y, -(5.05f - 2.95f) / 2, 1e-4f);
    EXPECT_EQ(area.height, 30);
    EXPECT_EQ(area.width, 30);
}

// A queued vehicle starts at its garage's own centre. When the garage heads along z, the footprint
// is moved one vehicle length plus a gap of 0.5 along the heading before it enters the bounds, so
// the level is centred with room for the vehicle once released.
TEST_F(VehicleMapTest, VehiclesWaitingInAGarageCountWhereTheyWillStandOnlyWhenItFacesAlongZ) {
    const auto rawMinZ = [](float angle) {
        LevelCell garage;
        garage.category = VehicleCategory::Garage;
        garage.x = 7;
        garage.y = 10; // centre (15, 21)
        garage.angle = angle;
        garage.forward = VehicleForward::Down;
        // Copying the garage gives the queued vehicle the same position, angle and forward
        // direction; only its category and its link to a garage differ.
        LevelCell queued = garage;
        queued.category = VehicleCategory::Vehicle4;
        queued.refGaragePathIndex = -100;
        VehicleMap board;
        board.CalculateBounds({garage, queued});
        // Bound is reported after centring, so the offset is taken off again to compare with raw
        // positions worked out from the cell.
        return board.Bound().MinY - board.Offset().y;
    };
    // Heading (0, 0, -1): the vehicle's footprint (z 19.175 to 22.825) moves by -(3.65 + 0.5).
    EXPECT_NEAR(rawMinZ(90), 15.025f, 1e-4f);
    // Heading (1, 0, 0): nothing moves; the garage's own edge is the lowest.
    EXPECT_NEAR(rawMinZ(0), 19.6f, 1e-4f);
}

// The tunnel's centre is (15, 21). The expected box runs from x 13.5 to 25.7 and from z 10.3 to
// 22.5: 1.5 beyond the centre on the closed sides and 10.7 on the sides of the two exits, which
// here face +x and -z.
TEST_F(VehicleMapTest, ATunnelCountsWithAVehicleLengthInFrontOfEachExit) {
    std::vector<LevelCell> cells(1);
    cells[0].category = VehicleCategory::Tunnel;
    cells[0].x = 7;
    cells[0].y = 10;
    map.CalculateBounds(cells);
    EXPECT_NEAR(map.Bound().MinX - map.Offset().x, 13.5f, 1e-4f);
    EXPECT_NEAR(map.Bound().Width(), 12.2f, 1e-4f);
    EXPECT_NEAR(map.Bound().MaxY - map.Offset().y, 22.5f, 1e-4f);
    EXPECT_NEAR(map.Bound().Height(), 12.2f, 1e-4f);
}

// Each light adds two rectangles, its base and then its rail, so light n owns entries 2n and 2n +
// 1. The rail's offset depends on the style, turns with the light, and its enabled flag starts
// from the light's state: 1 is closed, 0 is open.
TEST_F(VehicleMapTest, ATrafficLightsRailingStandsBesideItAndBlocksOnlyWhileClosed) {
    map.FillEntities(Flatten(R"({"cells":[
        {"category":7,"x":7,"y":10,"forward":1,"trafficLightParam":{"style":1,"step":2,"state":1}},
        {"category":7,"x":2,"y":2,"angle":90,"forward":1,"trafficLightParam":{"style":0,"step":2,"state":0}}
    ]})"),
                     {});
    const std::vector<RotatedRectangle>& rects = map.RayCastRect().Rectangles();
    ASSERT_EQ(rects.size(), 4u);
    const TrafficLightEntity& closed = *map.TrafficLightEntities()[0];
    EXPECT_EQ(rects[0].attachRectangleType, AttachRectangleType::Base);
    EXPECT_EQ(rects[1].attachRectangleType, AttachRectangleType::TrafficLightRailing);
    EXPECT_EQ(rects[1].width, 5);
    EXPECT_NEAR(rects[1].center.x, closed.WorldPos.x + 2.8f, 1e-4f);
    EXPECT_NEAR(rects[1].center.y, closed.WorldPos.z + 0.5f, 1e-4f);
    EXPECT_TRUE(rects[1].bEnable);

    // Turned by 90 degrees, the short rail's offset (1.8, 0.5) turns to (0.5, -1.8).
    const TrafficLightEntity& opened = *map.TrafficLightEntities()[1];
    EXPECT_NEAR(rects[3].center.x, opened.WorldPos.x + 0.5f, 1e-4f);
    EXPECT_NEAR(rects[3].center.y, opened.WorldPos.z - 1.8f, 1e-4f);
    EXPECT_FALSE(rects[3].bEnable);

    // A ray along the closed rail's length, clear of the light's base, hits only the rail.
    const glm::vec3 origin{closed.WorldPos.x + 2.8f, 0, closed.WorldPos.z - 5};
    EXPECT_EQ(map.RayCastRect().CheckIntersectionWithRectangles(nullptr, origin, {0, 0, 1}).entity, &closed);
    map.DisableTrafficLightRectangles(closed);
    EXPECT_FALSE(map.RayCastRect().CheckIntersectionWithRectangles(nullptr, origin, {0, 0, 1}).hit);
    map.EnableTrafficLightRectangles(closed);
    EXPECT_TRUE(map.RayCastRect().Rectangles()[1].bEnable);
}

// The order is garages, switches, fences, vehicles, lights, tunnels, whatever order the cells came
// in. Within the vehicles, list order is kept.
TEST_F(VehicleMapTest, TotalEntitiesComeInKindOrderInOneSharedList) {
    map.FillEntities(Flatten(EVERY_KIND), {4, 6, 8});
    std::vector<BaseEntity*>& total = map.GetTotalEntities();
    using C = VehicleCategory;
    EXPECT_EQ(Categories(total), (std::vector<C>{C::Garage, C::FenceSwitch, C::FenceSwitch, C::Fence,
                                                 C::Vehicle4, C::Vehicle10, C::TrafficLight, C::Tunnel}));
    // The returned list is storage owned by the board and refilled on each call. The extra entry
    // is gone after the next call, and a reference held from earlier sees the refilled content, so
    // callers must not expect their changes to last.
    total.push_back(total.front());
    EXPECT_EQ(&map.GetTotalEntities(), &total);
    EXPECT_EQ(total.size(), 8u);
    EXPECT_FALSE(map.TunnelEntities()[0]->IsEmpty());
}

TEST_F(VehicleMapTest, AVehicleThatLeavesIsHandedOverAndComesBackWithANewRectangle) {
    map.FillEntities(
        Flatten(R"({"cells":[{"category":1,"x":2,"pathIndex":4},{"category":2,"x":6,"pathIndex":8}]})"),
        {1, 2});
    VehicleEntity& first = *map.VehicleEntities()[0];
    EXPECT_EQ(map.GetVehicleEntityByPathIndex(4), &first);
    // Ownership passes to the caller, so the reference stays valid while this pointer lives.
    // Removing the same vehicle again finds nothing and returns null instead of a second owner.
    std::unique_ptr<VehicleEntity> left = map.RemoveVehicle(first);
    ASSERT_EQ(left.get(), &first);
    EXPECT_EQ(map.RemoveVehicle(first), nullptr);
    EXPECT_EQ(map.RayCastRect().Rectangles().size(), 1u);
    EXPECT_FALSE(map.IsVehicleExistById(first.Id));
    EXPECT_EQ(map.GetVehicleEntityByPathIndex(4), nullptr);
    EXPECT_EQ(map.GetRemainingCount(), 1);
    EXPECT_FALSE(map.HasVehicleBySeatCount(VehicleCategory::Vehicle4));

    // Adding a vehicle appends both the entity and a fresh rectangle at the end, so a returning
    // vehicle does not regain its old place in the list.
    VehicleEntity& back = map.AddVehicle(std::move(left));
    EXPECT_EQ(map.GetVehicleEntityById(back.Id), &back);
    EXPECT_EQ(map.RayCastRect().Rectangles().back().Vehicle, &back);
    EXPECT_EQ(map.VehicleEntities().back().get(), &back);
    EXPECT_TRUE(map.HasVehicleBySeatCount(VehicleCategory::Vehicle4));
}

// The six colours go to the garage's vehicle, the tunnel's vehicle and the four free ones in that
// order. Ids are 1 for the garage, 2 for the tunnel and 3 to 6 for the free vehicles.
TEST_F(VehicleMapTest, QueriesLookAtTheFreeVehiclesAndWhatGaragesAndTunnelsStillHold) {
    map.FillEntities(Flatten(R"({"cells":[
        {"category":4,"x":1,"pathIndex":1,"garageParam":{"VehicleParam":[{"Category":3,"PathIndex":1,"FireTruck":true}]}},
        {"category":8,"x":5,"pathIndex":2,"tunnelParam":{"VehicleParam":[{"Category":2,"PathIndex":2,"Ambulance":true}]}},
        {"category":2,"x":3,"y":5,"pathIndex":3},
        {"category":1,"x":3,"y":7,"pathIndex":4,"fast":true},
        {"category":2,"x":3,"y":9,"pathIndex":5,"ambulance":true},
        {"category":1,"x":3,"y":11,"pathIndex":6,"clock":true}
    ]})"),
                     {100, 200, 1, 2, 200, 3});
    EXPECT_TRUE(map.IsHaveFastVehicle());
    EXPECT_TRUE(map.IsHaveClockVehicle());
    EXPECT_TRUE(map.IsHaveFiretruckVehicle()); // only queued in the garage
    EXPECT_TRUE(map.IsHaveAmbulanceVehicle());
    EXPECT_EQ(map.GetGarageEntityById(1), map.GarageEntities()[0].get());
    EXPECT_EQ(map.GetTunnelEntityById(2), map.TunnelEntities()[0].get());
    // Id 1 exists but belongs to the garage; the lookups by id search one kind only.
    EXPECT_EQ(map.GetTunnelEntityById(1), nullptr);
    EXPECT_EQ(map.GetTrafficLightEntityById(1), nullptr);

    const auto ids = [](const std::vector<VehicleEntity*>& vehicles) {
        std::vector<int32_t> out;
        for (const VehicleEntity* vehicle : vehicles)
            out.push_back(vehicle->Id);
        return out;
    };
    const VehicleMap::VehicleGroups all = map.GetVehicleListByCategory();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].first, VehicleCategory::Vehicle6); // first seen first
    EXPECT_EQ(ids(all[0].second), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(ids(all[1].second), (std::vector<int32_t>{4, 6}));
    const VehicleMap::VehicleGroups exchange = map.GetVehicleListForExchange();
    ASSERT_EQ(exchange.size(), 2u);
    // Vehicle 5 shares the category of vehicle 3 but is an ambulance, so it is left out of the
    // exchange list.
    EXPECT_EQ(ids(exchange[0].second), (std::vector<int32_t>{3}));

    // Released, the containers are empty but still stand on the board.
    map.AddVehicle(map.GarageEntities()[0]->GeneratorVehicleEntity());
    map.AddVehicle(map.TunnelEntities()[0]->GeneratorVehicleEntity());
    // Index 2 is the free ambulance with id 5, since released vehicles were appended behind the
    // four free ones.
    map.RemoveVehicle(*map.VehicleEntities()[2]);
    EXPECT_TRUE(map.IsHaveGarage());
    EXPECT_TRUE(map.IsHaveTunnel());
    EXPECT_TRUE(map.IsHaveFiretruckVehicle());
    // The released fire truck kept the path index 1 from its garage entry. It is now the last fire
    // truck, so the answer changes only after this removal.
    map.RemoveVehicle(*map.GetVehicleEntityByPathIndex(1));
    EXPECT_FALSE(map.IsHaveFiretruckVehicle());
    EXPECT_FALSE(map.IsHaveFence());
    EXPECT_FALSE(map.IsHaveTraffic());
}

TEST_F(VehicleMapTest, FencesOfAGroupLeaveAtOnceLastFirstAndOthersStay) {
    map.FillEntities(Flatten(R"({"cells":[
        {"category":5,"x":1,"pathIndex":1,"fenceParam":{"groupId":2}},
        {"category":5,"x":3,"pathIndex":2,"fenceParam":{"groupId":1}},
        {"category":5,"x":5,"pathIndex":3,"fenceParam":{"groupId":2}}
    ]})"),
                     {});
    const FenceEntity* first = map.FenceEntities()[0].get();
    const FenceEntity* last = map.FenceEntities()[2].get();
    // This form takes the fences off the board before returning and hands them to the caller. The
    // walk runs from the back, so the third fence comes first in the result.
    std::vector<std::unique_ptr<FenceEntity>> removed = map.RemoveFenceByGroupId(2);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0].get(), last);
    EXPECT_EQ(removed[1].get(), first);
    ASSERT_EQ(map.FenceEntities().size(), 1u);
    EXPECT_EQ(map.FenceEntities()[0]->GroupId(), 1);
    EXPECT_EQ(map.RayCastRect().Rectangles().size(), 1u);
    map.AddFence(std::move(removed[0]));
    EXPECT_EQ(map.FenceEntities().size(), 2u);
}

TEST_F(VehicleMapTest, SinkingFencesLeaveOneByOneAndCallBackOncePerFence) {
    engine.GetPrefabs().Register(std::string(FenceEntity::PREFAB_PATH), [](engine::GameObject&) {});
    map.FillEntities(Flatten(R"({"cells":[
        {"category":5,"x":1,"pathIndex":1,"fenceParam":{"groupId":2}},
        {"category":5,"x":3,"pathIndex":2,"fenceParam":{"groupId":2}},
        {"category":5,"x":5,"pathIndex":3,"fenceParam":{"groupId":1}},
        {"category":5,"x":7,"pathIndex":4,"fenceParam":{"groupId":2}}
    ]})"),
                     {});
    // The fences keep raw pointers to these fakes, so each is held by its own pointer and keeps
    // its address while the vector grows.
    std::vector<std::unique_ptr<fakes::FakeFenceObject>> objects;
    for (std::size_t i = 0; i < map.FenceEntities().size(); ++i) {
        engine::GameObject* shown = PoolManager::Instance()->Take(FenceEntity::PREFAB_PATH, 5);
        objects.push_back(std::make_unique<fakes::FakeFenceObject>(log, "fence" + std::to_string(i), *shown));
        map.FenceEntities()[i]->FillObject(objects.back().get());
    }

    int calls = 0;
    // With a callback the fences stay on the board until their sinking ends. The log shows
    // hundredths: 50 stands for 0.5 s and -265 for a target height of -2.65.
    map.RemoveFenceByGroupId(2, [&] { ++calls; });
    // Each sinks to its height less its own and 0.25, over 0.5 s; the last fence first.
    EXPECT_EQ(log,
              (CallLog{"fence3.Dismiss(-265,50)", "fence1.Dismiss(-265,50)", "fence0.Dismiss(-265,50)"}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(map.FenceEntities().size(), 4u);

    // Sinkings may end in another order than they began; here 1, 3, 0 against a start order of 3,
    // 1, 0. Each completion must find its own fence, not a remembered index, because earlier
    // removals shift the list.
    objects[1]->pendingDismiss.at(0)();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(map.FenceEntities().size(), 3u);
    EXPECT_EQ(objects[1]->entity, nullptr); // back in its pool
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(FenceEntity::PREFAB_PATH), 1);
    objects[3]->pendingDismiss.at(0)();
    objects[0]->pendingDismiss.at(0)();
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(map.FenceEntities().size(), 1u);
    EXPECT_EQ(map.FenceEntities()[0]->GroupId(), 1);

    // A group whose fences have no scene objects goes at once; an empty group never calls back.
    map.FenceEntities()[0]->FillObject(nullptr);
    map.RemoveFenceByGroupId(1, [&] { ++calls; });
    map.RemoveFenceByGroupId(7, [&] { ++calls; });
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(map.IsHaveFence());
}

TEST_F(VehicleMapTest, ASinkingThatEndsAfterTheBoardWasClearedDoesNothing) {
    map.FillEntities(Flatten(R"({"cells":[{"category":5,"x":1,"fenceParam":{"groupId":2}}]})"), {});
    engine::GameObject& shown = engine::GameObject::Create("fence");
    fakes::FakeFenceObject object(log, "fence", shown);
    map.FenceEntities()[0]->FillObject(&object);
    int calls = 0;
    map.RemoveFenceByGroupId(2, [&] { ++calls; });
    // Clear destroys the fence while its dismiss callback is still pending. The late callback must
    // neither touch the fence nor tell the caller that it was removed.
    map.Clear();
    object.pendingDismiss.at(0)();
    EXPECT_EQ(calls, 0);
}

TEST_F(VehicleMapTest, ARemovedFenceSwitchLeavesTheRayTestsButKeepsItsObjectUntilClear) {
    engine.GetPrefabs().Register(std::string(FenceSwitchEntity::PREFAB_PATH), [](engine::GameObject&) {});
    map.FillEntities(Flatten(R"({"cells":[{"category":6,"x":4,"y":4,"fenceSwitchParam":{"groupId":1}}]})"),
                     {});
    FenceSwitchEntity& fenceSwitch = *map.FenceSwitchEntities()[0];
    engine::GameObject* shown = PoolManager::Instance()->Take(FenceSwitchEntity::PREFAB_PATH, 5);
    fakes::FakeFenceSwitchObject object(log, "switch", *shown);
    fenceSwitch.FillObject(&object);
    const glm::vec3 origin{fenceSwitch.WorldPos.x - 10, 0, fenceSwitch.WorldPos.z};
    EXPECT_TRUE(map.RayCastRect().CheckIntersectionWithRectangles(nullptr, origin, {1, 0, 0}).hit);

    // Removal takes the rectangle and the listing away, but the board still owns the entity, which
    // is why the reference and the object's link to it remain valid until Clear.
    map.RemoveFenceSwitch(fenceSwitch);
    EXPECT_FALSE(map.RayCastRect().CheckIntersectionWithRectangles(nullptr, origin, {1, 0, 0}, true).hit);
    EXPECT_TRUE(map.GetTotalEntities().empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(object.entity, &fenceSwitch);

    map.Clear();
    // Only now is the object released and returned to its pool.
    EXPECT_EQ(log, (CallLog{"switch.Released"}));
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(FenceSwitchEntity::PREFAB_PATH), 1);
}

TEST_F(VehicleMapTest, ClearDestroysEveryKindInItsOrderAndLeavesNothingToHit) {
    map.FillEntities(Flatten(EVERY_KIND), {1, 2, 3});
    engine::GameObject& shown = engine::GameObject::Create("shown");
    fakes::FakeVehicleObject vehicle(log, "vehicle");
    fakes::FakeGarageObject garage(log, "garage");
    fakes::FakeTunnelObject tunnel(log, "tunnel");
    fakes::FakeTrafficLightObject light(log, "light");
    fakes::FakeFenceObject fence(log, "fence", shown);
    // The two switches log under different names, so the order between a switch still standing and
    // one already removed can be seen.
    fakes::FakeFenceSwitchObject standing(log, "switch", shown), removed(log, "removedSwitch", shown);
    map.VehicleEntities()[0]->FillObject(&vehicle);
    map.GarageEntities()[0]->FillObject(&garage);
    map.TunnelEntities()[0]->FillObject(&tunnel);
    map.TrafficLightEntities()[0]->FillObject(&light);
    map.FenceEntities()[0]->FillObject(&fence);
    map.FenceSwitchEntities()[0]->FillObject(&removed);
    map.FenceSwitchEntities()[1]->FillObject(&standing);
    map.RemoveFenceSwitch(*map.FenceSwitchEntities()[0]);

    map.Clear();
    // Only the first of the two vehicles was given an object, hence a single vehicle entry. Fences
    // and switches are released while the other kinds are destroyed, and a removed switch follows
    // the standing ones.
    EXPECT_EQ(log, (CallLog{"vehicle.Destroy", "garage.Destroy", "fence.Released", "switch.Released",
                            "removedSwitch.Released", "light.Destroy", "tunnel.Destroy"}));
    EXPECT_TRUE(map.GetTotalEntities().empty());
    EXPECT_TRUE(map.RayCastRect().Rectangles().empty());
    EXPECT_TRUE(map.IsEmpty());
}

// Several cases put a good cell before the bad one. The board must still end up empty with a
// MaxCount of 0, so the whole list has to be checked before the first entity is created.
TEST_F(VehicleMapTest, CellsTheBoardCannotBeBuiltFromFailNamingTheCellAndBuildNothing) {
    const auto vehicle = [](int32_t pathIndex) {
        LevelCell cell;
        cell.category = VehicleCategory::Vehicle4;
        cell.x = 4;
        cell.y = 6;
        cell.pathIndex = pathIndex;
        return cell;
    };
    LevelCell light;
    light.category = VehicleCategory::TrafficLight;
    light.trafficLightParam.step = -1;
    LevelCell garage;
    garage.category = VehicleCategory::Garage;
    garage.pathIndex = -100;
    LevelCell inGarage = vehicle(1), inTunnel = vehicle(2);
    inGarage.refGaragePathIndex = -100;
    inTunnel.refTunnelPathIndex = -200;

    struct Case {
        std::vector<LevelCell> cells;
        std::vector<int32_t> colours;
        std::string error;
    };
    // The expected texts are fragments searched for within the message. A garage or tunnel must
    // come before the vehicles that refer to it: the same garage cell placed after its vehicle
    // counts as not found.
    const Case cases[] = {
        {{vehicle(1), light},
         {1},
         "board cell 1 (category 7 at 0, 0): traffic light step -1 is not within 0 to"},
        {{vehicle(1), vehicle(2)},
         {1, 11},
         "board cell 1 (category 1 at 4, 6): colour 11 is not 1-10, 100 or 200"},
        {{vehicle(1)}, {0}, "colour 0 is not"},
        {{vehicle(1)}, {150}, "colour 150 is not"},
        {{vehicle(1), vehicle(2), vehicle(3)},
         {1, 2},
         "board cell 2 (category 1 at 4, 6): the colour queue has no colour left (it holds 2)"},
        {{inGarage}, {1}, "board cell 0 (category 1 at 4, 6): no garage with path index -100 before it"},
        {{inGarage, garage}, {1}, "no garage with path index -100 before it"},
        {{garage, inTunnel},
         {1},
         "board cell 1 (category 1 at 4, 6): no tunnel with path index -200 before it"},
    };
    for (const Case& c : cases) {
        VehicleMap board;
        const std::string error = ErrorOf(c.cells, c.colours, board);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(board.GetTotalEntities().empty()) << c.error;
        EXPECT_TRUE(board.RayCastRect().Rectangles().empty()) << c.error;
        EXPECT_EQ(board.MaxCount, 0) << c.error;
    }
    // Fire trucks, ambulances and the ten colours are all fine.
    VehicleMap board;
    EXPECT_EQ(ErrorOf({vehicle(1), vehicle(2), vehicle(3), vehicle(4)}, {1, 10, 100, 200}, board),
              "(no error)");
}

TEST_F(VehicleMapTest, AWholeFixtureLevelBuildsAndCentresWithoutAnySceneObject) {
    const std::string json =
        test::ReadFile(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "levels" / "large.json");
    Level level = Level::FromJson(json, "large.json");
    const std::vector<LevelCell> cells = SortPathIndex(level);
    const std::vector<int32_t> colours = Colours(cells);
    // The cells are passed without a move because the second board below is built from the same
    // list.
    map.FillEntities(cells, colours);

    EXPECT_TRUE(map.IsHaveGarage() && map.IsHaveTunnel() && map.IsHaveTraffic() && map.IsHaveFence());
    EXPECT_EQ(map.GarageEntities().size(), 3u);
    EXPECT_EQ(map.TunnelEntities().size(), 7u);
    EXPECT_EQ(map.TrafficLightEntities().size(), 4u);
    EXPECT_EQ(map.FenceEntities().size(), 3u);
    EXPECT_EQ(map.FenceSwitchEntities().size(), 7u);
    // MaxCount equals the number of flattened cells, so the 37 queued vehicles are counted
    // although they are not yet entities.
    EXPECT_EQ(map.MaxCount, static_cast<int32_t>(cells.size()));
    std::size_t queued = 0;
    for (const auto& garage : map.GarageEntities())
        queued += garage->GetRemainingSpecies().size();
    for (const auto& tunnel : map.TunnelEntities())
        queued += tunnel->GetRemainingSpecies().size();
    EXPECT_EQ(queued, 9u + 28u);
    EXPECT_EQ(map.VehicleEntities().size() + queued, colours.size());

    // Every entity, once, with the ids 1 to n; rectangles for all and a rail per light.
    const std::vector<BaseEntity*>& total = map.GetTotalEntities();
    EXPECT_EQ(total.size(), 3u + 7 + 4 + 3 + 7 + map.VehicleEntities().size());
    // A set drops duplicates, so equal sizes together with a lowest id of 1 and a highest of n
    // prove that the ids run from 1 to n without a gap.
    std::set<int32_t> ids;
    for (const BaseEntity* entity : total)
        ids.insert(entity->Id);
    EXPECT_EQ(ids.size(), total.size());
    EXPECT_EQ(*ids.begin(), 1);
    EXPECT_EQ(*ids.rbegin(), static_cast<int32_t>(total.size()));
    EXPECT_EQ(map.RayCastRect().Rectangles().size(), total.size() + 4);

    // The level spans both centre lines, so it is centred exactly.
    const MapBound& bound = map.Bound();
    EXPECT_LT(bound.MinX - map.Offset().x, 15);
    EXPECT_GT(bound.MaxX - map.Offset().x, 15);
    EXPECT_NEAR((bound.MinX + bound.MaxX) / 2, 15, 1e-3f);
    EXPECT_NEAR((bound.MinY + bound.MaxY) / 2, 20, 1e-3f);

    // The same level builds the same board again once the ids restart.
    BaseEntity::IdIndex = 1;
    VehicleMap again;
    again.FillEntities(cells, colours);
    // Each board has its own list, so this call leaves the first board's list, still referred to
    // above, unchanged.
    const std::vector<BaseEntity*>& second = again.GetTotalEntities();
    ASSERT_EQ(second.size(), total.size());
    for (std::size_t i = 0; i < total.size(); ++i) {
        EXPECT_EQ(second[i]->Id, total[i]->Id);
        EXPECT_EQ(second[i]->WorldPos, total[i]->WorldPos);
        EXPECT_EQ(second[i]->RayStartPoint, total[i]->RayStartPoint);
    }
    map.Clear();
    EXPECT_TRUE(map.GetTotalEntities().empty());
}
