/*
 * Drives the undo records of departed vehicles against a controller that only logs calls, with no
 * board or scene behind it. A tap queues a departure, and an undo takes the newest one and asks
 * the controller to reverse it. Vehicles that a garage or tunnel released because of a departure
 * are filed under the departing vehicle, and go back only after it has been undone. The
 * UndoWillReached event starts their pull-back, tunnels ten frames later, and a finished garage
 * pull-back starts the next in line.
 */
#include "gameplay/OperateRecordManager.h"

#include "engine/Engine.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace merrowin;
using testing::ElementsAre;

namespace {

// A level controller that only records what the undo records ask of it. Pull-backs finish when the
// test says so, as the shrinking tween would.
class RecordingController : public IUndoController {
public:
    // No entities exist in these tests, so the records have to work by id, and the waiting call
    // below is logged without one.
    VehicleEntity* GetVehicleById(int32_t) override { return nullptr; }
    // Decides which way an undone vehicle goes back: ids in the set are logged as waiting, the
    // others as a click.
    bool IsVehicleInWaitingList(int32_t vehicleId) override { return waiting.contains(vehicleId); }
    void UndoWaitingVehicle(VehicleEntity*) override { calls.push_back("waiting"); }
    void UndoClickVehicle(int32_t vehicleId) override {
        calls.push_back("click " + std::to_string(vehicleId));
    }
    void UndoVehicleBackToGarage(int32_t vehicleId, std::function<void(int32_t)> callback) override {
        calls.push_back("garage " + std::to_string(vehicleId));
        // The callback is held instead of run, which keeps the pull-back under way until the test
        // finishes it.
        pullBacks[vehicleId] = std::move(callback);
    }
    void UndoVehicleBackToTunnel(int32_t vehicleId, std::function<void(int32_t)> callback) override {
        calls.push_back("tunnel " + std::to_string(vehicleId));
        pullBacks[vehicleId] = std::move(callback);
    }

    // Throws if no pull-back was requested for this id, so a test cannot finish one that never
    // began.
    void FinishPullBack(int32_t vehicleId) { pullBacks.at(vehicleId)(vehicleId); }

    std::set<int32_t> waiting;
    std::vector<std::string> calls;
    std::map<int32_t, std::function<void(int32_t)>> pullBacks;
};

class OperateRecordManagerTest : public testing::Test {
protected:
    // Runs before the members are destroyed, and keeps one test's listeners out of the next.
    void TearDown() override { EventManager::Clear(); }

    void Tap(int32_t vehicleId) { records.Enqueue(std::make_unique<ClickVehicleOperate>(vehicleId)); }
    // Relies on each undo using up a record; otherwise the loop would not end.
    void UndoAll() {
        while (records.CanUndo())
            records.Undo();
    }
    static void NearlyHome(int32_t vehicleId) {
        EventManager::Send(GamePlayEvent::UndoWillReached{vehicleId});
    }

    // The order matters: the records are built on the controller, so it must exist before them and
    // outlive them.
    engine::TestEngine engine;
    RecordingController controller;
    OperateRecordManager records{controller};
};

} // namespace

TEST_F(OperateRecordManagerTest, UndoTakesTheNewestDepartureFirst) {
    Tap(1);
    Tap(2);
    records.Undo();
    EXPECT_THAT(controller.calls, ElementsAre("click 2"));
    EXPECT_TRUE(records.CanUndo());
    records.Undo();
    EXPECT_THAT(controller.calls, ElementsAre("click 2", "click 1"));
    EXPECT_FALSE(records.CanUndo());
}

// The list is 3, 1, 2 from oldest to newest. Clearing up to 1 removes 3 and 1 and leaves 2. An id
// that is not in the list, like 9, removes nothing.
TEST_F(OperateRecordManagerTest, AFilledVehicleTakesItsRecordAndEveryOlderOneAway) {
    Tap(3);
    Tap(1);
    Tap(2);
    records.ClearUndoQueueUntilVehicleId(1);
    UndoAll();
    EXPECT_THAT(controller.calls, ElementsAre("click 2"));

    Tap(4);
    records.ClearUndoQueueUntilVehicleId(9);
    EXPECT_TRUE(records.CanUndo());
}

// The new record for 2 takes the old one's place between 1 and 3. Added at the end, it would be
// undone first.
TEST_F(OperateRecordManagerTest, AWaitingVehicleMovingOnKeepsItsPlaceInTheUndoOrder) {
    Tap(1);
    Tap(2);
    Tap(3);
    records.ReplaceOperate(std::make_unique<ClickVehicleOperate>(2));
    controller.waiting = {2};
    UndoAll();
    EXPECT_THAT(controller.calls, ElementsAre("click 3", "waiting", "click 1"));
}

// Releases are looked up by the vehicle whose departure caused them: source 1 gives 50, and a
// source without a release gives -1.
TEST_F(OperateRecordManagerTest, BoostersThatReshuffleEmptyTheUndoListButKeepTheReleases) {
    Tap(1);
    records.EnqueueGarageSourceOperate(1, 50);
    records.ClearUndoQueue();
    EXPECT_FALSE(records.CanUndo());
    EXPECT_TRUE(records.NeedDoGarage(1));
    EXPECT_EQ(records.GetVehicleFromGarageWithSourceId(1), 50);
    EXPECT_EQ(records.GetVehicleFromGarageWithSourceId(2), -1);
}

// One event sends both garage vehicles back in the order they were released, and 51 does not wait
// for 50 to finish. The source counts as dealt with once the pull-backs have begun.
TEST_F(OperateRecordManagerTest, GarageReleasesGoBackAtOnceWhenTheUndoneVehicleIsNearlyHome) {
    Tap(1);
    records.EnqueueGarageSourceOperate(1, 50);
    records.EnqueueGarageSourceOperate(1, 51); // one departure freed two garages
    records.Undo();
    EXPECT_THAT(controller.calls, ElementsAre("click 1"));

    NearlyHome(1);
    EXPECT_THAT(controller.calls, ElementsAre("click 1", "garage 50", "garage 51"));
    EXPECT_FALSE(records.NeedDoGarage(1));
}

// Nine frames must pass without a call, and the tenth brings it.
TEST_F(OperateRecordManagerTest, TunnelReleasesGoBackTenFramesLater) {
    Tap(1);
    records.EnqueueTunnelSourceOperate(1, 60);
    records.Undo();
    NearlyHome(1);
    engine.Frames(9);
    EXPECT_THAT(controller.calls, ElementsAre("click 1"));
    engine.Frame();
    EXPECT_THAT(controller.calls, ElementsAre("click 1", "tunnel 60"));
}

// Vehicle 1's event alone starts nothing, because 2 was undone first.
TEST_F(OperateRecordManagerTest, ReleasesAreServedInTheOrderOfTheUndos) {
    Tap(1);
    records.EnqueueGarageSourceOperate(1, 50);
    Tap(2);
    records.EnqueueGarageSourceOperate(2, 52);
    records.Undo(); // 2
    records.Undo(); // 1
    NearlyHome(1);  // vehicle 2's releases come first
    EXPECT_THAT(controller.calls, ElementsAre("click 2", "click 1"));
    NearlyHome(2);
    EXPECT_THAT(controller.calls, ElementsAre("click 2", "click 1", "garage 52"));

    // Finishing 52 hands over to 50 with no further event.
    controller.FinishPullBack(52);
    EXPECT_THAT(controller.calls, ElementsAre("click 2", "click 1", "garage 52", "garage 50"));
}

TEST_F(OperateRecordManagerTest, ClearCancelsPendingPullBacksAndStopsListening) {
    Tap(1);
    records.EnqueueTunnelSourceOperate(1, 60);
    Tap(2);
    records.EnqueueGarageSourceOperate(2, 52);
    records.Undo();
    records.Undo();
    NearlyHome(1); // tunnel pull-back due in 10 frames
    NearlyHome(2);
    records.Clear();

    // A callback that arrives after the clearing must do nothing, and twenty frames cover the
    // cancelled tunnel wait.
    controller.FinishPullBack(52);
    engine.Frames(20);
    Tap(3);
    records.EnqueueGarageSourceOperate(3, 53);
    records.Undo();
    // The undo of 3 still works, but its event no longer pulls 53 back.
    NearlyHome(3);
    EXPECT_THAT(controller.calls, ElementsAre("click 2", "click 1", "garage 52", "click 3"));
}

// What an exchange must leave out: a pull-back frees its vehicle.
TEST_F(OperateRecordManagerTest, TheVehiclesToPullBackAreTheReleasesOfEveryUndoStillUnderWay) {
    Tap(1);
    records.EnqueueGarageSourceOperate(1, 50);
    records.EnqueueTunnelSourceOperate(1, 60);
    Tap(2);
    records.EnqueueGarageSourceOperate(2, 52);
    Tap(3);
    records.EnqueueGarageSourceOperate(3, 53);
    EXPECT_THAT(records.GetVehiclesToPullBack(), testing::IsEmpty()) << "nothing undone yet";

    records.Undo(); // 3
    records.Undo(); // 2
    EXPECT_THAT(records.GetVehiclesToPullBack(), testing::UnorderedElementsAre(52, 53));
    // A release leaves the list when its pull-back starts, not when it finishes.
    NearlyHome(3); // 53 shrinks into its garage: off the board already
    EXPECT_THAT(records.GetVehiclesToPullBack(), ElementsAre(52))
        << "vehicle 2's release follows once 53 is in, however far vehicle 2 has driven by then";
    records.Undo(); // 1
    EXPECT_THAT(records.GetVehiclesToPullBack(), testing::UnorderedElementsAre(50, 52, 60));
    // The end of 53 starts 52, although no event for vehicle 2 was sent, so only vehicle 1's two
    // releases remain.
    controller.FinishPullBack(53);
    EXPECT_THAT(records.GetVehiclesToPullBack(), testing::UnorderedElementsAre(50, 60));
}
