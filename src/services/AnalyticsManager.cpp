/*
 * Passes events to the platform's analytics service, or keeps them in two lists until the service
 * reports that it is available. Init empties the lists and starts the check; its answer sets the
 * ready flag and replays what waited. From then on events go straight through. The lists, their
 * count and the flags are shared between threads and are touched only under the lock.
 */
#include "services/AnalyticsManager.h"

#include "engine/Log.h"

#include <algorithm>

namespace merrowin {

void AnalyticsManager::Init() {
    {
        std::lock_guard guard(mLock);
        mReady = false;
        // Events held in an earlier run in the same process carry that run's player: a start begins
        // with none waiting.
        DropWaitingLocked();
    }
    // Called after the lock is released: the answer takes the same non-recursive mutex, so one
    // given during this call would otherwise deadlock.
    platform::Platform::Analytics().CheckDependencies(
        [this](platform::DependencyStatus status) { OnDependencyChecked(status); });
}

void AnalyticsManager::OnDependencyChecked(platform::DependencyStatus status) {
    // The ready flag stays false here, so events go on waiting up to the limit.
    if (status != platform::DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all analytics dependencies: unavailable");
        return;
    }
    std::lock_guard guard(mLock);
    mReady = true;
    ReplayLocked();
}

bool AnalyticsManager::Hold() {
    // The count spans both lists. At 19999 one more is accepted; at 20000 it is refused, with one
    // warning until the lists are next cleared.
    if (mWaiting >= MAX_WAITING_EVENTS) {
        if (!mOverflowReported)
            engine::Log::Warning("analytics service not ready: " + std::to_string(MAX_WAITING_EVENTS) +
                                 " events wait, later ones are dropped");
        mOverflowReported = true;
        return false;
    }
    ++mWaiting;
    return true;
}

void AnalyticsManager::LogAnalyticsEvent(const std::string& name) {
    std::lock_guard guard(mLock);
    if (mReady) {
        platform::Platform::Analytics().LogEvent(name, {});
        return;
    }
    if (Hold()) mSaveLogName.push_back(name);
}

void AnalyticsManager::LogAnalyticsEvent(const std::string& name, const Parameters& parameters) {
    std::lock_guard guard(mLock);
    if (mReady) {
        platform::Platform::Analytics().LogEvent(name, parameters);
        return;
    }
    if (!Hold()) return;
    // Events a, b, a are stored as a with two parameter sets and b with one, so they replay as a,
    // a, b.
    auto group = std::find_if(mSaveLogNameWithParam.begin(), mSaveLogNameWithParam.end(),
                              [&](const auto& entry) { return entry.first == name; });
    if (group == mSaveLogNameWithParam.end()) {
        mSaveLogNameWithParam.emplace_back(name, std::vector<Parameters>{parameters});
        return;
    }
    group->second.push_back(parameters);
}

void AnalyticsManager::SendSavedAnalyticsLog() {
    std::lock_guard guard(mLock);
    // Does nothing before the service is ready; after a replay the lists are empty, so another
    // call sends nothing twice.
    if (mReady) ReplayLocked();
}

// The caller must hold the lock, and it stays held during the sends, so LogEvent must not call
// back into this manager.
void AnalyticsManager::ReplayLocked() {
    for (const std::string& name : mSaveLogName)
        platform::Platform::Analytics().LogEvent(name, {});
    for (const auto& [name, events] : mSaveLogNameWithParam)
        for (const Parameters& parameters : events)
            platform::Platform::Analytics().LogEvent(name, parameters);
    DropWaitingLocked();
}

void AnalyticsManager::DropWaitingLocked() {
    mSaveLogName.clear();
    mSaveLogNameWithParam.clear();
    // Reset together with the lists, so the count matches what they hold.
    mWaiting = 0;
    mOverflowReported = false;
}

bool AnalyticsManager::IsReady() const {
    std::lock_guard guard(mLock);
    return mReady;
}

std::size_t AnalyticsManager::WaitingCount() const {
    std::lock_guard guard(mLock);
    return mWaiting;
}

} // namespace merrowin
