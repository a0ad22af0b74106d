#pragma once

#include "engine/Disposable.h"
#include "framework/Singleton.h"
#include "platform/AdService.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace merrowin {

// A plain event with add and remove operations for its handlers.
template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler handler) {
        mHandlers[++mNext] = std::move(handler);
        return mNext;
    }
    void Remove(int id) { mHandlers.erase(id); }
    void Clear() { mHandlers.clear(); }
    void Raise(Args... args) const {
        auto handlers = mHandlers; // a handler may remove itself
        for (auto& [id, handler] : handlers)
            handler(args...);
    }

private:
    std::map<int, Handler> mHandlers;
    int mNext = 0;
};

// Unit ids, partner ids and the SDK key: deployment settings, never logged.
struct AdsSettings {
    std::string interstitialAdUnitId = "5b1e0c4f8a9d3e27";
    std::string rewardedAdUnitId = "9c3a7e21d4f06b58";
    std::string bannerAdUnitId = "2f8d6a0b3c9e1475";
    std::string lowMemoryInterstitialAdUnitId = "7a4c2e9f1b3d5068";
    std::string lowMemoryRewardedAdUnitId = "3e9b1d7c5a2f4086";
    std::string lowMemoryBannerAdUnitId = "c1d5f3a7e9b20486";
    std::string prebidAppId;
    std::string prebidLeaderSlotId, prebidBannerSlotId, prebidInterSlotId, prebidRewardSlotId;
    std::string sdkKey =
        "sandboxSdkKey_000000000000000000000000000000000000000000000000000000000000000000000000";
};

// The ad mediation wrapper: initialises the service, chooses unit ids, loads and reloads ads with a
// back-off, shows them on request and turns the service's callbacks into plain game events. The rules
// of when an ad may show live in GameAdsManager, its only subscriber.
class AdsManager : public Singleton<AdsManager> {
    friend class Singleton<AdsManager>;

public:
    static constexpr int MAX_BACKOFF_POWER = 6;

    void InitAdsManager();
    void InitAdUnits(const std::string&, const std::string&, const std::string&) { InitAllAds(); }
    void InitAllAds();
    void InitBannerAds() { LoadBannerAd(); }
    void InitInterstitialAds();
    void InitRewardedAds();
    void LoadInterstitialAd();
    void LoadRewardedAd();
    void LoadBannerAd();
    bool IsInterstitialAdReady();
    bool IsRewardedAdReady();
    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowBannerAd();
    void HideBannerAd();
    platform::AdRect GetBannerLayout() const;
    bool IsGDPRRegionUser() const;
    void LoadAndShowCmpFlow();
    bool IsShowAdPausedGame() const { return isShowAdPausedGame; }
    void SetShowAdPausedGame(bool value) { isShowAdPausedGame = value; }
    void ResetShowAdPausedGame() { isShowAdPausedGame = false; }
    void PauseAudio() {}
    void ResumeAudio() {}
    bool IsPlayingAd() const { return mIsPlayingAd; }

    // Seconds before the next load after `failures` failed loads in a row: 2^min(6, failures).
    static float BackoffSeconds(int failures);

    AdEvent<> OnInterstitialAdClosed, OnRewardedAdShowFailed, OnRewardedAdClicked, OnRewardedAdCompleted,
        OnRewardedAdClosed, OnInterstitialAdClicked;
    AdEvent<bool> OnRewardedAdLoaded;
    AdEvent<double> OnAllAdRevenuePaidCallback;

    std::string interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId;
    bool isMediationInited = false;
    int retryAttemptInterstitial = 0;
    int retryAttemptRewarded = 0;
    bool isLowerMemory = false;

    // Replaces the deployment settings (before InitAdsManager).
    void SetSettings(AdsSettings settings) { mSettings = std::move(settings); }
    // Back to the state of a new run: events cleared, timers cancelled (tests).
    void Reset();

protected:
    AdsManager() = default;

private:
    // `position`: the game's placement of a full-screen ad, which is shown without a placement name and
    // so is paid without one; the banner's own placement wins.
    void OnRevenuePaid(const platform::AdInfo& ad, const std::string& position = {});
    void CreateBannerAd();
    void LoadFullScreen(platform::AdFormat format, const std::string& unitId, const std::string& slotId,
                        bool& firstLoad);
    void Retry(platform::AdFormat format);
    bool FirstSessionBanned(bool ruleSet) const;
    void ApplyUnitOverride(std::string& unitId, const std::string& overrideId) const;

    AdsSettings mSettings;
    bool isShowAdPausedGame = false;
    bool mIsPlayingAd = false;
    bool mIsInterFirstLoad = true;
    bool mIsRewardFirstLoad = true;
    engine::Subscription mInterRetry, mRewardRetry;
};

} // namespace merrowin
