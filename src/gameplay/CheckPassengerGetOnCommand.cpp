/*
 * Matches the passengers at the front of one or two lines with parked vehicles and starts their
 * walks. Each check picks a vehicle per head from the idle ones that GamePlayVehicle returns, then
 * Send starts the walk, refills the lines and shifts the head's line. The end of that shift
 * schedules another check one frame later, so the checks form a chain, and a check that sends
 * nobody schedules nothing more. A shared_ptr must own the object, since the callbacks keep it
 * alive through shared_from_this.
 */
#include "gameplay/CheckPassengerGetOnCommand.h"

#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehiclePassengerEntity.h"

namespace merrowin {

void CheckPassengerGetOnCommand::CheckPassengerGetOn() {
    if (mCanceled) return;
    // Cleared before the heads are looked at, so a check that sends nobody leaves IsCompleted
    // true.
    mInternalHasPassengerWillGetOn = false;
    VehiclePassengerQueue& queue = mGamePlay.PassengerQueue();
    VehiclePassengerEntity* head = queue.GetFirstPassenger();
    VehiclePassengerEntity* head2 = queue.GetFirstPassenger2();
    if (head && head2)
        CheckPassengerGetOnTwo(*head, *head2);
    else if (head || head2)
        CheckPassengerGetOnOne(head ? head : head2);
}

void CheckPassengerGetOnCommand::CheckPassengerGetOnOne(VehiclePassengerEntity* passenger) {
    // A head whose vehicle id is already above 0 is skipped, so a re-check does not send it twice.
    if (!passenger || passenger->getingOnVehicleId > 0) return;
    if (VehicleEntity* vehicle = VehicleFor(*passenger, Candidates(*passenger))) Send(*passenger, *vehicle);
}

void CheckPassengerGetOnCommand::CheckPassengerGetOnTwo(VehiclePassengerEntity& passenger,
                                                        VehiclePassengerEntity& passenger2) {
    const std::vector<VehicleEntity*> candidates = Candidates(passenger);
    const std::vector<VehicleEntity*> candidates2 = Candidates(passenger2);
    if (candidates.empty()) {
        if (!candidates2.empty()) CheckPassengerGetOnOne(&passenger2);
        return;
    }
    if (candidates2.empty()) {
        CheckPassengerGetOnOne(&passenger);
        return;
    }
    // Both vehicles are chosen before either head is sent, so the two choices rest on the same
    // seat and walker counts.
    VehicleEntity* vehicle = VehicleFor(passenger, candidates);
    VehicleEntity* vehicle2 = VehicleFor(passenger2, candidates2);
    if (!vehicle2) {
        if (vehicle) CheckPassengerGetOnOne(&passenger);
        return;
    }
    if (!vehicle) {
        CheckPassengerGetOnOne(&passenger2);
        return;
    }
    if (vehicle->Id == vehicle2->Id) {
        // Both want the same vehicle: the lines take turns, the other head waits for the re-check.
        VehiclePassengerQueue& queue = mGamePlay.PassengerQueue();
        if (queue.isUseLeftQueue)
            Send(passenger, *vehicle);
        else
            Send(passenger2, *vehicle2);
        // The turn flips only on such a clash; sends to different vehicles leave it alone.
        queue.isUseLeftQueue = !queue.isUseLeftQueue;
        CheckAgainNextFrame();
        return;
    }
    Send(passenger, *vehicle);
    Send(passenger2, *vehicle2);
}

std::vector<VehicleEntity*> CheckPassengerGetOnCommand::Candidates(const VehiclePassengerEntity& head) const {
    return mGamePlay.GetParkingQueue().GetIdleVehicles(head.Specie, mGamePlay.GettingOnPassengerDict(),
                                                       head.VIPSeat);
}

VehicleEntity* CheckPassengerGetOnCommand::VehicleFor(const VehiclePassengerEntity& head,
                                                      const std::vector<VehicleEntity*>& candidates) const {
    for (VehicleEntity* vehicle : candidates)
        if (Fits(*vehicle, head)) return vehicle;
    return nullptr;
}

// Seats and walkers of the same kind are compared: a VIP passenger needs a VIP seat, and other
// passengers get only the normal seats of a VIP vehicle. With 4 free seats, 3 walkers leave room
// for one more (3 < 4), while 4 walkers leave none.
bool CheckPassengerGetOnCommand::Fits(const VehicleEntity& vehicle, const VehiclePassengerEntity& passenger) const {
    int32_t freeSeats = 0;
    int32_t walkers = 0;
    if (passenger.VIPSeat) {
        if (!vehicle.VIPSeat) return false;
        freeSeats = vehicle.VIPEmptyCount();
        walkers = mGamePlay.GetGettingOnVehicleVIPSeatCount(vehicle);
    } else if (vehicle.VIPSeat) {
        freeSeats = vehicle.NormalEmptyCount();
        walkers = mGamePlay.GetGettingOnVehicleNormalSeatCount(vehicle);
    } else {
        freeSeats = vehicle.EmptyCount();
        walkers = mGamePlay.GetGettingOnVehicleCount(vehicle);
    }
    return walkers < freeSeats;
}

void CheckPassengerGetOnCommand::Send(VehiclePassengerEntity& head, VehicleEntity& vehicle) {
    mInternalHasPassengerWillGetOn = true;
    mGamePlay.DoPassengerGetOnCommand(head, vehicle);
    VehiclePassengerQueue& queue = mGamePlay.PassengerQueue();
    queue.AutoFill();
    auto moved = mGamePlay.Scope().Token().Guard([self = shared_from_this()] { self->PassengerMoveCompleted(); });
    engine::Transform* parent = mGamePlay.PassengerParent();
    // The head is still read here, after its walk has started and the lines were refilled, so
    // neither step may destroy it.
    if (!queue.isDouble || head.isLeftQueue)
        queue.UpdatePassengerPos(parent, mGamePlay.PassengerLineStartPos(head.isLeftQueue), moved);
    else
        queue.UpdatePassengerPos2(parent, mGamePlay.PassengerLineStartPos(false), moved);
}

void CheckPassengerGetOnCommand::PassengerMoveCompleted() {
    CheckAgainNextFrame();
}

void CheckPassengerGetOnCommand::CheckAgainNextFrame() {
    // The runner may have dropped this check by then; the re-check still runs, as it may send a head.
    mGamePlay.DelayFrames(1, [self = shared_from_this()] { self->CheckPassengerGetOn(); });
}

} // namespace merrowin
