/*
 * Checks the two entities that hold a queue of vehicles and release them one at a time: a garage
 * with one exit and a tunnel with two. A test builds a container cell with its content cells,
 * queues each cell together with its colour code, then releases vehicles and checks their pose,
 * ids and ray origins. Fake scene objects write the calls they receive to a shared log, so label
 * and lamp updates are checked by order and arguments.
 */
#include "level/BoardObjectFakes.h"
#include "level/GarageEntity.h"
#include "level/TunnelEntity.h"
#include "level/VehicleEntity.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace merrowin;
using merrowin::testing::CallLog;
using merrowin::testing::FakeGarageObject;
using merrowin::testing::FakeTunnelObject;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A container cell and the cells of its contents, which carry the container's position and heading.
struct Container {
    LevelCell cell;
    // Entities keep the addresses of these cells, so the vector must neither grow nor be destroyed
    // while an entity still has them queued.
    std::vector<LevelCell> contents;

    // Each content is copied from the cell as it stands at this point. A parameter set on the cell
    // afterwards has to be set on the contents too.
    Container(VehicleCategory category, float angle, std::vector<VehicleCategory> queued) {
        cell.category = category;
        cell.angle = angle;
        cell.forward = VehicleForward::Down;
        for (VehicleCategory c : queued) {
            LevelCell content = cell;
            content.category = c;
            contents.push_back(content);
        }
    }
};

class ContainerEntityTest : public ::testing::Test {
protected:
    // Ids come from a static counter. Resetting it gives the first entity in a test id 1 and the
    // first vehicle it releases id 2, whichever tests ran before.
    ContainerEntityTest() { BaseEntity::IdIndex = 1; }
    CallLog log;
};

} // namespace

// The label gets the number still queued and the next colour code minus one: code 3 gives (2,2),
// then code 7 gives (1,6). An empty queue gives (0,0).
TEST_F(ContainerEntityTest, AGarageLabelCountsDownWithTheNextColourAndHidesWhenEmpty) {
    Container g(VehicleCategory::Garage, 0, {VehicleCategory::Vehicle4, VehicleCategory::Vehicle6});
    GarageEntity garage(g.cell);
    garage.SetWorldPos({10, 0, 10});
    // Cells and colour codes are queued by separate calls, so they must be added in the same
    // order, one code for each cell.
    garage.EnqueueCell(g.contents[0]);
    garage.EnqueueSpecie(3);
    garage.EnqueueCell(g.contents[1]);
    garage.EnqueueSpecie(7);
    FakeGarageObject object(log, "garage");
    garage.FillObject(&object);

    garage.UpdateShow();
    std::unique_ptr<VehicleEntity> first = garage.GeneratorVehicleEntity();
    garage.UpdateShow();
    std::unique_ptr<VehicleEntity> second = garage.GeneratorVehicleEntity();
    garage.UpdateShow();
    EXPECT_EQ(log, (CallLog{"garage.UpdateShow(2,2)", "garage.UpdateShow(1,6)", "garage.UpdateShow(0,0)"}));
    EXPECT_TRUE(garage.IsEmpty());
    // Releasing from an empty garage returns null instead of failing.
    EXPECT_EQ(garage.GeneratorVehicleEntity(), nullptr);

    // Released straight ahead: half the vehicle, half the garage and the 0.5 gap out.
    EXPECT_EQ(first->Specie, 3);
    EXPECT_EQ(first->SpawnByGarageId, garage.Id);
    EXPECT_EQ(first->Id, 2);
    ExpectNear(first->WorldPos, {10 + 3.65f / 2 + 2 + 0.5f, 0, 10});
    ExpectNear(first->WorldForward, garage.WorldForward);
    EXPECT_EQ(first->RayStartPoint.size(), 3u);
    EXPECT_EQ(second->Specie, 7);
    // The longer vehicle stands further out: 10 + 2.325 + 2 + 0.5 = 14.825, against 14.325 for the
    // first.
    ExpectNear(second->WorldPos, {10 + 4.65f / 2 + 2 + 0.5f, 0, 10});
}

// The codes 100 and 200 follow the same minus-one rule as ordinary colours and reach the label as
// 99 and 199. Whether a fire truck is present depends on what is still queued, so the answer turns
// false once it has been released.
TEST_F(ContainerEntityTest, TheNextColourOfAFireTruckOrAmbulanceIsItsCodeMinusOne) {
    Container g(VehicleCategory::Garage, 0, {VehicleCategory::Vehicle10, VehicleCategory::Vehicle6});
    g.contents[0].fireTruck = true;
    g.contents[1].ambulance = true;
    GarageEntity garage(g.cell);
    FakeGarageObject object(log, "garage");
    garage.FillObject(&object);
    EXPECT_FALSE(garage.IsHaveFireTruck());
    garage.EnqueueCell(g.contents[0]);
    garage.EnqueueSpecie(100);
    garage.EnqueueCell(g.contents[1]);
    garage.EnqueueSpecie(200);
    EXPECT_TRUE(garage.IsHaveFireTruck());
    EXPECT_TRUE(garage.IsHaveAmbulance());
    garage.UpdateShow();
    garage.GeneratorVehicleEntity();
    garage.UpdateShow();
    EXPECT_FALSE(garage.IsHaveFireTruck());
    EXPECT_EQ(log, (CallLog{"garage.UpdateShow(2,99)", "garage.UpdateShow(1,199)"}));
}

TEST_F(ContainerEntityTest, UndoingAReleasePutsTheVehicleBackAtTheHead) {
    Container g(VehicleCategory::Garage, 0, {VehicleCategory::Vehicle4, VehicleCategory::Vehicle6});
    GarageEntity garage(g.cell);
    garage.EnqueueCell(g.contents[0]);
    garage.EnqueueSpecie(3);
    garage.EnqueueCell(g.contents[1]);
    garage.EnqueueSpecie(7);
    std::unique_ptr<VehicleEntity> released = garage.GeneratorVehicleEntity();
    // Unlike the two calls above, which add at the tail, Enqueue puts the cell and its code back
    // at the front: {7} becomes {3, 7}. The vehicle's Cell is the queued cell itself, which is why
    // the addresses below still match.
    garage.Enqueue(released->Cell, released->Specie);
    EXPECT_EQ(garage.GetRemainingSpecies(), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(garage.GetRemainingVehicles(), (std::vector<LevelCell*>{&g.contents[0], &g.contents[1]}));
}

TEST_F(ContainerEntityTest, AGarageSpreadsItsRaysAsWideAsATenSeatVehicle) {
    Container g(VehicleCategory::Garage, 0, {});
    GarageEntity garage(g.cell);
    garage.SetWorldPos({0, 0, 0});
    ASSERT_EQ(garage.RayStartPoint.size(), 3u);
    ExpectNear(garage.RayStartPoint[0], {0.9f * 4 / 2, 0, 0});
    ExpectNear(garage.RayStartPoint[1], {1.8f, 1, -0.945f});
    ExpectNear(garage.RayStartPoint[2], {1.8f, 1, 0.945f});
    // A garage does not take on the active state, even when asked to.
    garage.UpdateActive(true);
    EXPECT_FALSE(garage.Active);
}

// Each exit lies 3 units from the tunnel's centre: the head along its forward direction, the body
// a quarter turn clockwise from it. Each has one middle ray at ground level and two at height 1,
// set 0.945 to either side.
TEST_F(ContainerEntityTest, ATunnelHasTwoExitsAndSixRayOrigins) {
    Container t(VehicleCategory::Tunnel, 0, {});
    TunnelEntity tunnel(t.cell);
    EXPECT_EQ(tunnel.GetTurnOnLightState(), TunnelLightState::Body); // Light1On not set
    tunnel.SetWorldPos({10, 0, 10});
    ExpectNear(tunnel.headForward, {1, 0, 0});
    ExpectNear(tunnel.headWorldPos, {13, 0, 10});
    ExpectNear(tunnel.bodyForward, {0, 0, -1});
    ExpectNear(tunnel.bodyWorldPos, {10, 0, 7});
    const std::vector<glm::vec3> expected = {{13, 0, 10}, {13, 1, 9.055f}, {13, 1, 10.945f},
                                             {10, 0, 7},  {9.055f, 1, 7},  {10.945f, 1, 7}};
    ASSERT_EQ(tunnel.RayStartPoint.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectNear(tunnel.RayStartPoint[i], expected[i]);

    // Turned by 90 degrees the exits turn with it.
    Container turned(VehicleCategory::Tunnel, 90, {});
    // A turn of 90 takes the head from +x to -z and the body from -z to -x.
    TunnelEntity across(turned.cell);
    across.SetWorldPos({0, 0, 0});
    ExpectNear(across.headForward, {0, 0, -1});
    ExpectNear(across.headWorldPos, {0, 0, -3});
    ExpectNear(across.bodyForward, {-1, 0, 0});
    ExpectNear(across.bodyWorldPos, {-3, 0, 0});
}

TEST_F(ContainerEntityTest, ATunnelWithItsFirstLightOnReleasesFromTheHeadThenFromTheTurnedBody) {
    Container t(VehicleCategory::Tunnel, 0, {VehicleCategory::Vehicle4, VehicleCategory::Vehicle10});
    t.cell.tunnelParam.Light1On = true;
    // The contents were copied before the light was set on the container, so they need it as well.
    for (LevelCell& content : t.contents)
        content.tunnelParam.Light1On = true;
    TunnelEntity tunnel(t.cell);
    EXPECT_EQ(tunnel.GetTurnOnLightState(), TunnelLightState::Head);
    tunnel.SetWorldPos({10, 0, 10});
    tunnel.EnqueueCell(t.contents[0]);
    tunnel.EnqueueSpecie(2);
    tunnel.EnqueueCell(t.contents[1]);
    tunnel.EnqueueSpecie(5);

    std::unique_ptr<VehicleEntity> head = tunnel.GeneratorVehicleEntity();
    EXPECT_EQ(head->SpawnByTunnelId, tunnel.Id);
    EXPECT_EQ(head->AngleY, 0);
    ExpectNear(head->WorldForward, {1, 0, 0});
    // Out of the head by half the vehicle and a margin of 1.5: 13 + 1.825 + 1.5 = 16.325.
    ExpectNear(head->WorldPos, {13 + 3.65f / 2 + 1.5f, 0, 10});
    EXPECT_EQ(tunnel.GetTurnOnLightState(), TunnelLightState::Head); // the caller switches exits

    // A release leaves the exit as it is, so without this call the second vehicle would leave by
    // the head too.
    tunnel.ToggleLightState();
    std::unique_ptr<VehicleEntity> body = tunnel.GeneratorVehicleEntity();
    EXPECT_EQ(body->AngleY, 90);
    EXPECT_EQ(body->Cell.angle, 90);
    ExpectNear(body->WorldForward, {0, 0, -1});
    // The body faces -z, so the distances are subtracted: 7 - 3.1 - 1.5 = 2.4.
    ExpectNear(body->WorldPos, {10, 0, 7 - 6.2f / 2 - 1.5f});
    ExpectNear(body->RayStartPoint[0], body->WorldPos + glm::vec3(0, 0, -0.9f * 6.2f / 2));
    EXPECT_TRUE(tunnel.IsEmpty());
}

TEST_F(ContainerEntityTest, SwitchingExitsRefreshesTheLampsUnlessAskedNotTo) {
    Container t(VehicleCategory::Tunnel, 0, {});
    TunnelEntity tunnel(t.cell);
    FakeTunnelObject object(log, "tunnel");
    tunnel.FillObject(&object);
    EXPECT_EQ(object.entity, &tunnel);
    tunnel.ToggleLightState();
    EXPECT_EQ(tunnel.GetTurnOnLightState(), TunnelLightState::Head);
    tunnel.ToggleLightStateOnly();
    EXPECT_EQ(tunnel.GetTurnOnLightState(), TunnelLightState::Body);
    tunnel.UpdateCount(3, 4);
    tunnel.Destroy();
    tunnel.Destroy();
    tunnel.UpdateShow();
    // ToggleLightStateOnly adds no entry, the second Destroy is ignored, and UpdateShow no longer
    // reaches the object once it has been destroyed.
    EXPECT_EQ(log, (CallLog{"tunnel.UpdateShow", "tunnel.UpdateCount(3,4)", "tunnel.Destroy"}));
}

// Here +x goes to +z at 90 degrees, the opposite way to the tunnel's own heading, which goes from
// +x to -z at the same angle.
TEST(TunnelEntity, RotateAroundYClockwiseTurnsByTheNegatedAngle) {
    const glm::vec3 turned = TunnelEntity::RotateAroundYClockwise({1, 0, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.z, 1, 1e-6f);
}
