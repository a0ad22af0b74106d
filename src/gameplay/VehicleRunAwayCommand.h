#pragma once

#include "engine/Lifetime.h"
#include "gameplay/DrivePath.h"
#include "gameplay/ICommand.h"

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;

// A full vehicle leaves: a tenth of a second later it backs out of its slot onto the road, a little
// further along it, then drives off to the right and is destroyed. Its slot is free from the moment it
// starts moving. It feeds the level's passenger-club, key and light counters.
class VehicleRunAwayCommand final : public ICommand {
public:
    VehicleRunAwayCommand(GamePlayVehicle& gamePlayVehicle, VehicleEntity& vehicleEntity);

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}

    void RunAway();
    void DriveAwayCompleted();

    // From where it stands, backwards to the road point and 10 further towards negative x, then forwards
    // to 25 beyond the right edge of the exit rectangle.
    static DrivePath RunAwayPath(glm::vec3 from, glm::vec3 roadPoint, float exitRight);

private:
    GamePlayVehicle& mGamePlay;
    VehicleEntity& mVehicle;
    bool mCompleted = false;
    engine::LivenessFlag mAlive;
};

} // namespace merrowin
