#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The ad mediation wrapper. The boot creates it and calls the base Init; the mediation service itself
// starts later, from the start-up chain.
class AdsManager : public Singleton<AdsManager> {
    friend class Singleton<AdsManager>;

protected:
    AdsManager() = default;
};

} // namespace merrowin
