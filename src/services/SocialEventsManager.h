#pragma once

#include "framework/Singleton.h"
#include "services/LogValue.h"

#include <string>
#include <vector>

namespace merrowin {

// The social network's app events. Events sent before its service has initialised wait and go out at
// the activation that follows (at start and at every resume).
class SocialEventsManager : public Singleton<SocialEventsManager> {
public:
    struct EventData {
        std::string eventKey;
        float valueToSum = 0;
        LogParams param;
    };

    void Init() override;
    // Called on every application resume (not on pause).
    void OnApplicationResume();
    void ActivateSocialEvents();
    void SendSavedSocialEvents();
    void LogAppEvent(const std::string& eventKey, float valueToSum, const LogParams& param = {});
    // A purchase in "USD"; dropped while the service is not initialised.
    void LogPurchase(float cost, const LogParams& param = {});

    std::size_t WaitingCount() const { return mSaveEventData.size(); }

private:
    friend class Singleton<SocialEventsManager>;
    SocialEventsManager() = default;

    void Start();

    std::vector<EventData> mSaveEventData;
};

} // namespace merrowin
