#pragma once

#include "engine/Disposable.h"
#include "engine/Reactive.h"
#include "engine/Rect.h"
#include "framework/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

class ScopedTouchLock;

// The game's advertising rules over the ad mediation wrapper: when an interstitial, a rewarded ad or the
// banner may show, what a watched rewarded ad is worth, and the player's ad-revenue record. Every window
// asks here, never the wrapper.
class GameAdsManager : public Singleton<GameAdsManager> {
public:
    using RuleList = std::vector<std::vector<int32_t>>;
    static inline const RuleList DEFAULT_INTER_CD = {{10, 120}, {50, 15}};
    static inline const RuleList DEFAULT_BANNER_SHOW = {{1, 4}, {2, 0}};
    static inline const RuleList DEFAULT_INTER_SHOW = {{1, 11}, {2, 0}};
    static constexpr int64_t NO_RV_LOG_INTERVAL = 30;
    static constexpr int TAICHI_SAVE_EVERY = 20;

    // Reads the ad-control row in force; by the main scene, and again on a campaign change.
    void InitAdsConfig();
    // Starts the ad mediation service; once, by the start-up chain.
    void InitAdsManager();
    // After the tracking-authorisation step: sets up the ad units and listens to the wrapper.
    void InitByAuth(bool authorised);

    void ShowInterAds(const std::string& position);
    bool IsRewardedAdReady();
    // Plays a rewarded ad for a position, or spends an ad ticket instead; false when neither can be.
    bool ShowRvAds(const std::string& position, std::function<void()> callback = {});
    // The same after `delay` seconds with touch locked meanwhile. A ticket is spent up front.
    bool ShowRvAdsDelay(const std::string& position, float delay, std::function<void()> callback);
    bool ShowBanner();
    void HideBanner();

    int32_t GetInterAdsCd() const;
    // The rule-2 flag of the banner / interstitial list.
    bool IsOpenBannberFirstSession() const;
    bool IsOpenInterFirstSession() const;
    // The rule-3 value of the list, -1 when absent.
    int32_t BannerStartShowDayFromReg() const;
    int32_t InterStartShowDayFromReg() const;
    // The banner's rectangle in UI units, bottom left of a UI whose origin is its centre.
    engine::Rect GetBannerRectInUI() const;

    bool RvAdReady() const { return mRvAdReady.Value(); }
    engine::Observable<bool> RvAdReadyChanges() const { return mRvAdReady.AsObservable(); }
    const std::string& RvPlayPos() const { return rvPlayPos; }
    const std::string& InterPos() const { return interPos; }
    bool IsRvPlayed() const { return mIsRVPlayed; }
    void SetIsRvPlayed(bool value) { mIsRVPlayed = value; }

    void PurchaseRemoveAds();
    void PurchaseIceBreakNoAds();

    // (now - registration) / 86400 + 1.
    static int32_t DayIndexFromReg();
    // The value of the first [rule, value] pair of a rule, when there is one.
    static std::optional<int32_t> RuleValue(const RuleList& list, int32_t rule);

    void OnRvAdCompleted();
    void OnRvAdCompletedLogic();
    void OnTaichiAdRevenueCallback(double revenue);

    // Back to the state of a new run (tests).
    void Reset();

    bool mIsRVPlayed = false; // a rewarded video was played; cleared on every resume

private:
    friend class Singleton<GameAdsManager>;
    GameAdsManager() = default;

    bool NoRvAvailable(const std::string& position);
    bool VeryFirstSession() const;

    std::function<void()> mOnRvAdCompletedCallback;
    std::optional<int64_t> lastNoRvLoadLogTime;
    std::optional<int64_t> lastShowInterAdsTime;
    engine::ReactiveProperty<bool> mRvAdReady{false};
    std::string rvPlayPos;
    std::string interPos;
    int taichiDataSaveCount = 0;
    RuleList mInterAdsCDConfig = DEFAULT_INTER_CD;
    RuleList mInterBannerShowConfig = DEFAULT_BANNER_SHOW;
    RuleList mInterInterShowConfig = DEFAULT_INTER_SHOW;
    bool mSubscribed = false;
    engine::Subscription mRvDelay;
    std::shared_ptr<ScopedTouchLock> mRvDelayLock; // touch stays locked until the delayed video starts
};

} // namespace merrowin
