/*
 * Fills a whole level's board with scene objects taken from pools, then checks each object against
 * the entity it stands for. The class keeps the parsed level and the current board, while the base
 * test supplies the engine, the scene root and the recorded notifications. Each test starts the
 * level first, because filling needs the scene root this sets, and then runs frames so that the
 * labels get announced. Clearing the board hands the objects back, and the first test fills again
 * to see them reused.
 */
#include "level/BoardSceneFixture.h"
#include "level/FenceObject.h"
#include "level/FenceSwitchObject.h"
#include "level/GarageNumShow.h"
#include "level/GarageObject.h"
#include "level/LevelFlattening.h"
#include "level/TrafficLightObject.h"
#include "level/TunnelNumShow.h"
#include "level/TunnelObject.h"
#include "level/VehicleMap.h"
#include "level/VehicleObject.h"
#include "shell/NotiName.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <map>

using namespace merrowin;
using merrowin::testing::BoardSceneTest;

namespace {

class BoardFillTest : public BoardSceneTest {
protected:
    // Fills a fresh board of the fixture level and its scene objects under the level's world.
    VehicleMap& Fill() {
        // The new board is built before the assignment deletes the old one, so clear the old board
        // first if its objects are to be reused. The returned reference is dead after the next
        // call. Entity ids restart at 1 on every fill.
        board = fixture.Fill(sceneRoot->worldTransform, sceneRoot->mapCamera);
        return *board;
    }
    // Names that were not sent have no entry, rather than a zero, which matters where whole maps
    // are compared.
    std::map<std::string, int> NotificationCounts() const {
        std::map<std::string, int> counts;
        for (const auto& n : notifications)
            ++counts[n.name];
        return counts;
    }

    merrowin::testing::FixtureCells fixture{"large.json"};
    // As a member of the derived class, the board is destroyed before the base destructor stops
    // the level and before the engine goes.
    std::unique_ptr<VehicleMap> board;
};

} // namespace

TEST_F(BoardFillTest, AWholeFixtureLevelFillsItsSceneObjectsFromThePoolsAndGivesThemBack) {
    StartLevel();
    VehicleMap& map = Fill();

    std::size_t vipSeats = 0, vipVehicles = 0;
    for (const auto& vehicle : map.VehicleEntities()) {
        const auto* object = dynamic_cast<const VehicleObject*>(vehicle->VehicleObj());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Entity(), vehicle.get());
        EXPECT_EQ(object->GetGameObject().Name(), "vehicle_" + std::to_string(vehicle->Id));
        EXPECT_EQ(object->GetTransform().Parent(), sceneRoot->worldTransform);
        EXPECT_NEAR(glm::distance(object->GetTransform().Position(), vehicle->WorldPos), 0, 1e-4);
        // Adding 360 before taking the remainder turns a negative heading into its positive equal:
        // -90 becomes 270, and 450 becomes 90.
        EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, std::fmod(vehicle->AngleY + 360, 360), 1e-2);
        EXPECT_NE(object->DriveSmokeVfx(), nullptr);
        if (vehicle->VIPSeat) {
            ++vipVehicles;
            vipSeats += static_cast<std::size_t>(vehicle->VIPSeatCount);
        }
    }
    for (const auto& garage : map.GarageEntities()) {
        const auto* object = dynamic_cast<const GarageObject*>(garage->GetGarageObject());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->Entity(), garage.get());
        ASSERT_NE(object->Label(), nullptr);
        EXPECT_EQ(object->Label()->txtNum->GetText(), std::to_string(garage->GetRemainingSpecies().size()));
    }
    for (const auto& tunnel : map.TunnelEntities()) {
        const auto* object = dynamic_cast<const TunnelObject*>(tunnel->GetTunnelObject());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->countDownTime, tunnel->Cell.tunnelParam.Count)
            << "the level's count, not the queue's";
    }
    for (const auto& light : map.TrafficLightEntities()) {
        const auto* object = dynamic_cast<const TrafficLightObject*>(light->GetTrafficLightObject());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetGameObject().Name(), "trafficLight_" + std::to_string(light->Id));
        EXPECT_EQ(object->trafficLightStyle, light->Cell.trafficLightParam.style);
    }
    for (const auto& fence : map.FenceEntities())
        EXPECT_NE(dynamic_cast<FenceObject*>(fence->FenceObj()), nullptr);
    for (const auto& fenceSwitch : map.FenceSwitchEntities())
        EXPECT_NE(dynamic_cast<FenceSwitchObject*>(fenceSwitch->FenceSwitchObj()), nullptr);
    // Each entity owns exactly one direct child of the world transform. The number is kept to
    // compare with the second fill.
    const std::size_t objects = sceneRoot->worldTransform->ChildCount();
    EXPECT_EQ(objects, map.GetTotalEntities().size());

    EXPECT_TRUE(notifications.empty()) << "labels reach the display one frame later";
    engine.Frames(2);
    std::map<std::string, int> expected{{NotiName::CREATE_GARAGE_NUM, 3},
                                        {NotiName::CREATE_TUNNEL_NUM, 7},
                                        {NotiName::CREATE_TRAFFIC_NUM, 4}};
    // One notification is due per VIP vehicle and one per VIP seat, so two such vehicles with 3
    // seats between them add 2 and 3. With no VIP vehicle the keys must stay out, since a zero
    // entry would make the maps unequal.
    if (vipVehicles) {
        expected[NotiName::CREATE_VIP_SEAT] = static_cast<int>(vipVehicles);
        expected[NotiName::CREATE_VEHICLE_VIP_SEAT] = static_cast<int>(vipSeats);
    }
    EXPECT_EQ(NotificationCounts(), expected);

    // The 7 tunnels counted above exceed their pool's room by 2, so a frame has to pass before the
    // child count can reach zero.
    map.Clear();
    engine.Frame(); // the tunnels and switches beyond their pools' room of 5 are destroyed
    EXPECT_EQ(sceneRoot->worldTransform->ChildCount(), 0u);
    // A second fill takes the same instances back out of the pools.
    const int cachedVehicles4 = PoolManager::Instance()->GetCachedItemCount(
        "Assets/Game/GameRes/Prefabs/GamePlay/Vehicles/prefab_vehicle_4_0.prefab");
    // Without a cached instance here, the zero after the second fill would prove nothing about
    // reuse.
    EXPECT_GT(cachedVehicles4, 0);
    Fill();
    EXPECT_EQ(sceneRoot->worldTransform->ChildCount(), objects);
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(
                  "Assets/Game/GameRes/Prefabs/GamePlay/Vehicles/prefab_vehicle_4_0.prefab"),
              0);
}

TEST_F(BoardFillTest, WithoutALevelInPlayOnlyTheContainerAndLightCountersAreAnnounced) {
    StartLevel();
    VehicleMap& map = Fill();
    // The level stops after the fill but before the first frame, so the labels are announced with
    // no level in play and the VIP seat notifications must be absent.
    StopLevel();
    engine.Frames(2);
    EXPECT_EQ(NotificationCounts(), (std::map<std::string, int>{{NotiName::CREATE_GARAGE_NUM, 3},
                                                                {NotiName::CREATE_TUNNEL_NUM, 7},
                                                                {NotiName::CREATE_TRAFFIC_NUM, 4}}));
    for (const auto& tunnel : map.TunnelEntities()) {
        const auto* object = dynamic_cast<const TunnelObject*>(tunnel->GetTunnelObject());
        EXPECT_EQ(object->Label()->txtNum->GetText(), std::to_string(tunnel->Cell.tunnelParam.Count));
    }
    map.Clear();
}
