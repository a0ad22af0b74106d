#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The daily challenge calendar. Its levels and rewards come with the feature.
class DailyChallengeProxy : public GameProxy<DailyChallengeProxy> {
public:
    static constexpr const char* NAME = "DailyChallengeProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}
};

} // namespace merrowin
