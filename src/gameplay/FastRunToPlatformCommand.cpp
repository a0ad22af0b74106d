/*
 * Takes a vehicle from the waiting list into its slot: Execute does the bookkeeping and then
 * starts the drive, whose end parks the vehicle.
 */
#include "gameplay/FastRunToPlatformCommand.h"

#include "gameplay/GamePlayVehicle.h"

namespace merrowin {

FastRunToPlatformCommand::FastRunToPlatformCommand(GamePlayVehicle& gamePlay, VehicleEntity& vehicleEntity)
    : mGamePlay(gamePlay), mVehicle(vehicleEntity) {}

void FastRunToPlatformCommand::Execute() {
    mGamePlay.CountMove(mVehicle);
    mGamePlay.RemoveFromWaitingList(mVehicle);
    mGamePlay.OpRecordManager().ReplaceOperate(std::make_unique<ClickVehicleOperate>(mVehicle.Id));
    mGamePlay.CheckFastVehicle();
    mGamePlay.AddDrivingList(mVehicle);
    DriveToPlatform();
}

void FastRunToPlatformCommand::DriveToPlatform() {
    // It stands at the stop line: the legs up to there are driven already.
    using Edge = GamePlayVehicle::ExitEdge;
    const Edge edge = GamePlayVehicle::GetExitRoute(mGamePlay.BoxColliderRect(), mVehicle.WorldPos,
                                                    mVehicle.WorldForward, 0.0f)
                          .Edge;
    // Leading legs of the platform path to skip, by exit edge: two at the bottom, none at the top,
    // one otherwise.
    const int32_t jump = edge == Edge::Bottom ? 2 : edge == Edge::Top ? 0 : 1;
    // The first callback parks the vehicle, the second only completes the command. Both use its
    // members, so the guards drop them once the command is gone. If no run starts, the vehicle is
    // parked straight away.
    if (!mGamePlay.RunVehiclePath(mVehicle, mGamePlay.GetPlatformPath(mVehicle), 0.0f,
                                  mAlive.Token().Guard([this] { MoveCompleted(); }),
                                  mAlive.Token().Guard([this] { mCompleted = true; }), jump))
        MoveCompleted();
}

void FastRunToPlatformCommand::MoveCompleted() {
    mCompleted = true;
    mGamePlay.ParkVehicle(mVehicle, false);
}

} // namespace merrowin
