#pragma once

#include "framework/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace merrowin {

// The game's advertising rules over the ad mediation wrapper. The rules and the ad-control
// configuration come with the ads; until then no ad is held back or shown early.
class GameAdsManager : public Singleton<GameAdsManager> {
public:
    // Reads the ad-control configuration in force; once, by the main scene.
    void InitAdsConfig() {}
    // Starts the ad mediation service; once, by the start-up chain.
    void InitAdsManager();
    // Whether banner / interstitial ads may load from the first return of the first session.
    bool IsOpenBannberFirstSession() const { return false; }
    bool IsOpenInterFirstSession() const { return false; }

    bool mIsRVPlayed = false; // a rewarded video was played; cleared on every resume

    // Asks for an interstitial at a placement; the ads come with the ad rules, so none shows yet.
    void ShowInterAds(const char* position) { (void)position; }

    // A rewarded video at a placement; true when one (or a ticket) was taken. Until the ads come no
    // video is ever ready: the player is told so and nothing is shown.
    bool ShowRvAds(const std::string& pos, std::function<void()> callback = {});
    bool IsRewardedAdReady() const { return false; }
    // Days after registration before banners and the remove-ads gift show; -1 when not configured.
    int32_t BannerStartShowDayFromReg() const { return -1; }

private:
    friend class Singleton<GameAdsManager>;
    GameAdsManager() = default;
};

} // namespace merrowin
