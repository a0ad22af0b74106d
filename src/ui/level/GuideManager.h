#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The tutorial. Its steps come with the in-level screens.
class GuideManager : public Singleton<GuideManager> {
public:
    // Once, by the main scene.
    void Init() override {}

private:
    friend class Singleton<GuideManager>;
    GuideManager() = default;
};

} // namespace merrowin
