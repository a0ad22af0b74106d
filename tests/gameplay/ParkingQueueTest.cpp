/*
 * Checks a row of parking slots in which a slot can be free, reserved, or reserved and holding a
 * vehicle. The tests build vehicles and passengers through one fixture, which owns them, while the
 * queue is handed references. Parking takes two steps in a fixed order: a slot is locked and its
 * index stored in the vehicle, then the vehicle is added. On that base the tests check the
 * free-slot counts, growth of the row at either end, lookups, the order in which vehicles are
 * offered to a passenger, clearing and cloning.
 */
#include "gameplay/ParkingQueue.h"

#include "level/BoardObjectFakes.h"
#include "level/VehicleEntity.h"
#include "level/VehiclePassengerEntity.h"

#include <deque>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace merrowin;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tests that need a vehicle or passenger of another colour use RED + 1.
constexpr int32_t RED = 3;

class ParkingQueueTest : public ::testing::Test {
protected:
    // The id counters are static and would run on from one test to the next. Starting at 1 keeps
    // ids small, which the lookup of 99 as an unknown id relies on.
    ParkingQueueTest() {
        BaseEntity::IdIndex = 1;
        VehiclePassengerEntity::IdIndex = 1;
    }

    VehicleEntity& Vehicle(VehicleCategory category, int32_t specie = RED, bool vip = false) {
        // A deque keeps references to its elements valid when it grows at the end, so cells handed
        // to earlier vehicles stay where they are. The vehicles sit behind unique_ptr for the same
        // reason.
        LevelCell& cell = cells.emplace_back();
        cell.category = category;
        cell.VIPSeat = vip;
        return *vehicles.emplace_back(std::make_unique<VehicleEntity>(cell, specie));
    }
    // Reserves the lowest free slot for the vehicle and parks it there.
    VehicleEntity& Park(ParkingQueue& queue, VehicleEntity& vehicle) {
        // The index has to be in the vehicle before AddEntity, which gets no slot of its own. On a
        // full row the lock gives -1, so call this only while a slot is free.
        vehicle.PlatformIndex = queue.GetAndLockPlatformIndex();
        queue.AddEntity(vehicle);
        return vehicle;
    }
    VehiclePassengerEntity& Passenger(bool vip = false) {
        return *passengers.emplace_back(std::make_unique<VehiclePassengerEntity>(RED, 0, vip, 0));
    }
    void Board(VehicleEntity& vehicle, bool vip = false) { vehicle.PassengerGetOn(Passenger(vip)); }

    // Members are destroyed in reverse order: passengers first, then vehicles, then the cells the
    // vehicles were built from. Keep the cells declared first.
    std::deque<LevelCell> cells;
    std::vector<std::unique_ptr<VehicleEntity>> vehicles;
    std::vector<std::unique_ptr<VehiclePassengerEntity>> passengers;
};

} // namespace

TEST_F(ParkingQueueTest, ReservedSlotsAreNotFreeButHoldNoVehicle) {
    ParkingQueue queue(4);
    EXPECT_EQ(queue.GetEmptyPosCount(), 4);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.Overflow());

    EXPECT_EQ(queue.GetAndLockPlatformIndex(), 0);
    EXPECT_EQ(queue.GetAndLockPlatformIndex(), 1);

    // Four slots less two reservations leave two free. IsEmpty still holds because it asks about
    // vehicles, not reservations.
    EXPECT_EQ(queue.GetEmptyPosCount(), 2);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.GetEmptyPlatformIndex(), 2);
}

TEST_F(ParkingQueueTest, AFullRowOverflowsUntilAVehicleLeaves) {
    ParkingQueue queue(4);
    for (int i = 0; i < 4; ++i)
        Park(queue, Vehicle(VehicleCategory::Vehicle4));
    EXPECT_TRUE(queue.Overflow());
    EXPECT_FALSE(queue.IsHaveEmptyPos());
    EXPECT_EQ(queue.GetAndLockPlatformIndex(), -1);

    VehicleEntity& second = *queue.GetEntity(1);
    EXPECT_TRUE(queue.RemoveEntity(second));
    // Removing the vehicle gives up its reservation as well. Slots 0, 2 and 3 are still taken, so
    // 1 is the lowest free index.
    EXPECT_EQ(queue.GetEmptyPlatformIndex(), 1);
    EXPECT_EQ(second.PlatformIndex, -1);
    EXPECT_FALSE(queue.Overflow());
}

TEST_F(ParkingQueueTest, LockingOutsideTheRowFailsAndChangesNothing) {
    ParkingQueue queue(4);
    queue.LockPlatformIndex(2);
    // These are the two values just outside the valid range 0 to 3, one on each side.
    for (int32_t index : {-1, 4}) {
        try {
            queue.LockPlatformIndex(index);
            ADD_FAILURE() << index << " did not fail";
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(error.what(), "error platform index " + std::to_string(index));
        }
    }
    // Only the lock on slot 2 counts: 4 - 1 = 3 free, and the lowest free slot is still 0.
    EXPECT_EQ(queue.GetEmptyPosCount(), 3);
    EXPECT_EQ(queue.GetAndLockPlatformIndex(), 0);
}

TEST_F(ParkingQueueTest, TheVipSlotGoesInFrontAndMovesTheParkedVehiclesUp) {
    ParkingQueue queue(4);
    VehicleEntity& left = Park(queue, Vehicle(VehicleCategory::Vehicle4));
    VehicleEntity& right = Vehicle(VehicleCategory::Vehicle6);
    // The index is set by hand to leave a gap at slot 1. Park would have taken the lowest free
    // slot instead.
    right.PlatformIndex = 2;
    queue.LockPlatformIndex(2);
    queue.AddEntity(right);

    // The new slot becomes index 0, so parked vehicles go from 0 to 1 and from 2 to 3. The gap
    // between them is kept, and slots 0, 2 and 4 are free.
    queue.ReSetPlatformsForVip(5, {});

    EXPECT_EQ(queue.Capacity(), 5);
    EXPECT_EQ(queue.GetEntity(1), &left);
    EXPECT_EQ(queue.GetEntity(3), &right);
    EXPECT_EQ(left.PlatformIndex, 1);
    EXPECT_EQ(right.PlatformIndex, 3);
    EXPECT_EQ(queue.GetEmptyPlatformIndex(), 0);
    EXPECT_EQ(queue.GetEmptyPosCount(), 3);
}

TEST_F(ParkingQueueTest, ExpansionAddsAFreeSlotAtTheEnd) {
    ParkingQueue queue(4);
    for (int i = 0; i < 4; ++i)
        Park(queue, Vehicle(VehicleCategory::Vehicle4));
    // Growth at the end leaves the indices 0 to 3 as they were, so the first free slot is the new
    // one, 4.
    queue.ReSetPlatforms(5, {});
    EXPECT_FALSE(queue.Overflow());
    EXPECT_EQ(queue.GetEmptyPlatformIndex(), 4);
    EXPECT_EQ(queue.GetVehicleCount(), 4);
}

TEST_F(ParkingQueueTest, PositionsCountOccupiedSlotsOnly) {
    ParkingQueue queue(4);
    VehicleEntity& first = Vehicle(VehicleCategory::Vehicle4);
    first.PlatformIndex = 0;
    queue.LockPlatformIndex(0);
    queue.AddEntity(first);
    EXPECT_EQ(queue.GetVehicleEntityByPos(1), nullptr);

    VehicleEntity& last = Vehicle(VehicleCategory::Vehicle10);
    last.PlatformIndex = 3;
    queue.LockPlatformIndex(3);
    queue.AddEntity(last);
    // Slots 1 and 2 are empty and skipped, so the vehicle in slot 3 is the second one, at position
    // 1.
    EXPECT_EQ(queue.GetVehicleEntityByPos(1), &last);
    EXPECT_EQ(queue.GetBlockByPlatformIndex(3), &last);
    EXPECT_EQ(queue.GetEntityById(last.Id), &last);
    EXPECT_EQ(queue.GetEntityById(99), nullptr);

    Board(last);
    const std::vector<VehicleSim>& sims = queue.GetVehicleList();
    ASSERT_EQ(sims.size(), 2u);
    // One of the ten seats was taken by Board, which leaves 9. The entry is at index 1 because the
    // list, like the positions, skips empty slots.
    EXPECT_EQ(sims[1].empty, 9);
    EXPECT_EQ(sims[1].seatCount, 10);
    // Both calls give the same vector object, so a caller that needs an earlier state must copy it
    // before asking again.
    EXPECT_EQ(&queue.GetVehicleList(), &sims);
}

TEST_F(ParkingQueueTest, APassengerPrefersAVehicleFillingUpElseTheSmallest) {
    struct Case {
        const char* name;
        int aboardLarge;
        int walkingToLarge;
        // The seat count is enough to tell which vehicle comes first, since the two red vehicles
        // have 10 and 4 seats.
        int32_t expectedFirstSeats;
    };
    const Case cases[] = {
        {"both empty", 0, 0, 4},
        {"one aboard the 10-seat", 1, 0, 10},
        {"one walking to the 10-seat", 0, 1, 10},
    };
    for (const Case& c : cases) {
        ParkingQueue queue(4);
        VehicleEntity& large = Park(queue, Vehicle(VehicleCategory::Vehicle10));
        Park(queue, Vehicle(VehicleCategory::Vehicle4));
        Park(queue, Vehicle(VehicleCategory::Vehicle6, RED + 1)); // another colour
        for (int i = 0; i < c.aboardLarge; ++i)
            Board(large);
        // Passengers on their way are listed under the vehicle they walk to and have not boarded
        // it. One of them is enough to put the 10-seat ahead of the empty 4-seat.
        GettingOnPassengerDict walking;
        for (int i = 0; i < c.walkingToLarge; ++i)
            walking[&large].push_back(&Passenger());

        const std::vector<VehicleEntity*> offered = queue.GetIdleVehicles(RED, walking, false);
        ASSERT_EQ(offered.size(), 2u) << c.name;
        EXPECT_EQ(offered[0]->SeatCount, c.expectedFirstSeats) << c.name;
        if (c.walkingToLarge == 0) { // the plain variant does not know walking passengers
            EXPECT_EQ(queue.GetIdleVehicles(RED)[0]->SeatCount, c.expectedFirstSeats) << c.name;
        }
    }
}

TEST_F(ParkingQueueTest, SeatKindsDecideWhichVehiclesAreOffered) {
    ParkingQueue queue(4);
    VehicleEntity& vipFree = Park(queue, Vehicle(VehicleCategory::Vehicle4, RED, true));
    for (int i = 0; i < 3; ++i)
        Board(vipFree); // its normal seats are taken, its VIP seat is free
    VehicleEntity& plain = Park(queue, Vehicle(VehicleCategory::Vehicle4));
    VehicleEntity& vipTaken = Park(queue, Vehicle(VehicleCategory::Vehicle6, RED, true));
    Board(vipTaken, true);
    Board(vipTaken, true);

    EXPECT_THAT(queue.GetIdleVehicles(RED, {}, true), ElementsAre(&vipFree));
    // The 6-seat has two aboard and comes before the smaller but empty 4-seat. The vehicle with
    // only its VIP seat left is not offered to a normal passenger.
    EXPECT_THAT(queue.GetIdleVehicles(RED, {}, false), ElementsAre(&vipTaken, &plain));
    EXPECT_THAT(queue.GetIdleVehicles(RED + 1, {}, false), IsEmpty());
}

TEST_F(ParkingQueueTest, ClearDestroysTheParkedVehiclesAndKeepsTheReservations) {
    merrowin::testing::CallLog log;
    merrowin::testing::FakeVehicleObject object(log, "car");
    ParkingQueue queue(3);
    VehicleEntity& parked = Park(queue, Vehicle(VehicleCategory::Vehicle4));
    parked.FillObject(&object);
    queue.GetAndLockPlatformIndex();

    queue.Clear();

    EXPECT_THAT(log, ElementsAre("car.Destroy"));
    EXPECT_TRUE(queue.IsEmpty());
    // Three slots less the one the destroyed vehicle stood in and the one reserved without a
    // vehicle leave one free. Clear empties slots without unlocking them.
    EXPECT_EQ(queue.GetEmptyPosCount(), 1);
}

TEST_F(ParkingQueueTest, ACloneHasCopiesOfTheParkedVehicles) {
    ParkingQueue queue(3);
    VehicleEntity& parked = Park(queue, Vehicle(VehicleCategory::Vehicle6));
    Board(parked);
    queue.GetAndLockPlatformIndex();

    const std::unique_ptr<ParkingQueue> copy = queue.Clone();

    ASSERT_NE(copy->GetEntity(0), nullptr);
    EXPECT_NE(copy->GetEntity(0), &parked);
    EXPECT_EQ(copy->GetEntity(0)->SeatCount, 6);
    EXPECT_EQ(copy->GetEntity(0)->PlatformIndex, 0);
    EXPECT_EQ(copy->GetEntity(0)->CurrentPassengerCount(), 1);
    // The bare reservation is copied too: 3 slots - 1 parked - 1 reserved = 1 free.
    EXPECT_EQ(copy->GetEmptyPosCount(), 1);
    EXPECT_EQ(copy->GetPlatformByIndex(0), nullptr);
}
