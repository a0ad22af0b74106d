#pragma once

#include "gameplay/ICommand.h"

#include <memory>

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;
class VehiclePassengerEntity;
class VehiclePassengerObject;
class VehicleObject;

// One passenger's walk from the head of its line to its seat in a parked vehicle, and its seating
// there. Complete once the passenger is seated or the walk is cancelled (undo).
class PassengerGetOnCommand final : public ICommand,
                                    public std::enable_shared_from_this<PassengerGetOnCommand> {
public:
    static constexpr const char* GET_ON_SOUND = "Assets/Game/GameRes/Audios/sound_passenger_geton.wav";
    // Seconds the passenger takes to shrink to its seated size.
    static constexpr float SHRINK_DURATION = 0.2f;

    PassengerGetOnCommand(VehiclePassengerEntity& passengerEntity, VehicleEntity& vehicleEntity,
                          GamePlayVehicle& gamePlayVehicle)
        : mPassenger(passengerEntity), mGamePlay(gamePlayVehicle), mVehicle(vehicleEntity) {}

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}
    void PassengerWalkToGetOn(VehiclePassengerEntity& passengerEntity, VehicleEntity& vehicleEntity);
    // The walk ends without seating; the passenger walks to no vehicle any more.
    void Cancel();

private:
    // The seat the passenger takes, counting it among the walkers to the vehicle.
    int32_t SeatIndexFor(const VehiclePassengerEntity& passenger, const VehicleEntity& vehicle) const;
    void Arrive(VehiclePassengerObject& passengerObject, VehicleObject& vehicleObject);
    void Seat();

    bool mCompleted = false;
    VehiclePassengerEntity& mPassenger;
    GamePlayVehicle& mGamePlay;
    VehicleEntity& mVehicle;
};

} // namespace merrowin
