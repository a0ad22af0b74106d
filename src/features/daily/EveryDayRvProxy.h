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

    // Today's video meter: offered, and full. It comes with the feature, so it is not offered yet.
    bool ShowToday = false;
    bool Completed = false;
};

} // namespace merrowin
