/*
 * Passes app events and purchases to the platform's social service and holds events back until
 * that service is initialised. Start either activates at once or asks for initialisation and
 * activates from its callback. Activation ends by sending the waiting events through LogAppEvent,
 * the same path that new ones take.
 */
#include "services/SocialEventsManager.h"

#include "platform/PlatformServices.h"

namespace merrowin {
namespace {

platform::TextPairs Texts(const LogParams& params) {
    platform::TextPairs texts;
    for (const auto& [key, value] : params)
        texts.emplace_back(key, value.Text());
    return texts;
}

} // namespace

void SocialEventsManager::Init() {
    // A start sends nothing of an earlier run in the same process (another player's registration);
    // a resume keeps what waits.
    mSaveEventData.clear();
    Start();
}

void SocialEventsManager::OnApplicationResume() {
    Start();
}

void SocialEventsManager::Start() {
    platform::SocialEventsService& service = platform::Platform::SocialEvents();
    if (service.IsInitialized()) {
        ActivateSocialEvents();
        return;
    }
    service.Initialize([this] { ActivateSocialEvents(); });
}

void SocialEventsManager::ActivateSocialEvents() {
    platform::SocialEventsService& service = platform::Platform::SocialEvents();
    service.ActivateApp();
    service.SetAdvertiserTrackingEnabled(true);
    SendSavedSocialEvents();
}

void SocialEventsManager::SendSavedSocialEvents() {
    if (mSaveEventData.empty()) return;
    std::vector<EventData> waiting;
    // LogAppEvent may put an event back into mSaveEventData if the service is not initialised.
    // Emptying the member first keeps the loop from growing the list it walks; such events wait
    // for the next activation.
    waiting.swap(mSaveEventData);
    for (const EventData& event : waiting)
        LogAppEvent(event.eventKey, event.valueToSum, event.param);
}

void SocialEventsManager::LogAppEvent(const std::string& eventKey, float valueToSum, const LogParams& param) {
    platform::SocialEventsService& service = platform::Platform::SocialEvents();
    if (!service.IsInitialized()) {
        mSaveEventData.push_back({eventKey, valueToSum, param});
        return;
    }
    // Tested after the queueing, so an event with an empty key can wait in the list but is dropped
    // when its turn comes.
    if (eventKey.empty()) return;
    service.LogAppEvent(eventKey, valueToSum, Texts(param));
}

void SocialEventsManager::LogPurchase(float cost, const LogParams& param) {
    platform::SocialEventsService& service = platform::Platform::SocialEvents();
    if (service.IsInitialized()) service.LogPurchase(cost, "USD", Texts(param));
}

} // namespace merrowin
