#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The player's side of the balloon race. Its rules come with the race.
class BalloonRaceActivityProxy : public GameProxy<BalloonRaceActivityProxy> {
public:
    static constexpr const char* NAME = "BalloonRaceActivityProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}

    // The level flow reports here; the race comes later, so nothing changes yet.
    void CompletedLevel() {}

    // The race's state for the pop-up queue; the race comes later, so it waits for nothing.
    bool WaitingSignUp() const { return false; }
    bool IsRunning() const { return false; }
    bool WaitingSettlement() const { return false; }
    bool IsAutoSignUp() const { return false; }
    bool IsAutoSignUpPop() const { return true; }
    bool IsRwarding = false; // a finished race pays out its result
};

} // namespace merrowin
