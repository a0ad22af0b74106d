#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The player's side of the leaderboards. Its rules come with the leaderboards.
class LeaderboardProxy : public GameProxy<LeaderboardProxy> {
public:
    static constexpr const char* NAME = "LeaderboardProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}
};

} // namespace merrowin
