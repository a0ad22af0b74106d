#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The ad mediation wrapper. The boot creates it and calls the base Init; the mediation service itself
// starts later, from the start-up chain. The service and its ads come with the ads.
class AdsManager : public Singleton<AdsManager> {
    friend class Singleton<AdsManager>;

public:
    // Starts the mediation service.
    void InitAdsManager() {}
    // Request a banner / interstitial ad unless the first-session rules hold it back.
    void LoadBannerAd() {}
    void LoadInterstitialAd() {}
    // Clears the flag that an ad paused the game; no ad pauses it yet.
    void ResetShowAdPausedGame() {}

protected:
    AdsManager() = default;
};

} // namespace merrowin
