/*
 * Plays an ad network in memory, firing the registered event handlers from within the calls
 * themselves and logging the requests. Load stores an outcome per unit and Show uses it up, so a
 * unit needs a fresh successful Load before each showing. Show ends in Finish, at once with the
 * default result, or through FinishShowing when a screen holds the ad. While mShowing is filled,
 * IsReady is false for every unit.
 */
#include "platform/AdService.h"

#include "platform/AdStoreCallLog.h"

namespace merrowin::platform {
namespace {

constexpr const char* CALL_LOG = "ad_calls.jsonl";

} // namespace

const char* ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::Banner:
        return "BANNER";
    }
    return "INTER";
}

AdService& AdService::Instance() {
    static AdService service;
    return service;
}

// Drops the handlers along with the state, so callers must register their events again afterwards.
// The numbers repeat the header's member initialisers and have to change together with them.
void AdService::Reset() {
    mInitialized = false;
    mOnInitialized = {};
    for (FormatEvents& events : mEvents)
        events = {};
    mReady.clear();
    for (auto& script : mLoadScript)
        script.clear();
    mRevenue = 0.004;
    mScreen = {};
    mDefaultResult = AdScreenResult::Watched;
    // The ad on screen is forgotten without passing through Finish, so it sends no hidden or
    // reward event.
    mShowing.reset();
    mTablet = false;
    mDensity = 1.0f;
    mGdpr = false;
    mBannerCreated = false;
    mBannerShown = false;
    mBannerLayout = {0, 0, 320, 50};
    for (int& count : mShown)
        count = 0;
}

void AdService::SetSdkKey(const std::string&) {
    AppendCallLine(CALL_LOG, "SetSdkKey", nlohmann::json::object());
}

void AdService::Initialize(const std::vector<std::string>& unitIds) {
    AppendCallLine(CALL_LOG, "Initialize", {{"units", unitIds.size()}});
    mInitialized = true;
    if (mOnInitialized) mOnInitialized();
}

void AdService::Load(AdFormat format, const std::string& unitId) {
    Record("Load", format);
    auto& script = mLoadScript[static_cast<int>(format)];
    bool ok = true;
    // Outcomes are used up in order: with false, true scripted, the first load fails, the second
    // succeeds, and the third finds the script empty and succeeds too.
    if (!script.empty()) {
        ok = script.front();
        script.pop_front();
    }
    // Stored before the events, so a loaded handler may call Show for this unit straight away.
    mReady[unitId] = ok;
    FormatEvents& events = Events(format);
    if (ok) {
        if (events.loaded) events.loaded(AdInfo{unitId, format, "Sandbox", {}, 0});
    } else if (events.loadFailed) {
        events.loadFailed(unitId, 204);
    }
}

bool AdService::IsReady(AdFormat, const std::string& unitId) const {
    auto it = mReady.find(unitId);
    return it != mReady.end() && it->second && !mShowing;
}

void AdService::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    Record("Show", format, placement);
    AdInfo ad{unitId, format, "Sandbox", placement, mRevenue};
    if (!IsReady(format, unitId)) {
        if (Events(format).displayFailed) Events(format).displayFailed(unitId, -1);
        return;
    }
    mReady[unitId] = false;
    ++mShown[static_cast<int>(format)];
    if (Events(format).displayed) Events(format).displayed(ad);
    if (mScreen) {
        // Filled before the screen is called, because a screen may call done at once and
        // FinishShowing needs the slot.
        mShowing = [this, format, ad](AdScreenResult result) { Finish(format, ad, result); };
        mScreen(ad, [this](AdScreenResult result) { FinishShowing(result); });
        return;
    }
    Finish(format, ad, mDefaultResult);
}

bool AdService::FinishShowing(AdScreenResult result) {
    if (!mShowing) return false;
    // The slot is emptied before the handlers run, so a hidden handler can load and show the next
    // ad.
    auto finish = std::move(*mShowing);
    mShowing.reset();
    finish(result);
    return true;
}

void AdService::Finish(AdFormat format, const AdInfo& ad, AdScreenResult result) {
    FormatEvents& events = Events(format);
    // A failed display stops here: no revenue or hidden event follows, though Show has already
    // counted it.
    if (result == AdScreenResult::DisplayFailed) {
        if (events.displayFailed) events.displayFailed(ad.adUnitId, -1);
        return;
    }
    Record(result == AdScreenResult::Watched ? "Watched" : "ClosedEarly", format);
    if (events.revenuePaid) events.revenuePaid(ad);
    // The reward comes before hidden, so a hidden handler can already tell whether it was earned.
    // An ad closed early still pays revenue.
    if (format == AdFormat::Rewarded && result == AdScreenResult::Watched && events.rewardReceived)
        events.rewardReceived(ad);
    if (events.hidden) events.hidden(ad);
}

void AdService::SetLocalExtraParameter(const std::string&, const std::string& name, const std::string&) {
    AppendCallLine(CALL_LOG, "SetLocalExtraParameter", {{"name", name}});
}

void AdService::CreateBanner(const std::string&, const std::string& placement) {
    Record("CreateBanner", AdFormat::Banner, placement);
    mBannerCreated = true;
}

void AdService::ShowBanner(const std::string& unitId) {
    Record("ShowBanner", AdFormat::Banner);
    if (!mBannerCreated) return;
    // Revenue is paid on the change from hidden to shown: show, show, hide, show pays twice.
    if (!mBannerShown && Events(AdFormat::Banner).revenuePaid)
        Events(AdFormat::Banner)
            .revenuePaid(AdInfo{unitId, AdFormat::Banner, "Sandbox", "bottom_banner", mRevenue});
    mBannerShown = true;
}

void AdService::HideBanner(const std::string&) {
    Record("HideBanner", AdFormat::Banner);
    mBannerShown = false;
}

AdRect AdService::GetBannerLayout(const std::string&) const {
    // Answers from creation on, even while the banner is hidden.
    return mBannerCreated ? mBannerLayout : AdRect{};
}

void AdService::ShowConsentFlow() {
    AppendCallLine(CALL_LOG, "ShowConsentFlow", nlohmann::json::object());
}

void AdService::InitPrebid(const std::string&) {
    AppendCallLine(CALL_LOG, "InitPrebid", nlohmann::json::object());
}

void AdService::RequestPrebid(AdFormat format, int width, int height, const std::string&,
                              const std::function<void(const std::string&)>& ok,
                              const std::function<void(const std::string&)>&) {
    AppendCallLine(CALL_LOG, "RequestPrebid",
                   {{"format", ToString(format)}, {"width", width}, {"height", height}});
    // The bid arrives before this call returns.
    if (ok) ok("sandbox-bid");
}

void AdService::SetDevice(bool tablet, float density, bool gdprRegion) {
    mTablet = tablet;
    mDensity = density;
    mGdpr = gdprRegion;
}

void AdService::Record(const char* call, AdFormat format, const std::string& extra) const {
    nlohmann::json details = {{"format", ToString(format)}};
    if (!extra.empty()) details["placement"] = extra;
    AppendCallLine(CALL_LOG, call, std::move(details));
}

} // namespace merrowin::platform
