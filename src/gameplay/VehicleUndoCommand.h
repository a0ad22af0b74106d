#pragma once

#include "gameplay/ICommand.h"

#include <vector>

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;
class VehiclePassengerEntity;

// Takes back a vehicle parked in a slot or driving to one: it goes back on the board, its passengers
// (seated and walking to it) return to the head of their lines, the step counters its move advanced
// are turned back, and it drives its path backwards to its cell.
class VehicleUndoCommand final : public ICommand {
public:
    VehicleUndoCommand(GamePlayVehicle& gamePlay, VehicleEntity& vehicle) : mGamePlay(gamePlay), mVehicle(vehicle) {}

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}

private:
    // Puts the passengers back at the heads of their lines, smallest queue index first.
    void PassengersBackToQueue(std::vector<VehiclePassengerEntity*>& passengers);

    GamePlayVehicle& mGamePlay;
    VehicleEntity& mVehicle;
    bool mCompleted = false;
};

} // namespace merrowin
