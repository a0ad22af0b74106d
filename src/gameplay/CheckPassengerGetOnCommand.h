#pragma once

#include "gameplay/ICommand.h"

#include <memory>
#include <vector>

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;
class VehiclePassengerEntity;

// Sends the heads of the passenger lines to parked vehicles of their colour with a free seat of their
// kind, and checks again one frame after each line has moved up. It stays in the runner for as long
// as its checks keep sending passengers.
class CheckPassengerGetOnCommand final : public ICommand,
                                         public std::enable_shared_from_this<CheckPassengerGetOnCommand> {
public:
    explicit CheckPassengerGetOnCommand(GamePlayVehicle& gamePlayVehicle) : mGamePlay(gamePlayVehicle) {}

    void Execute() override { CheckPassengerGetOn(); }
    bool IsCompleted() override { return !HasPassengerWillGetOn() || mCanceled; }
    void Update() override {}
    // Complete from now on; re-checks still pending do nothing.
    void Cancel() { mCanceled = true; }
    bool IsCanceled() const { return mCanceled; }
    // Whether the latest check sent a passenger.
    bool HasPassengerWillGetOn() const { return mInternalHasPassengerWillGetOn; }

    void CheckPassengerGetOn();
    void CheckPassengerGetOnOne(VehiclePassengerEntity* passenger);
    void CheckPassengerGetOnTwo(VehiclePassengerEntity& passenger, VehiclePassengerEntity& passenger2);
    // The completion of every line shift: checks again one frame later.
    void PassengerMoveCompleted();

private:
    std::vector<VehicleEntity*> Candidates(const VehiclePassengerEntity& head) const;
    // The first candidate with a seat of the head's kind left once its walkers are counted.
    VehicleEntity* VehicleFor(const VehiclePassengerEntity& head,
                              const std::vector<VehicleEntity*>& candidates) const;
    bool Fits(const VehicleEntity& vehicle, const VehiclePassengerEntity& passenger) const;
    // Starts the head's walk, refills the lines and moves the head's line up.
    void Send(VehiclePassengerEntity& head, VehicleEntity& vehicle);
    void CheckAgainNextFrame();

    GamePlayVehicle& mGamePlay;
    bool mInternalHasPassengerWillGetOn = false;
    bool mCanceled = false;
};

} // namespace merrowin
