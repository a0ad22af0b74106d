#pragma once

#include "shell/GameProxy.h"

namespace merrowin {

// The lucky wheel. Its rules come with the wheel.
class LuckySpinProxy : public GameProxy<LuckySpinProxy> {
public:
    static constexpr const char* NAME = "LuckySpinProxy";

    // Once, by the main scene.
    void Init() {}
};

} // namespace merrowin
