#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The player's side of the level race. Its rules come with the race.
class LevelRaceActivityProxy : public GameProxy<LevelRaceActivityProxy> {
public:
    static constexpr const char* NAME = "LevelRaceActivityProxy";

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
};

} // namespace merrowin
