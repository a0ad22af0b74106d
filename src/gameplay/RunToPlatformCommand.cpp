/*
 * Drives a vehicle from the board to a reserved slot in two callback stages: leaving the board,
 * then the path to the platform. Each stage has a second callback that only completes the command,
 * so an interrupted drive doesn't park.
 */
#include "gameplay/RunToPlatformCommand.h"

#include "gameplay/GamePlayVehicle.h"

namespace merrowin {

RunToPlatformCommand::RunToPlatformCommand(GamePlayVehicle& gamePlayVehicle, VehicleEntity& vehicleEntity,
                                           float delay)
    : mGamePlay(gamePlayVehicle), mVehicle(vehicleEntity), mDelay(delay) {}

void RunToPlatformCommand::Execute() {
    mGamePlay.CountMove(mVehicle);
    mGamePlay.TakeVehicleOffBoard(mVehicle);
    mGamePlay.AddDrivingList(mVehicle);
    mGamePlay.OpRecordManager().Enqueue(std::make_unique<ClickVehicleOperate>(mVehicle.Id));
    // The reservation gives -1 when no slot is free, so a free slot is a precondition; parking
    // later relies on this index.
    mVehicle.PlatformIndex = mGamePlay.GetParkingQueue().GetAndLockPlatformIndex();
    mGamePlay.ContinueAfterLeavingBoard(mVehicle, mAlive.Token().Guard([this] { DriveToPlatform(); }),
                                        mAlive.Token().Guard([this] { mCompleted = true; }));
}

void RunToPlatformCommand::DriveToPlatform() {
    if (!mGamePlay.RunVehiclePath(mVehicle, mGamePlay.GetPlatformPath(mVehicle), mDelay,
                                  mAlive.Token().Guard([this] { MoveCompleted(); }),
                                  mAlive.Token().Guard([this] { mCompleted = true; })))
        MoveCompleted();
}

void RunToPlatformCommand::MoveCompleted() {
    mCompleted = true;
    mGamePlay.ParkVehicle(mVehicle, true);
}

} // namespace merrowin
