#pragma once

#include "engine/Lifetime.h"
#include "gameplay/ICommand.h"

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;

// A vehicle waiting at the stop line, handed a slot, drives on into it. Its move is counted now; its
// undo record keeps the place it got when it left the board.
class FastRunToPlatformCommand final : public ICommand {
public:
    FastRunToPlatformCommand(GamePlayVehicle& gamePlay, VehicleEntity& vehicleEntity);

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}

    void DriveToPlatform();
    void MoveCompleted();

private:
    bool mCompleted = false;
    GamePlayVehicle& mGamePlay;
    VehicleEntity& mVehicle;
    engine::LivenessFlag mAlive;
};

} // namespace merrowin
