#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The player's side of the super mover. Its rules come with the race.
class SuperMoverActivityProxy : public GameProxy<SuperMoverActivityProxy> {
public:
    static constexpr const char* NAME = "SuperMoverActivityProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}
};

} // namespace merrowin
