/*
 * Forwards start-up to two singletons in a fixed order, keeping no state itself.
 */
#include "services/LogManager.h"

#include "services/AnalyticsManager.h"
#include "services/SocialEventsManager.h"

namespace merrowin {

void LogManager::Init3rdLogSDK() {
    SocialEventsManager::Instance().Init();
    AnalyticsManager::Instance().Init();
}

} // namespace merrowin
