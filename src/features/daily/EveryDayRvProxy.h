#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The daily rewarded-video rewards. Their rules come with the feature.
class EveryDayRvProxy : public GameProxy<EveryDayRvProxy> {
public:
    static constexpr const char* NAME = "EveryDayRvProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}
};

} // namespace merrowin
