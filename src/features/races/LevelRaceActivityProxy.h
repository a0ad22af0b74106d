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
};

} // namespace merrowin
