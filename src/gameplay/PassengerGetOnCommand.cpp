/*
 * Moves one passenger from the head of its line into a parked vehicle, animated when the scene
 * objects exist and at once when they don't. Execute registers the passenger as a walker and picks
 * its seat; the walk's end calls Arrive, the shrink tween's end calls Seat, and Seat reports to
 * the level. The asynchronous steps reach the command through weak pointers, so a shared_ptr must
 * own it until the walk is over, or they do nothing.
 */
#include "gameplay/PassengerGetOnCommand.h"

#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectWithSeat.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "services/GameVibration.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"

#include <string>

namespace merrowin {

void PassengerGetOnCommand::Execute() {
    mGamePlay.PassengerQueue().PopPassenger(mPassenger.isLeftQueue);
    // The walker is recorded before the seat is chosen, since SeatIndexFor subtracts 1 for this
    // passenger in the walker counts.
    mGamePlay.RecordGettingOnPassenger(mVehicle, mPassenger);
    GameFacade::Instance().SendNotification(NotiName::GAMEPLAY_PASSENGER_GET_ON);
    PassengerWalkToGetOn(mPassenger, mVehicle);
}

int32_t PassengerGetOnCommand::SeatIndexFor(const VehiclePassengerEntity& passenger,
                                            const VehicleEntity& vehicle) const {
    // Indices start with the VIP seats. One VIP passenger seated and this one walking give 1 + 1 -
    // 1 = 1.
    if (passenger.VIPSeat)
        return vehicle.CurrentVIPSeatPassengerCount() + mGamePlay.GetGettingOnVehicleVIPSeatCount(vehicle) - 1;
    // Normal seats follow the VIP block: 2 VIP seats, 3 seated normal passengers and 2 walkers,
    // this one included, give 2 + 3 + 2 - 1 = 6.
    if (vehicle.VIPSeat)
        return vehicle.VIPSeatCount + vehicle.CurrentNormalSeatPassengerCount() +
               mGamePlay.GetGettingOnVehicleNormalSeatCount(vehicle) - 1;
    return vehicle.CurrentPassengerCount() + mGamePlay.GetGettingOnVehicleCount(vehicle) - 1;
}

void PassengerGetOnCommand::PassengerWalkToGetOn(VehiclePassengerEntity& passengerEntity,
                                                 VehicleEntity& vehicleEntity) {
    passengerEntity.seatIndex = SeatIndexFor(passengerEntity, vehicleEntity);
    VehiclePassengerObject* passengerObject = VehiclePassengerQueue::ObjectOf(passengerEntity);
    auto* vehicleObject = dynamic_cast<VehicleObject*>(vehicleEntity.VehicleObj());
    GamePlayPorvantaPlatform* platform = mGamePlay.GetParkingQueue().GetPlatformByIndex(vehicleEntity.PlatformIndex);
    if (!passengerObject || !vehicleObject || !platform) {
        // Nothing to walk: the passenger takes its seat at once.
        Seat();
        return;
    }

    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    const glm::vec3 start = passengerObject->GetTransform().Position();
    const glm::vec3 out{start.x, start.y, start.z + tuning.GetOnParam.OffsetZ};
    DrivePath path({PathNode(start, 0.0f), PathNode(out, 0.0f),
                    PathNode(mGamePlay.GetPassengerGetOnPointOnPlatformForward(*platform, out.z), 0.0f),
                    PathNode(vehicleObject->GetSeatPositionByIndex(passengerEntity.seatIndex), 0.0f)});

    passengerObject->ChangeToWalk();
    passengerObject->RecycleEmojiVfx();
    // VIP indices start at 0, so the seat index serves directly as the index among the VIP seats.
    if (vehicleEntity.VIPSeat && passengerEntity.VIPSeat && vehicleObject->withSeatVehicle)
        vehicleObject->withSeatVehicle->HideVIPSeatByIndex(passengerEntity.seatIndex);

    // The callbacks belong to this walk: the passenger's follower and tweens may outlive it.
    const std::weak_ptr<PassengerGetOnCommand> walk = weak_from_this();
    const engine::LivenessToken level = mGamePlay.Scope().Token();
    // The raw object pointers are used only under the level's token; locking the weak pointer also
    // keeps the command alive while Arrive runs.
    passengerObject->RunPath(std::move(path), tuning.GetOnParam.PassengerGetOnSpeed, 0.0f,
                             level.Guard([walk, passengerObject, vehicleObject] {
                                 if (auto self = walk.lock()) self->Arrive(*passengerObject, *vehicleObject);
                             }),
                             nullptr);
    passengerObject->SetCancelCallback(level.Guard([walk] {
        if (auto self = walk.lock()) self->Cancel();
    }));
}

void PassengerGetOnCommand::Arrive(VehiclePassengerObject& passengerObject, VehicleObject& vehicleObject) {
    engine::Transform& t = passengerObject.GetTransform();
    t.SetParent(&vehicleObject.GetTransform());
    // Local angles count from the parent, so the vehicle has to become the parent first.
    t.SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
    passengerObject.ChangeToDown();
    passengerObject.HideSpecularHighlights();
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(GET_ON_SOUND));
    const std::weak_ptr<PassengerGetOnCommand> walk = weak_from_this();
    engine::Tweens::Scale(t, GamePlayAnimationParam::Instance().GetOnParam.PassengerSizeOnVehicle, SHRINK_DURATION)
        .OnComplete(mGamePlay.Scope().Token().Guard([walk] {
            if (auto self = walk.lock()) self->Seat();
        }));
    GameVibration::Vibrate(2);
}

void PassengerGetOnCommand::Seat() {
    mPassenger.getingOnVehicleId = 0;
    // A cancelled walk may still get here through the shrink tween; without this check it would
    // report a passenger whose boarding was undone.
    if (mCompleted) return;
    mCompleted = true;
    // The vehicle may have stopped waiting during the walk; the command then completes without a
    // report.
    if (mGamePlay.IsVehicleWaitForPassengers(mVehicle)) mGamePlay.PassengerGetOnCarCompleted(mVehicle, mPassenger);
}

void PassengerGetOnCommand::Cancel() {
    mCompleted = true;
    mPassenger.getingOnVehicleId = 0;
}

} // namespace merrowin
