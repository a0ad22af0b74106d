/*
 * Seats line passengers in parked vehicles and keeps count of who is still walking to which
 * vehicle. A boarding check is queued on the level's parallel command, and each passenger sent off
 * gets a walk command of its own. Walkers are listed per vehicle in mGettingOnPassengerDict, which
 * the count queries read and each arrival shortens. The arrival that fills a vehicle starts its
 * departure.
 */
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/PassengerGetOnCommand.h"
#include "gameplay/VehicleRunAwayCommand.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/RaycastRectangle.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectWithSeat.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "services/ABTestManager.h"
#include "shell/UserProxy.h"

#include <algorithm>
#include <stdexcept>

namespace merrowin {

// The new check replaces the stored one before it executes, so code reached from Execute already
// sees it as the latest.
void GamePlayVehicle::CheckPassengerGetOn() {
    if (mIsShuffling) return;
    auto check = std::make_shared<CheckPassengerGetOnCommand>(*this);
    mPassengerGetOnCommand = check;
    mParallelCommand->Enqueue(check);
    check->Execute();
}

void GamePlayVehicle::DoPassengerGetOnCommand(VehiclePassengerEntity& passengerEntity,
                                              VehicleEntity& vehicleEntity) {
    // An id above 0 marks a passenger as already sent, which keeps the counter and the walk to one
    // per passenger. The mark is set before Execute, so a repeated request made during the walk's
    // start returns here.
    if (passengerEntity.getingOnVehicleId > 0) return;
    ++mGetOnPassengerCount;
    passengerEntity.getingOnVehicleId = vehicleEntity.Id;
    auto walk = std::make_shared<PassengerGetOnCommand>(passengerEntity, vehicleEntity, *this);
    // The map holds a weak pointer and does not keep the walk alive, so whoever cancels it must
    // allow for a walk that is already gone.
    mBoardingWalks[&passengerEntity] = walk;
    walk->Execute();
    mParallelCommand->Enqueue(walk);
}

void GamePlayVehicle::RecordGettingOnPassenger(VehicleEntity& vehicleEntity,
                                               VehiclePassengerEntity& passengerEntity) {
    // The first walker creates the vehicle's list.
    mGettingOnPassengerDict[&vehicleEntity].push_back(&passengerEntity);
}

namespace {

template <class Pred>
int32_t CountWalkers(const GettingOnPassengerDict& dict, const VehicleEntity& vehicle, Pred pred) {
    // Uses find because indexing would add an empty list, and IsVehicleWaitForPassengers takes the
    // mere presence of a key as a waiting vehicle.
    const auto found = dict.find(&vehicle);
    if (found == dict.end()) return 0;
    return static_cast<int32_t>(std::count_if(found->second.begin(), found->second.end(), pred));
}

} // namespace

int32_t GamePlayVehicle::GetGettingOnVehicleCount(const VehicleEntity& vehicleEntity) const {
    return CountWalkers(mGettingOnPassengerDict, vehicleEntity, [](const VehiclePassengerEntity*) { return true; });
}

int32_t GamePlayVehicle::GetGettingOnVehicleVIPSeatCount(const VehicleEntity& vehicleEntity) const {
    return CountWalkers(mGettingOnPassengerDict, vehicleEntity,
                        [](const VehiclePassengerEntity* p) { return p->VIPSeat; });
}

int32_t GamePlayVehicle::GetGettingOnVehicleNormalSeatCount(const VehicleEntity& vehicleEntity) const {
    return CountWalkers(mGettingOnPassengerDict, vehicleEntity,
                        [](const VehiclePassengerEntity* p) { return !p->VIPSeat; });
}

bool GamePlayVehicle::IsVehicleWaitForPassengers(const VehicleEntity& vehicleEntity) const {
    // Holds as long as a list is removed together with its last walker, as
    // PassengerGetOnCarCompleted does.
    return mGettingOnPassengerDict.contains(&vehicleEntity);
}

glm::vec3 GamePlayVehicle::GetPassengerGetOnPointOnPlatformForward(const GamePlayPorvantaPlatform& targetPlatform,
                                                                   float worldZ) {
    // Works in the ground plane, with world z as the second coordinate; the height of slot and
    // direction is dropped. A slot at x 2, z 0 facing (0.6, 0, 0.8) meets worldZ 4 after 5 units,
    // giving (5, 0, 4).
    const engine::Transform& t = targetPlatform.GetTransform();
    const glm::vec3 position = t.Position();
    const glm::vec3 forward = t.TransformDirection({0.0f, 0.0f, 1.0f});
    glm::vec2 point{0.0f};
    if (!RaycastRectangle::RayIntersectsSegment({position.x, position.z}, {forward.x, forward.z},
                                                {-100.0f, worldZ}, {100.0f, worldZ}, point))
        throw std::runtime_error("platform ray cast to GetOnPoint error");
    return {point.x, 0.0f, point.y};
}

void GamePlayVehicle::PassengerGetOnCarCompleted(VehicleEntity& vehicle, VehiclePassengerEntity& passenger) {
    if (VehiclePassengerObject* object = VehiclePassengerQueue::ObjectOf(passenger); object && passenger.VIPSeat)
        object->HideVIPSeat();
    vehicle.PassengerGetOn(passenger);
    // The passenger leaves the walkers only after being seated; an emptied list goes with its key.
    if (const auto found = mGettingOnPassengerDict.find(&vehicle); found != mGettingOnPassengerDict.end()) {
        std::erase(found->second, &passenger);
        if (found->second.empty()) mGettingOnPassengerDict.erase(found);
    }
    if (vehicle.VIPSeat && passenger.VIPSeat)
        if (auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj()); object && object->withSeatVehicle)
            object->withSeatVehicle->HideVIPSeatByIndex(passenger.seatIndex);
    if (vehicle.IsFull()) {
        // The undo records go before the departure starts, so the vehicle cannot be taken back
        // once it is running away.
        mRecordManager->ClearUndoQueueUntilVehicleId(vehicle.Id);
        auto runAway = std::make_shared<VehicleRunAwayCommand>(*this, vehicle);
        mParallelCommand->Enqueue(runAway);
        runAway->Execute();
    }
}

engine::Transform* GamePlayVehicle::PassengerParent() const {
    return mGamePlayObj ? mGamePlayObj->worldTransform : nullptr;
}

glm::vec3 GamePlayVehicle::PassengerLineStartPos(bool isLeftQueue) const {
    // With a single line the flag is ignored.
    if (!mPassengerQueue->isDouble) return GetPassengerStartPos();
    return isLeftQueue ? GetPassengerStartPosLeft() : GetPassengerStartPosRight();
}

void GamePlayVehicle::FillPassengerObjects() {
    const glm::vec3 first = PassengerLineStartPos(true);
    const glm::vec3 second = GetPassengerStartPosRight();
    const UserProxy* user = UserProxy::Instance();
    // Without a user the plain fill is used.
    if (ABTestManager::Instance().IsInAbTest20260330Group4() && user && user->CurLevel() == 1)
        mPassengerQueue->FillObjectsWithPath(PassengerParent(), first, second, [] {});
    else
        mPassengerQueue->FillObjects(PassengerParent(), first, second);
}

} // namespace merrowin
