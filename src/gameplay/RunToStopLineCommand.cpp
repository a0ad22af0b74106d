/*
 * Takes a vehicle off the board, adds it to the waiting list and drives it to the stop line, with
 * the same two callback stages as RunToPlatformCommand but without setting PlatformIndex. On
 * arrival the level gets the first chance to handle the vehicle.
 */
#include "gameplay/RunToStopLineCommand.h"

#include "engine/Transform.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleObject.h"

namespace merrowin {

RunToStopLineCommand::RunToStopLineCommand(GamePlayVehicle& gamePlayVehicle, VehicleEntity& vehicleEntity,
                                           float delay)
    : mGamePlay(gamePlayVehicle), mVehicle(vehicleEntity), mDelay(delay) {}

void RunToStopLineCommand::Execute() {
    mGamePlay.TakeVehicleOffBoard(mVehicle);
    mGamePlay.OpRecordManager().Enqueue(std::make_unique<ClickVehicleOperate>(mVehicle.Id));
    mGamePlay.AddWaitingList(mVehicle);
    mGamePlay.ContinueAfterLeavingBoard(mVehicle, mAlive.Token().Guard([this] { DriveToPlatform(); }),
                                        mAlive.Token().Guard([this] { mCompleted = true; }));
}

void RunToStopLineCommand::DriveToPlatform() {
    if (!mGamePlay.RunVehiclePath(mVehicle, mGamePlay.GetStopLinePath(mVehicle), mDelay,
                                  mAlive.Token().Guard([this] { MoveCompleted(); }),
                                  mAlive.Token().Guard([this] { mCompleted = true; })))
        MoveCompleted();
}

void RunToStopLineCommand::MoveCompleted() {
    mCompleted = true;
    // A true result means that the level has dealt with the vehicle, so it must not be turned into
    // the waiting pose afterwards.
    if (mGamePlay.HandleWaitingVehicleWhenReached(mVehicle)) return;
    if (VehicleObject* object = GamePlayVehicle::SceneObjectOf(mVehicle))
        object->GetTransform().SetLocalRotation(engine::Transform::Euler({0.0f, -90.0f, 0.0f}));
}

} // namespace merrowin
