#pragma once

#include "engine/Lifetime.h"
#include "gameplay/ICommand.h"

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;

// A vehicle whose way out is free drives off the board into a slot it reserves: the move is counted,
// recorded for undo and refreshes the board; the vehicle crosses the fence switches on its way, then
// drives along the board's edge to the road and into its slot, where boarding starts. An undo during
// the drive completes the command without parking.
class RunToPlatformCommand final : public ICommand {
public:
    // delay: 0 for a tap, FastVehicleDelay for a fast vehicle.
    RunToPlatformCommand(GamePlayVehicle& gamePlayVehicle, VehicleEntity& vehicleEntity, float delay);

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}

    void DriveToPlatform();
    void MoveCompleted();

private:
    GamePlayVehicle& mGamePlay;
    VehicleEntity& mVehicle;
    bool mCompleted = false;
    float mDelay;
    engine::LivenessFlag mAlive; // the follower and the crossing call back only while the command lives
};

} // namespace merrowin
