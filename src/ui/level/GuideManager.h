#pragma once

#include "framework/Singleton.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The tutorial. Its steps come with the in-level screens.
class GuideManager : public Singleton<GuideManager> {
public:
    // Once, by the main scene.
    void Init() override {}

    // The colours the current tutorial step asks the player to match.
    std::vector<int32_t> mMatchSpecies;

private:
    friend class Singleton<GuideManager>;
    GuideManager() = default;
};

} // namespace merrowin
