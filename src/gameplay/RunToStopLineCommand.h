#pragma once

#include "engine/Lifetime.h"
#include "gameplay/ICommand.h"

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;

// A fast vehicle that left the board while no slot was free drives to the stop line, half a vehicle
// short of the road, and waits there in the controller's waiting list. The move is recorded for undo
// but not counted, and no slot is reserved.
class RunToStopLineCommand final : public ICommand {
public:
    RunToStopLineCommand(GamePlayVehicle& gamePlayVehicle, VehicleEntity& vehicleEntity, float delay);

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
    engine::LivenessFlag mAlive;
};

} // namespace merrowin
