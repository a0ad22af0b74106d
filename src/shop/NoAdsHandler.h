#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The no-ads offer handling. It comes with the offers.
class NoAdsHandler : public Singleton<NoAdsHandler> {
public:
    // Once, by the main scene.
    void Init() override {}

private:
    friend class Singleton<NoAdsHandler>;
    NoAdsHandler() = default;
};

} // namespace merrowin
