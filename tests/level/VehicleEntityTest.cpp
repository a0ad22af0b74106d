/*
 * Checks the vehicle's board-side state: seats, style, heading and ray origins derived from its
 * level cell, the passengers aboard, and the step counters. Changes to that state are passed on to
 * a scene object when one is attached, and fakes write those calls to a shared log so that their
 * order can be compared. A vehicle without an object must go through the same changes silently.
 * Ids come from static counters, which the fixture resets before each test.
 */
#include "level/VehicleEntity.h"

#include "gameplay/GamePlayAnimationParam.h"
#include "level/BoardObjectFakes.h"
#include "level/VehiclePassengerEntity.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace merrowin;
using merrowin::testing::CallLog;
using merrowin::testing::FakePassengerObject;
using merrowin::testing::FakeVehicleObject;

namespace {

// The defaults, angle 0 with Down, give a vehicle heading along +x, so most tests need to name
// just the category. Other cell fields are set by the tests themselves.
LevelCell MakeCell(VehicleCategory category, float angle = 0, VehicleForward forward = VehicleForward::Down) {
    LevelCell cell;
    cell.category = category;
    cell.angle = angle;
    cell.forward = forward;
    return cell;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class VehicleEntityTest : public ::testing::Test {
protected:
    // The counters are static and would carry on from the test before. Starting from 1, the first
    // vehicle gets id 1, because its counter moves afterwards, while the first passenger gets 2,
    // because that counter moves before.
    VehicleEntityTest() {
        BaseEntity::IdIndex = 1;
        VehiclePassengerEntity::IdIndex = 1;
    }
    // Shared by all fakes of a test, so one comparison shows the order of calls across several
    // objects.
    CallLog log;
};

} // namespace

TEST_F(VehicleEntityTest, SeatsFollowTheCategoryAndTheVipFlag) {
    struct Case {
        VehicleCategory category;
        bool vip;
        int32_t seats, vipSeats, normalSeats;
    };
    // VIP seats are taken out of the total, not added to it: 1 of 4, 2 of 6 and 4 of 10, with the
    // rest normal. A category that is no vehicle has no seats, even with the flag set.
    const Case cases[] = {
        {VehicleCategory::Vehicle4, true, 4, 1, 3},     {VehicleCategory::Vehicle4, false, 4, 0, 4},
        {VehicleCategory::Vehicle6, true, 6, 2, 4},     {VehicleCategory::Vehicle10, true, 10, 4, 6},
        {VehicleCategory::Vehicle10, false, 10, 0, 10}, {VehicleCategory::Empty, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        LevelCell cell = MakeCell(c.category);
        cell.VIPSeat = c.vip;
        VehicleEntity vehicle(cell, 1);
        EXPECT_EQ(vehicle.SeatCount, c.seats) << static_cast<int>(c.category);
        EXPECT_EQ(vehicle.VIPSeatCount, c.vipSeats) << static_cast<int>(c.category);
        EXPECT_EQ(vehicle.NormalSeatCount, c.normalSeats) << static_cast<int>(c.category);
        EXPECT_EQ(vehicle.NormalEmptyCount(), c.normalSeats);
        // Zero VIP seats count as full, so a check for a free VIP seat says no for vehicles that
        // have none.
        EXPECT_EQ(vehicle.IsVIPSeatFull(), c.vipSeats == 0);
    }
}

TEST_F(VehicleEntityTest, StyleAndPrefabPathComeFromTheCell) {
    struct Case {
        VehicleCategory category;
        bool fireTruck, ambulance;
        VehicleStyle style;
    };
    // The flags count for one size each: fireTruck on Vehicle10 and ambulance on Vehicle6. On
    // another vehicle they are ignored and the style is Normal, and a traffic light stays one with
    // both flags set.
    const Case cases[] = {
        {VehicleCategory::Vehicle10, true, false, VehicleStyle::FireTruck},
        {VehicleCategory::Vehicle6, true, false, VehicleStyle::Normal},
        {VehicleCategory::Vehicle6, false, true, VehicleStyle::Ambulance},
        {VehicleCategory::Vehicle4, false, true, VehicleStyle::Normal},
        {VehicleCategory::Vehicle10, false, true, VehicleStyle::Normal},
        {VehicleCategory::TrafficLight, true, true, VehicleStyle::TrafficLight},
        {VehicleCategory::Tunnel, false, false, VehicleStyle::Tunnel},
    };
    for (const Case& c : cases) {
        LevelCell cell = MakeCell(c.category);
        cell.fireTruck = c.fireTruck;
        cell.ambulance = c.ambulance;
        EXPECT_EQ(VehicleEntity(cell, 1).GetStyle(), c.style) << static_cast<int>(c.category);
    }
    LevelCell ambulance = MakeCell(VehicleCategory::Vehicle6);
    ambulance.ambulance = true;
    EXPECT_EQ(VehicleEntity(ambulance, 200).GetPrefabPath(),
              "Assets/Game/GameRes/Prefabs/GamePlay/Vehicles/prefab_vehicle_6_2.prefab");
}

TEST_F(VehicleEntityTest, HeadingAndRayOriginsFollowTheFrontAndThePlacement) {
    // Down keeps the angle: heading (1, 0, 0); Up turns it half a turn.
    LevelCell cell = MakeCell(VehicleCategory::Vehicle4, 0, VehicleForward::Down);
    VehicleEntity vehicle(cell, 3);
    EXPECT_EQ(vehicle.AngleY, 0);
    ExpectNear(vehicle.WorldForward, {1, 0, 0});
    // There are no ray origins until the vehicle has a position, so code that casts rays must
    // place it first.
    EXPECT_TRUE(vehicle.RayStartPoint.empty());
    EXPECT_FALSE(vehicle.Active);

    vehicle.SetWorldPos({10, 0, 10});
    // Front point 0.9 x 3.65 / 2 ahead; corners 0.9 x 2.1 / 2 to each side, at height 1.
    ASSERT_EQ(vehicle.RayStartPoint.size(), 3u);
    ExpectNear(vehicle.RayStartPoint[0], {11.6425f, 0, 10});
    ExpectNear(vehicle.RayStartPoint[1], {11.6425f, 1, 9.055f});
    ExpectNear(vehicle.RayStartPoint[2], {11.6425f, 1, 10.945f});

    // Up adds 180 to the cell's 90, and a heading of 270 points along +z.
    LevelCell up = MakeCell(VehicleCategory::Vehicle4, 90, VehicleForward::Up);
    VehicleEntity turned(up, 3);
    EXPECT_EQ(turned.AngleY, 270);
    ExpectNear(turned.WorldForward, {0, 0, 1});
}

TEST_F(VehicleEntityTest, TheRayScaleOfTheTuningValuesSetsTheSpread) {
    GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    // The tuning values are one shared instance, so the old scale is kept here and put back before
    // the checks; other tests expect 0.9.
    const float saved = tuning.VehicleRayCastPointScale;
    // Set before the vehicle is placed, because placing it works out the ray origins. The points
    // stay as they are when the scale is restored.
    tuning.VehicleRayCastPointScale = 0.5f;
    LevelCell cell = MakeCell(VehicleCategory::Vehicle10);
    VehicleEntity vehicle(cell, 3);
    vehicle.SetWorldPos({0, 0, 0});
    tuning.VehicleRayCastPointScale = saved;
    // Half the scale and half the size: 0.5 x 6.2 / 2 = 1.55 ahead and 0.5 x 2.1 / 2 = 0.525 to
    // the side.
    ExpectNear(vehicle.RayStartPoint[0], {1.55f, 0, 0});
    ExpectNear(vehicle.RayStartPoint[2], {1.55f, 1, 0.525f});
}

TEST_F(VehicleEntityTest, TwoReversalsRestoreTheHeadingAndLeaveNineRayOrigins) {
    LevelCell cell = MakeCell(VehicleCategory::Vehicle6, 90, VehicleForward::Down);
    cell.switchForward = true;
    VehicleEntity vehicle(cell, 2);
    FakeVehicleObject object(log, "car");
    // Attached before the reversals so that the turns reach the log; the object is also told which
    // entity it shows.
    vehicle.FillObject(&object);
    EXPECT_EQ(object.entity, &vehicle);
    vehicle.SetWorldPos({5, 0, 5});

    // A reversal adds half a turn, 90 + 180 = 270, flips the front and toggles the step flag.
    vehicle.UpdateSwitchForwardStep();
    EXPECT_EQ(vehicle.Forward, VehicleForward::Up);
    EXPECT_EQ(vehicle.AngleY, 270);
    ExpectNear(vehicle.WorldForward, {0, 0, 1});
    EXPECT_TRUE(vehicle.SwitchForwardSetp);
    // The new origins lie ahead of the new heading.
    ExpectNear(vehicle.RayStartPoint[3], {5, 0, 5 + 0.9f * 4.65f / 2});

    vehicle.UpdateSwitchForwardStep();
    EXPECT_EQ(vehicle.Forward, VehicleForward::Down);
    // 270 + 180 = 450, brought back to 90 by a full turn.
    EXPECT_EQ(vehicle.AngleY, 90);
    EXPECT_FALSE(vehicle.SwitchForwardSetp);
    // Three from the placement and three from each of the two reversals.
    EXPECT_EQ(vehicle.RayStartPoint.size(), 9u);
    EXPECT_EQ(log, (CallLog{"car.QueueTurn(270)", "car.QueueTurn(90)"}));
}

TEST_F(VehicleEntityTest, StepCountersNeverGoBelowZero) {
    LevelCell cell = MakeCell(VehicleCategory::Vehicle6);
    cell.ambulance = true;
    cell.ambulanceParam.step = 3;
    cell.clock = true;
    cell.clockStep = 2;
    VehicleEntity vehicle(cell, 200);
    // Taking 5 from 3 stops at 0 and does not go to -2.
    vehicle.DelAmbulanceStep(5);
    EXPECT_EQ(vehicle.AmbulanceStep, 0);
    vehicle.AddAmbulanceStep(1);
    // Reviving adds to the counter instead of setting it: 0 + 1 + 4 = 5.
    vehicle.ReviveAmbulance(4);
    EXPECT_EQ(vehicle.AmbulanceStep, 5);
    vehicle.DelClockStep(1);
    EXPECT_EQ(vehicle.ClockStep, 1);
    // The clock has 1 step left, and taking 3 stops at 0 as well.
    vehicle.DelClockStep(3);
    EXPECT_EQ(vehicle.ClockStep, 0);
}

TEST_F(VehicleEntityTest, PassengersBoardIntoTheirSeatKindAndGetOffTogether) {
    LevelCell cell = MakeCell(VehicleCategory::Vehicle4);
    cell.VIPSeat = true;
    VehicleEntity vehicle(cell, 4);
    EXPECT_FALSE(vehicle.IsPassengerOnById(2));
    // Must do nothing on an empty vehicle, as there is no passenger to release.
    vehicle.PassengerGetOff(); // nobody ever boarded

    VehiclePassengerEntity vip(4, 0, true, 0), first(4, 1, false, 1), second(4, 2, false, 2),
        third(4, 3, false, 3);
    EXPECT_EQ(vip.Id, 2); // the counter moves before the first id
    // The passenger's VIP flag chooses the kind of seat, so this takes the one VIP seat and leaves
    // all three normal seats free.
    vehicle.PassengerGetOn(vip);
    vehicle.PassengerGetOn(first);
    EXPECT_EQ(vip.VehicleId, vehicle.Id);
    EXPECT_TRUE(vehicle.IsVIPSeatFull());
    EXPECT_FALSE(vehicle.IsNormalSeatFull());
    EXPECT_EQ(vehicle.CurrentNormalSeatPassengerCount(), 1);
    EXPECT_EQ(vehicle.VIPEmptyCount(), 0);
    // Two of four are aboard. Both free seats are normal ones, since the VIP seat is taken.
    EXPECT_EQ(vehicle.EmptyCount(), 2);
    vehicle.PassengerGetOn(second);
    vehicle.PassengerGetOn(third);
    EXPECT_TRUE(vehicle.IsFull());
    EXPECT_TRUE(vehicle.IsNormalSeatFull());
    EXPECT_TRUE(vehicle.IsPassengerOnById(third.Id));

    // Empties both kinds of seat at once and sets each passenger's VehicleId back to -1, the value
    // for not being in a vehicle.
    vehicle.PassengerGetOff();
    EXPECT_EQ(vip.VehicleId, -1);
    EXPECT_EQ(third.VehicleId, -1);
    EXPECT_EQ(vehicle.CurrentPassengerCount(), 0);
    EXPECT_EQ(vehicle.CurrentVIPSeatPassengerCount(), 0);
    EXPECT_TRUE(vehicle.PassengerEntities().empty());
}

TEST_F(VehicleEntityTest, ACloneKeepsThePlayStateTakesTheCellsHeadingAndGivesItsIdBack) {
    // Fast and the 7 ambulance steps are set in the cell and changed on the vehicle further down,
    // so the clone's values tell which of the two it read.
    LevelCell cell = MakeCell(VehicleCategory::Vehicle10, 0, VehicleForward::Up);
    cell.fast = true;
    cell.ambulanceParam.step = 7;
    cell.VIPSeat = true;
    VehicleEntity source(cell, 6);
    source.Hide = true;
    source.LockCar = true;
    source.KeyCarIndex = 3;
    source.PlatformIndex = 2;
    source.SpawnByGarageId = 9;
    source.ClockStep = 4;
    source.UpdateSwitchForwardStep(); // not copied: the clone heads as its cell says
    source.Fast = false;
    source.AmbulanceStep = 1;
    // Gives the source ray origins, so that the empty list of the clone below means something: a
    // clone has to be placed itself.
    source.SetWorldPos({3, 0, 3});
    VehiclePassengerEntity rider(6, 0, true, 0);
    // The VIP rider is to move over to the clone with the seat counts, and its VehicleId is to
    // follow.
    source.PassengerGetOn(rider);

    std::unique_ptr<VehicleEntity> clone = source.Clone();
    // The source took id 1 and the clone 2, which moved the counter to 3. Cloning then sets it
    // back to 2.
    EXPECT_EQ(clone->Id, 2);
    EXPECT_EQ(BaseEntity::IdIndex, 2);
    EXPECT_EQ(clone->Specie, 6);
    EXPECT_TRUE(clone->Hide);
    EXPECT_TRUE(clone->LockCar);
    EXPECT_EQ(clone->KeyCarIndex, 3);
    EXPECT_EQ(clone->PlatformIndex, 2);
    EXPECT_EQ(clone->SpawnByGarageId, 9);
    EXPECT_EQ(clone->ClockStep, 4);
    EXPECT_EQ(clone->VIPSeatCount, 4);
    EXPECT_EQ(clone->Forward, VehicleForward::Up);
    // Worked out afresh from the cell, 0 + 180 for Up; the source's own heading was turned back to
    // 0 by its reversal.
    EXPECT_EQ(clone->AngleY, 180);
    // Fast and the ambulance steps come from the cell, true and 7, not from the source's later
    // false and 1.
    EXPECT_TRUE(clone->Fast);
    EXPECT_EQ(clone->AmbulanceStep, 7);
    EXPECT_FALSE(clone->SwitchForwardSetp);
    EXPECT_TRUE(clone->RayStartPoint.empty());
    EXPECT_EQ(clone->CurrentPassengerCount(), 1);
    EXPECT_EQ(clone->CurrentVIPSeatPassengerCount(), 1);
    // The rider is the same entity, not a copy, and now names the clone as its vehicle.
    EXPECT_EQ(rider.VehicleId, clone->Id);

    LevelCell next = MakeCell(VehicleCategory::Vehicle4);
    // With the counter set back, the next vehicle built gets the same id as the clone, so the two
    // cannot be told apart by id.
    EXPECT_EQ(VehicleEntity(next, 1).Id, clone->Id);
}

TEST_F(VehicleEntityTest, WithoutASceneObjectEveryRefreshLeavesTheSceneAlone) {
    LevelCell cell = MakeCell(VehicleCategory::Vehicle6);
    // All these flags are on so that the refreshes are not cut short by a missing flag and get as
    // far as the absent object.
    cell.hide = true;
    cell.ambulance = true;
    cell.clock = true;
    cell.switchForward = true;
    VehicleEntity vehicle(cell, 200);
    VehicleEntity lock(cell, 1);
    lock.LockCar = true;
    // State changes do not depend on an object: the vehicle turns active and its hidden colour is
    // revealed.
    vehicle.UpdateActive(true);
    EXPECT_TRUE(vehicle.Active);
    EXPECT_FALSE(vehicle.Hide);
    vehicle.UpdateSpecie(5);
    vehicle.UpdateLockShow();
    vehicle.UpdateSwitchForwardAttr(false);
    vehicle.UpdateClock(true, true);
    vehicle.UpdateSwitchForwardStep();
    vehicle.PlaySwitchEffect();
    // Neither vehicle has an object, yet the lock must still open.
    vehicle.PlayUnlockAnim(&lock);
    vehicle.Destroy();
    EXPECT_EQ(vehicle.Specie, 5);
    EXPECT_FALSE(vehicle.SwitchForward);
    EXPECT_FALSE(lock.LockCar);
}

TEST_F(VehicleEntityTest, BecomingFreeRevealsAHiddenColourAndBlockedHidesItAgain) {
    LevelCell cell = MakeCell(VehicleCategory::Vehicle6);
    cell.hide = true;
    cell.ambulance = true;
    VehicleEntity vehicle(cell, 200);
    FakeVehicleObject object(log, "car");
    vehicle.FillObject(&object);

    // Becoming free plays the switch effect before the new look is shown; hiding again in the next
    // step has no effect call, just the refreshes.
    vehicle.UpdateActive(true);
    EXPECT_FALSE(vehicle.Hide);
    vehicle.UpdateActive(false);
    EXPECT_TRUE(vehicle.Hide);
    EXPECT_EQ(log, (CallLog{"car.PlaySwitchEffect", "car.UpdateShow(0)", "car.UpdateAmbulance(1,1)",
                            "car.UpdateShow(0)", "car.UpdateAmbulance(0,1)"}));

    // A cell without the flags never touches its hidden state, ambulance or switch look.
    log.clear();
    LevelCell plain = MakeCell(VehicleCategory::Vehicle4);
    VehicleEntity other(plain, 1);
    // The same fake now serves a second vehicle. Attaching it writes nothing, so the log stays
    // empty unless a refresh gets through.
    other.FillObject(&object);
    other.UpdateActive(true);
    // The requests say true, but the cell's missing flags win and both states stay false.
    other.UpdateHideAttr(true);
    other.UpdateSwitchForwardAttr(true);
    other.UpdateClock(true, true);
    EXPECT_FALSE(other.Hide);
    EXPECT_FALSE(other.SwitchForward);
    EXPECT_TRUE(log.empty());
}

TEST_F(VehicleEntityTest, UsingAKeyUnlocksItsLockVehicleAtOnceAndFliesTheKeyWhenShown) {
    LevelCell cell = MakeCell(VehicleCategory::Vehicle4);
    VehicleEntity key(cell, 1), lock(cell, 2);
    key.KeyCar = true;
    lock.LockCar = true;
    FakeVehicleObject keyObject(log, "key"), lockObject(log, "lock");
    key.FillObject(&keyObject);
    lock.FillObject(&lockObject);

    // With no lock vehicle the key is still used up and its own look refreshed, but no flight
    // starts.
    key.PlayUnlockAnim(nullptr);
    EXPECT_FALSE(key.KeyCar);
    EXPECT_EQ(log, (CallLog{"key.UpdateLockKeyShow"}));

    log.clear();
    key.KeyCar = true;
    // The lock's state changes at once, while its object gets no call here: the key's object is
    // handed the lock vehicle for the flight instead.
    key.PlayUnlockAnim(&lock);
    EXPECT_FALSE(lock.LockCar);
    EXPECT_EQ(log, (CallLog{"key.UpdateLockKeyShow", "key.PlayUnlockAnim(2)"}));

    // With no key object there is nothing to fly: the lock vehicle shows itself unlocked at once.
    log.clear();
    VehicleEntity bareKey(cell, 1);
    lock.LockCar = true;
    // This vehicle has neither an object nor its KeyCar flag set, and the lock opens all the same.
    // With no flight to wait for, the lock's own object shows the change.
    bareKey.PlayUnlockAnim(&lock);
    EXPECT_EQ(log, (CallLog{"lock.PlaySwitchEffect", "lock.UpdateLockKeyShow", "lock.UpdateShow(0)"}));
}

TEST_F(VehicleEntityTest, DestroyLetsGoOfTheSeatedPassengersAndTheVehiclesObjects) {
    LevelCell cell = MakeCell(VehicleCategory::Vehicle4);
    VehicleEntity vehicle(cell, 1);
    FakeVehicleObject object(log, "car");
    vehicle.FillObject(&object);
    // The passengers live on the test's stack: the vehicle refers to them without owning them, and
    // its Destroy() ends their scene objects, not the entities.
    VehiclePassengerEntity a(1, 0, false, 0), b(1, 1, false, 1);
    FakePassengerObject aObject(log, "a"), bObject(log, "b");
    a.FillObject(&aObject);
    b.FillObject(&bObject);
    EXPECT_EQ(aObject.entity, &a);
    vehicle.PassengerGetOn(a);
    vehicle.PassengerGetOn(b);

    vehicle.Destroy();
    // Passengers go in boarding order and before the car, so no seated object outlives the vehicle
    // that carries it.
    EXPECT_EQ(log, (CallLog{"a.Destroy", "b.Destroy", "car.Destroy"}));
    EXPECT_EQ(vehicle.VehicleObj(), nullptr);
    EXPECT_EQ(a.PassengerObject, nullptr);
    EXPECT_TRUE(vehicle.PassengerEntities().empty());
    // The first call dropped the object and the passengers, so a second finds nothing to destroy
    // and the log stays at three.
    vehicle.Destroy();
    EXPECT_EQ(log.size(), 3u);
}

// Ordinary colours such as 7 share the first prefab, while 100 and 200 have their own. The path
// also picks the pool an object is taken from, so a wrong one would give a passenger the wrong
// template.
TEST(VehiclePassengerEntity, ThePoolPathFollowsTheColour) {
    EXPECT_EQ(VehiclePassengerEntity(7, 0, false, 0).GetResPath(),
              "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_1.prefab");
    EXPECT_EQ(VehiclePassengerEntity(100, 0, false, 0).GetResPath(),
              "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_2.prefab");
    EXPECT_EQ(VehiclePassengerEntity(200, 0, false, 0).GetResPath(),
              "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_3.prefab");
}
