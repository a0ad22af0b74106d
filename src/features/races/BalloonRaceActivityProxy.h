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
};

} // namespace merrowin
