#pragma once

#include "framework/Singleton.h"
#include "platform/PlatformServices.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

// Delivers events to the analytics service and holds them back until the service has proved ready.
// Readiness arrives on a worker thread while the game's thread keeps sending: one lock covers the
// ready test with the queueing and the ready switch with the replay, so every waiting event goes out
// exactly once.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    using Parameters = std::vector<platform::AnalyticsParameter>;

    // Beyond this many waiting events the newest are dropped (logged once): a service that never
    // becomes ready must not take the memory of a long run.
    static constexpr std::size_t MAX_WAITING_EVENTS = 20000;

    // Starts the service's dependency check; the events wait until it answers that it is available.
    void Init() override;
    void LogAnalyticsEvent(const std::string& name);
    void LogAnalyticsEvent(const std::string& name, const Parameters& parameters);
    // Replays the waiting events and clears them: the parameterless ones in order of arrival, then
    // those with parameters grouped by name in order of each name's first arrival.
    void SendSavedAnalyticsLog();
    bool IsReady() const;
    std::size_t WaitingCount() const;

private:
    friend class Singleton<AnalyticsManager>;
    AnalyticsManager() = default;

    void OnDependencyChecked(platform::DependencyStatus status);
    bool Hold(); // with the lock held: counts one more waiting event; false when it must be dropped
    void ReplayLocked();
    void DropWaitingLocked();

    mutable std::mutex mLock;
    bool mReady = false;
    std::vector<std::string> mSaveLogName;
    std::vector<std::pair<std::string, std::vector<Parameters>>> mSaveLogNameWithParam;
    std::size_t mWaiting = 0;
    bool mOverflowReported = false;
};

} // namespace merrowin
