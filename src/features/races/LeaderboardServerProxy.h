#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The simulated server of the weekly and total leaderboards. Its boards come with the leaderboards.
class LeaderboardServerProxy : public GameProxy<LeaderboardServerProxy> {
public:
    static constexpr const char* NAME = "LeaderboardServerProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}
};

} // namespace merrowin
