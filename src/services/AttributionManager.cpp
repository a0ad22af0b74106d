/*
 * Forwards conversion, payment and ad-revenue events to the platform attribution service and
 * reacts when that service reports where the install came from. Init starts the service with a
 * callback that leads to AttributionChangedDelegate. The delegate passes the report to
 * GameLogManager, whose own events can come back through TrackEvent here. If the player has no
 * campaign yet, a step delayed by one frame stores the reported one, reloads the ad configuration
 * and asks the banner to refresh.
 */
#include "services/AttributionManager.h"

#include "engine/BuildSettings.h"
#include "framework/CommonUtils.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"

namespace merrowin {
namespace {

// The attribution service's name for the sandbox mediation service's revenue.
constexpr const char* AD_REVENUE_SOURCE = "sandbox_mediation";

} // namespace

void AttributionManager::Init() {
    platform::AttributionConfig config;
    config.appToken = engine::BuildSettings::ATTRIBUTION_APP_TOKEN;
    config.production = engine::BuildSettings::PRODUCTION;
    config.allowSuppressLog = engine::BuildSettings::PRODUCTION;
    config.attributionChanged = [this](const std::optional<platform::AttributionRecord>& info) {
        AttributionChangedDelegate(info);
    };
    platform::Platform::Attribution().Start(std::move(config));
}

void AttributionManager::TrackEvent(const std::string& googleEventToken, const std::string&,
                                    const std::string&, const std::vector<std::string>& param) {
    if (googleEventToken.empty()) return;
    platform::AttributionEvent event;
    event.token = googleEventToken;
    // Entries are taken two at a time, and the bound i + 1 < size drops a trailing key without a
    // value: five entries give two pairs.
    for (std::size_t i = 0; i + 1 < param.size(); i += 2)
        event.callbackParameters.emplace_back(param[i], param[i + 1]);
    platform::Platform::Attribution().TrackEvent(event);
}

void AttributionManager::TrackPayment(const std::string& googleEventToken, const std::string&,
                                      const std::string&, float earnUSD, const std::string& transactionId) {
    if (googleEventToken.empty()) return;
    platform::AttributionEvent event;
    event.token = googleEventToken;
    event.revenue = earnUSD;
    event.currency = "USD";
    event.transactionId = transactionId;
    platform::Platform::Attribution().TrackEvent(event);
}

void AttributionManager::TrackEvent(const std::string& eventToken) {
    if (eventToken.empty()) return;
    platform::AttributionEvent event;
    event.token = eventToken;
    platform::Platform::Attribution().TrackEvent(event);
}

void AttributionManager::TrackAdRevenue(double revenueUSD, const std::string& network,
                                        const std::string& adUnit, const std::string& placement) {
    platform::Platform::Attribution().TrackAdRevenue(
        {AD_REVENUE_SOURCE, revenueUSD, "USD", network, adUnit, placement});
}

void AttributionManager::RequestAtt() {
    GameAdsManager::Instance().InitByAuth(false);
}

void AttributionManager::AttributionChangedDelegate(
    const std::optional<platform::AttributionRecord>& attributionInfo) {
    GameLogManager::Instance().SendAttributionLogAuto(attributionInfo);
    const UserProxy* user = UserProxy::Instance();
    // A stored campaign is kept for good as far as this path goes: once it is non-empty, later
    // reports are logged but schedule nothing.
    if (!attributionInfo || !user || !user->Campaign().empty()) return;
    const std::string campaign = attributionInfo->campaign.value_or("");
    // Subscriptions that are no longer active are removed before the next one is added, so
    // repeated reports do not make the list grow without end.
    std::erase_if(mPendingCampaigns, [](const engine::Subscription& pending) { return !pending.IsActive(); });
    mPendingCampaigns.push_back(CommonUtils::DelayFrame(1, [campaign] {
        UserProxy* player = UserProxy::Instance();
        // Two reports within one frame: the first campaign is the one kept.
        if (!player || !player->Campaign().empty()) return;
        // The campaign must be in the player record before the ad configuration is loaded, because
        // that configuration depends on it. A report without a campaign arrives here as an empty
        // string, which leaves the way open for a later report.
        player->SetCampaign(campaign);
        GameAdsManager::Instance().InitAdsConfig();
        GameFacade::Instance().SendNotification(NotiName::REFRESH_BANNER);
    }));
}

} // namespace merrowin
