#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The attribution SDK wrapper. The attribution service comes with the analytics.
class AttributionManager : public Singleton<AttributionManager> {
public:
    // Starts the attribution wrapper; called first by the main scene.
    void Init() override {}

private:
    friend class Singleton<AttributionManager>;
    AttributionManager() = default;
};

} // namespace merrowin
