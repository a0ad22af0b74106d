#pragma once

#include "engine/Disposable.h"
#include "framework/Singleton.h"
#include "platform/PlatformServices.h"

#include <optional>
#include <string>
#include <vector>

namespace merrowin {

// The attribution service: where the player was installed from, conversion and revenue events. The
// first install campaign it names is stored in the player record, one frame later, and the ad
// configuration that depends on it is reloaded.
class AttributionManager : public Singleton<AttributionManager> {
public:
    // Starts the service; called first by the main scene.
    void Init() override;
    // A conversion event under the Android token; `param` holds keys and values alternately. The other
    // stores' tokens are accepted and not used; an empty Android token sends nothing.
    void TrackEvent(const std::string& googleEventToken, const std::string& amazonEventToken,
                    const std::string& iosEventToken, const std::vector<std::string>& param);
    // A revenue event in US dollars.
    void TrackPayment(const std::string& googleEventToken, const std::string& amazonEventToken,
                      const std::string& iosEventToken, float earnUSD, const std::string& transactionId);
    void TrackEvent(const std::string& eventToken);
    // One paid ad impression in US dollars, under the mediation source the service names.
    void TrackAdRevenue(double revenueUSD, const std::string& network, const std::string& adUnit,
                        const std::string& placement);
    // Continues the ad start-up without a tracking authorisation.
    void RequestAtt();
    // The service's report of a (new) attribution.
    void AttributionChangedDelegate(const std::optional<platform::AttributionRecord>& attributionInfo);

private:
    friend class Singleton<AttributionManager>;
    AttributionManager() = default;

    std::vector<engine::Subscription> mPendingCampaigns;
};

} // namespace merrowin
