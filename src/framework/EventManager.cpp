/*
 * Ends event streams and holds the collector they share.
 */
#include "framework/EventManager.h"

namespace merrowin {

void EventCollector::Clear() {
    // Emptied first, so a Register during Dispose cannot change the map being walked.
    auto dispatchers = std::move(mDispatchers);
    mDispatchers.clear();
    for (auto& [type, dispatcher] : dispatchers)
        dispatcher->Dispose();
}

EventCollector& EventManager::Collector() {
    static EventCollector collector;
    return collector;
}

} // namespace merrowin
