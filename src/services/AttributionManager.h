#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The attribution SDK wrapper. The attribution service comes with the analytics.
class AttributionManager : public Singleton<AttributionManager> {
public:
    // Starts the attribution wrapper; called first by the main scene.
    void Init() override {}
    // The tracking-authorisation step; this platform asks nothing, so the ad units are set up at once.
    void RequestAtt();

private:
    friend class Singleton<AttributionManager>;
    AttributionManager() = default;
};

} // namespace merrowin
