/*
 * Drives the ad mediation service: configures and starts it, requests interstitial, rewarded and
 * banner ads, and passes results on as AdEvent notifications, log entries and attribution records.
 * InitAdsManager has to run first, because it fills the unit ids that loading, readiness tests and
 * showing read. InitAllAds then installs the service callbacks and makes the first load attempts.
 * From there the callbacks keep full-screen ads coming: a close or failed display reloads at once,
 * a failed load goes through Retry. The Load methods apply the game's rules themselves, so a call
 * may end without a request.
 */
#include "shop/AdsManager.h"

#include "engine/Engine.h"
#include "framework/CommonUtils.h"
#include "services/AttributionManager.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "shell/ConstDefine.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace merrowin {
namespace {

using platform::AdFormat;
using platform::AdService;

// May return null, so callers test the row before they read an override id from it.
const Tab_AdControl* AdControlRow() {
    return TableManager::GetAdControlByID(TableHelper::GetADControl(1));
}

// Looks only at the permanent purchase flag. Without a UserProxy the answer is false, so ads are
// not held back on that account.
bool PermanentNoAds() {
    UserProxy* user = UserProxy::Instance();
    return user != nullptr && user->GetUserData().hasPurchasedRemoveAds;
}

} // namespace

// Settings return to their built-in defaults too, so SetSettings has to be called again before the
// next InitAdsManager.
void AdsManager::Reset() {
    for (AdEvent<>* event : {&OnInterstitialAdClosed, &OnRewardedAdShowFailed, &OnRewardedAdClicked,
                             &OnRewardedAdCompleted, &OnRewardedAdClosed, &OnInterstitialAdClicked})
        event->Clear();
    OnRewardedAdLoaded.Clear();
    OnAllAdRevenuePaidCallback.Clear();
    interstitialAdUnitId.clear();
    rewardedAdUnitId.clear();
    bannerAdUnitId.clear();
    isMediationInited = false;
    retryAttemptInterstitial = 0;
    retryAttemptRewarded = 0;
    isLowerMemory = false;
    isShowAdPausedGame = false;
    mIsPlayingAd = false;
    mIsInterFirstLoad = true;
    mIsRewardFirstLoad = true;
    mInterRetry = {};
    mRewardRetry = {};
    mSettings = {};
}

float AdsManager::BackoffSeconds(int failures) {
    return std::pow(2.0f, static_cast<float>(std::min(MAX_BACKOFF_POWER, failures)));
}

void AdsManager::InitAdsManager() {
    AdService& service = AdService::Instance();
    interstitialAdUnitId = mSettings.interstitialAdUnitId;
    rewardedAdUnitId = mSettings.rewardedAdUnitId;
    bannerAdUnitId = mSettings.bannerAdUnitId;
    if (!mSettings.prebidAppId.empty()) service.InitPrebid(mSettings.prebidAppId);
    isLowerMemory = NativeManager::IsMemoryLowerThan4G();
    // The low-memory ids replace all three regular ones, and isLowerMemory later keeps
    // ApplyUnitOverride from changing them.
    if (isLowerMemory) {
        interstitialAdUnitId = mSettings.lowMemoryInterstitialAdUnitId;
        rewardedAdUnitId = mSettings.lowMemoryRewardedAdUnitId;
        bannerAdUnitId = mSettings.lowMemoryBannerAdUnitId;
    }
    // Installed before Initialize so that its completion cannot be missed. Until it runs, the
    // full-screen Load methods return without a request.
    service.SetInitializedHandler([this] {
        isMediationInited = true;
        AttributionManager::Instance().RequestAtt();
    });
    // The key is a setting: the environment may replace the built-in sandbox key.
    const char* sdkKey = std::getenv("MERROWIN_AD_SDK_KEY");
    // An empty variable counts as unset and falls back to the configured key.
    service.SetSdkKey(sdkKey && *sdkKey ? std::string(sdkKey) : mSettings.sdkKey);
    // A low-memory device names its three units to the service; other devices initialise without a
    // list.
    if (isLowerMemory)
        service.Initialize({interstitialAdUnitId, rewardedAdUnitId, bannerAdUnitId});
    else
        service.Initialize();
}

// Owners of the permanent no-ads purchase get neither banners nor interstitials, but rewarded ads
// are still prepared for them.
void AdsManager::InitAllAds() {
    if (!PermanentNoAds()) {
        LoadBannerAd();
        InitInterstitialAds();
    }
    InitRewardedAds();
}

void AdsManager::InitInterstitialAds() {
    AdService::FormatEvents& events = AdService::Instance().Events(AdFormat::Interstitial);
    // A successful load ends the run of failures, so the next failure waits the shortest time
    // again.
    events.loaded = [this](const platform::AdInfo&) { retryAttemptInterstitial = 0; };
    events.loadFailed = [this](const std::string&, int) { Retry(AdFormat::Interstitial); };
    events.displayFailed = [this](const std::string&, int) {
        mIsPlayingAd = false;
        LoadInterstitialAd();
    };
    // The playing flag is cleared before the event goes out, so a subscriber that asks IsPlayingAd
    // gets false. The next ad is requested first, then the close is announced.
    events.hidden = [this](const platform::AdInfo&) {
        mIsPlayingAd = false;
        LoadInterstitialAd();
        OnInterstitialAdClosed.Raise();
    };
    events.clicked = [this](const platform::AdInfo&) { OnInterstitialAdClicked.Raise(); };
    events.displayed = nullptr;
    events.revenuePaid = [this](const platform::AdInfo& ad) {
        // The position is read when the revenue arrives, not when the ad was requested, since the
        // game knows it only at show time.
        const std::string& position = GameAdsManager::Instance().InterPos();
        GameLogManager::Instance().SendAdShowInterLog(position, ad.adUnitId, ad.revenue, ad.networkName);
        OnRevenuePaid(ad, position);
    };
    LoadInterstitialAd();
}

void AdsManager::InitRewardedAds() {
    AdService::FormatEvents& events = AdService::Instance().Events(AdFormat::Rewarded);
    // Subscribers hear the outcome of each rewarded load: true here, false from loadFailed, which
    // also schedules another try.
    events.loaded = [this](const platform::AdInfo&) {
        retryAttemptRewarded = 0;
        OnRewardedAdLoaded.Raise(true);
    };
    events.loadFailed = [this](const std::string&, int) {
        OnRewardedAdLoaded.Raise(false);
        Retry(AdFormat::Rewarded);
    };
    events.displayFailed = [this](const std::string&, int) {
        mIsPlayingAd = false;
        OnRewardedAdShowFailed.Raise();
        LoadRewardedAd();
    };
    events.displayed = nullptr;
    events.clicked = [this](const platform::AdInfo&) { OnRewardedAdClicked.Raise(); };
    // Unlike the interstitial handler, this one tells subscribers about the close before it asks
    // for the next ad.
    events.hidden = [this](const platform::AdInfo&) {
        mIsPlayingAd = false;
        OnRewardedAdClosed.Raise();
        LoadRewardedAd();
    };
    events.rewardReceived = [this](const platform::AdInfo&) { OnRewardedAdCompleted.Raise(); };
    events.revenuePaid = [this](const platform::AdInfo& ad) {
        const std::string& position = GameAdsManager::Instance().RvPlayPos();
        GameLogManager::Instance().SendAdShowRVLog(position, ad.adUnitId, ad.revenue, ad.networkName);
        OnRevenuePaid(ad, position);
    };
    LoadRewardedAd();
}

// The count rises before the delay is computed, so the first failure waits 2 s, the second 4 s,
// the sixth 64 s, and later ones stay at 64 s. The timer is kept in a member per format, so the
// two formats wait independently and Reset can drop both.
void AdsManager::Retry(AdFormat format) {
    bool inter = format == AdFormat::Interstitial;
    int& attempts = inter ? retryAttemptInterstitial : retryAttemptRewarded;
    ++attempts;
    (inter ? mInterRetry : mRewardRetry) = CommonUtils::DelayExec(BackoffSeconds(attempts), [this, inter] {
        if (inter)
            LoadInterstitialAd();
        else
            LoadRewardedAd();
    });
}

// True only when the rule is on and the player is still in the session of registration:
// firstSession is set and the registration and latest login stamps are equal. Without a user
// nothing is banned.
bool AdsManager::FirstSessionBanned(bool ruleSet) const {
    UserProxy* user = UserProxy::Instance();
    if (!ruleSet || user == nullptr) return false;
    const UserData& data = user->GetUserData();
    return data.firstSession && data.regTimeStamp == data.recentlyLoginTimeStamp;
}

// An empty table entry leaves the current id alone. Low-memory devices keep the ids that were
// passed to Initialize.
void AdsManager::ApplyUnitOverride(std::string& unitId, const std::string& overrideId) const {
    if (!overrideId.empty() && !isLowerMemory) unitId = overrideId;
}

// The gates run on each attempt, reloads included. One that stops here sets no retry timer, since
// Retry is reached only from a load failure; the next IsInterstitialAdReady call tries again.
void AdsManager::LoadInterstitialAd() {
    GameAdsManager& rules = GameAdsManager::Instance();
    if (FirstSessionBanned(rules.IsOpenInterFirstSession())) return;
    // The start day itself is still blocked: with a setting of 2, day index 2 returns here and day
    // index 3 goes on.
    if (rules.InterStartShowDayFromReg() >= GameAdsManager::DayIndexFromReg()) return;
    // Applied before the initialisation test, so the id is already current when a later call gets
    // through.
    if (const Tab_AdControl* row = AdControlRow()) ApplyUnitOverride(interstitialAdUnitId, row->InterAdsId);
    if (!isMediationInited) return;
    LoadFullScreen(AdFormat::Interstitial, interstitialAdUnitId, mSettings.prebidInterSlotId,
                   mIsInterFirstLoad);
}

void AdsManager::LoadRewardedAd() {
    UserProxy* user = UserProxy::Instance();
    // Players below the enabling level get no rewarded ads loaded; a missing user passes this
    // gate.
    if (user != nullptr && user->CurLevel() < ConstDefine::RV_ENABLE_LEVEL) return;
    if (const Tab_AdControl* row = AdControlRow()) ApplyUnitOverride(rewardedAdUnitId, row->RvAdsId);
    if (!isMediationInited) return;
    LoadFullScreen(AdFormat::Rewarded, rewardedAdUnitId, mSettings.prebidRewardSlotId, mIsRewardFirstLoad);
}

void AdsManager::LoadFullScreen(AdFormat format, const std::string& unitId, const std::string& slotId,
                                bool& firstLoad) {
    AdService& service = AdService::Instance();
    // Only the first load of a run asks the pre-bidding partner; its answer or its error rides along.
    bool prebid = firstLoad && !mSettings.prebidAppId.empty();
    // Spent before the request goes out, so a bid that fails or is still pending is not asked for
    // again by the next load.
    firstLoad = false;
    if (!prebid) {
        service.Load(format, unitId);
        return;
    }
    // Captures copies because the reply can come after this method has returned, when the unitId
    // reference may already show a different id. The same function serves as success and error
    // handler, so the ad is loaded either way.
    auto load = [format, unitId](const std::string& bid) {
        AdService& ads = AdService::Instance();
        ads.SetLocalExtraParameter(unitId, "prebid_response", bid);
        ads.Load(format, unitId);
    };
    service.RequestPrebid(format, 320, 480, slotId, load, load);
}

void AdsManager::LoadBannerAd() {
    GameAdsManager& rules = GameAdsManager::Instance();
    if (FirstSessionBanned(rules.IsOpenBannberFirstSession())) return;
    if (rules.BannerStartShowDayFromReg() >= GameAdsManager::DayIndexFromReg()) return;
    if (const Tab_AdControl* row = AdControlRow()) ApplyUnitOverride(bannerAdUnitId, row->BannerAdsId);
    if (mSettings.prebidAppId.empty()) {
        CreateBannerAd();
        return;
    }
    AdService& service = AdService::Instance();
    bool tablet = service.IsTablet();
    // Reads bannerAdUnitId when the reply arrives, so the extra parameter and CreateBannerAd use
    // the same id.
    auto create = [this](const std::string& bid) {
        AdService::Instance().SetLocalExtraParameter(bannerAdUnitId, "prebid_response", bid);
        CreateBannerAd();
    };
    // The slot has to match the requested size: 728x90 takes the leader slot on tablets, 320x50
    // the banner slot on phones.
    service.RequestPrebid(AdFormat::Banner, tablet ? 728 : 320, tablet ? 90 : 50,
                          tablet ? mSettings.prebidLeaderSlotId : mSettings.prebidBannerSlotId, create,
                          create);
}

void AdsManager::CreateBannerAd() {
    AdService& service = AdService::Instance();
    // Set before the banner is created so that its first paid impression is reported. No position
    // is passed, which leaves the ad's own placement to be used.
    service.Events(AdFormat::Banner).revenuePaid = [this](const platform::AdInfo& ad) { OnRevenuePaid(ad); };
    service.CreateBanner(bannerAdUnitId, "bottom_banner");
}

// Not a pure query: a negative answer also starts a load, which gives an attempt stopped earlier
// by a gate another chance.
bool AdsManager::IsInterstitialAdReady() {
    bool ready = AdService::Instance().IsReady(AdFormat::Interstitial, interstitialAdUnitId);
    if (!ready) LoadInterstitialAd();
    return ready;
}

bool AdsManager::IsRewardedAdReady() {
    bool ready = AdService::Instance().IsReady(AdFormat::Rewarded, rewardedAdUnitId);
    if (!ready) LoadRewardedAd();
    return ready;
}

void AdsManager::ShowInterstitialAd() {
    if (PermanentNoAds() || !AdService::Instance().IsReady(AdFormat::Interstitial, interstitialAdUnitId))
        return;
    // Both flags are set before Show, so callbacks find them in place. The hidden and
    // displayFailed handlers clear mIsPlayingAd, while isShowAdPausedGame stays set until someone
    // resets it through its own setters or Reset.
    isShowAdPausedGame = true;
    mIsPlayingAd = true;
    AdService::Instance().Show(AdFormat::Interstitial, interstitialAdUnitId);
}

// There is no purchase test here, in contrast to ShowInterstitialAd: rewarded ads stay available
// after ads have been bought off.
void AdsManager::ShowRewardedAd() {
    if (!AdService::Instance().IsReady(AdFormat::Rewarded, rewardedAdUnitId)) return;
    isShowAdPausedGame = true;
    mIsPlayingAd = true;
    AdService::Instance().Show(AdFormat::Rewarded, rewardedAdUnitId);
}

void AdsManager::ShowBannerAd() {
    if (PermanentNoAds()) return;
    AdService& service = AdService::Instance();
    // On a phone the banner would cover the board unless the screen is taller than 16:10.
    if (!service.IsTablet()) {
        const engine::Engine* engine = engine::Engine::TryCurrent();
        if (engine == nullptr) return;
        const engine::Screen& screen = engine->GetScreen();
        // The width test guards the division. The ratio must exceed 1.6: 1080x1920 gives about
        // 1.78 and shows the banner, 1000x1600 gives exactly the limit and does not.
        if (screen.Width() <= 0 ||
            static_cast<float>(screen.Height()) / static_cast<float>(screen.Width()) <= 1.6f)
            return;
    }
    service.ShowBanner(bannerAdUnitId);
}

void AdsManager::HideBannerAd() {
    AdService::Instance().HideBanner(bannerAdUnitId);
}

platform::AdRect AdsManager::GetBannerLayout() const {
    return AdService::Instance().GetBannerLayout(bannerAdUnitId);
}

bool AdsManager::IsGDPRRegionUser() const {
    return AdService::Instance().IsGdprRegion();
}

void AdsManager::LoadAndShowCmpFlow() {
    AdService::Instance().ShowConsentFlow();
}

// Shared end of the revenue callbacks of all three formats. The same amount goes to the game log,
// to subscribers and to attribution, so a change to one should be checked against the others.
void AdsManager::OnRevenuePaid(const platform::AdInfo& ad, const std::string& position) {
    GameLogManager::Instance().LogEventDirect("ad_impression", {{"ad_platform", "Sandbox Mediation"},
                                                                {"ad_source", ad.networkName},
                                                                {"ad_unit_name", ad.adUnitId},
                                                                {"ad_format", platform::ToString(ad.format)},
                                                                {"value", ad.revenue},
                                                                {"currency", "USD"}});
    OnAllAdRevenuePaidCallback.Raise(ad.revenue);
    AttributionManager::Instance().TrackAdRevenue(ad.revenue, ad.networkName, ad.adUnitId,
                                                  ad.placement.empty() ? position : ad.placement);
}

} // namespace merrowin
