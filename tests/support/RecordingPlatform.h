/*
 * Replaces six platform services with in-memory classes, which ScopedRecordingPlatform installs in
 * platform::Platform and later swaps for the earlier ones. Calls end up in lists that tests read
 * directly, and plain fields supply the answers to queries. The analytics dependency check and the
 * social start-up store their callbacks, which run when the test calls Answer or FinishInitialize.
 * Only the analytics class locks its state; the others need their calls and the test's reads kept
 * from overlapping across threads.
 */
#pragma once

// Recording doubles of the platform services: each writes down what it was asked, and the analytics
// double holds its readiness answer until the test gives it.

#include "platform/PlatformServices.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace merrowin::test {

struct RecordedEvent {
    std::string name;
    std::vector<platform::AnalyticsParameter> parameters;
};

// Every access to the events and the stored continuation takes mLock, so events may be logged on
// one thread while a test reads them on another.
class RecordingAnalytics final : public platform::AnalyticsService {
public:
    void CheckDependencies(std::function<void(platform::DependencyStatus)> continuation) override {
        std::lock_guard guard(mLock);
        // Holds one continuation: a second check before Answer replaces the first, which then
        // never runs.
        mContinuation = std::move(continuation);
    }
    void LogEvent(const std::string& name,
                  const std::vector<platform::AnalyticsParameter>& parameters) override {
        std::lock_guard guard(mLock);
        mEvents.push_back({name, parameters});
    }
    // Answers the dependency check (on the calling thread, as the worker would).
    void Answer(platform::DependencyStatus status = platform::DependencyStatus::Available) {
        // The continuation is moved out under the lock but called after its release. It may log
        // events itself, and LogEvent takes the same non-recursive mutex.
        std::function<void(platform::DependencyStatus)> continuation;
        {
            std::lock_guard guard(mLock);
            continuation = std::move(mContinuation);
        }
        // Answering before any check was asked for does nothing.
        if (continuation) continuation(status);
    }
    // Returns a copy, so the caller can walk through it without the lock while more events arrive.
    std::vector<RecordedEvent> Events() const {
        std::lock_guard guard(mLock);
        return mEvents;
    }
    void Clear() {
        // Drops the events only; a continuation still waiting for its answer stays.
        std::lock_guard guard(mLock);
        mEvents.clear();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Events does the locking. Taking mLock here as well would lock it twice on one thread.
        for (const RecordedEvent& event : Events())
            names.push_back(event.name);
        return names;
    }

private:
    // Mutable so that the const readers can lock it.
    mutable std::mutex mLock;
    std::function<void(platform::DependencyStatus)> mContinuation;
    std::vector<RecordedEvent> mEvents;
};

class RecordingSocialEvents final : public platform::SocialEventsService {
public:
    bool initialized = false;
    std::function<void()> pendingInit;
    std::vector<std::string> calls;

    bool IsInitialized() const override { return initialized; }
    // Does not set initialized; that waits for FinishInitialize, so a test can look at the state
    // in between.
    void Initialize(std::function<void()> done) override { pendingInit = std::move(done); }
    void FinishInitialize() {
        // The flag is set before the callback runs, so code inside the callback already sees
        // IsInitialized as true.
        initialized = true;
        // Moved to a local first, so a callback that calls Initialize again does not overwrite the
        // function being run. Without a pending callback only the flag changes.
        if (auto done = std::move(pendingInit)) done();
    }
    void ActivateApp() override { calls.push_back("activate"); }
    void SetAdvertiserTrackingEnabled(bool) override {}
    void LogAppEvent(const std::string& name, float value, const platform::TextPairs&) override {
        // The cast cuts off the fraction: a value of 2.9 is recorded as 2. The parameters are not
        // kept.
        calls.push_back(name + " " + std::to_string(static_cast<int>(value)));
    }
    void LogPurchase(float, const std::string& currency, const platform::TextPairs&) override {
        // Keeps the currency but not the amount, so tests can't check the price here.
        calls.push_back("purchase " + currency);
    }
};

class RecordingAttribution final : public platform::AttributionService {
public:
    // Empty until Start is called; a later Start overwrites the configuration.
    std::optional<platform::AttributionConfig> started;
    std::vector<platform::AttributionEvent> events;
    std::vector<platform::AttributionAdRevenue> adRevenues;
    std::optional<platform::AttributionRecord> current;

    void Start(platform::AttributionConfig config) override { started = std::move(config); }
    void TrackEvent(const platform::AttributionEvent& event) override { events.push_back(event); }
    void TrackAdRevenue(const platform::AttributionAdRevenue& revenue) override {
        adRevenues.push_back(revenue);
    }
    // Answers at once, inside the call, with whatever current holds, including no value.
    void GetAttribution(platform::AttributionCallback answer) override { answer(current); }
};

class RecordingNotifications final : public platform::NotificationService {
public:
    bool enabled = true;
    std::optional<std::string> launchIntent;
    std::vector<platform::NotificationChannel> channels;
    // What was sent since the last CancelAll: two sends, a cancel and one more send leave one
    // entry, with cancels at 1.
    std::vector<platform::LocalNotification> scheduled;
    int cancels = 0;

    void RegisterChannel(const platform::NotificationChannel& channel) override {
        channels.push_back(channel);
    }
    void Send(const platform::LocalNotification& notification, const std::string&) override {
        scheduled.push_back(notification);
    }
    void CancelAll() override {
        scheduled.clear();
        ++cancels;
    }
    bool AreNotificationsEnabled() const override { return enabled; }
    std::optional<std::string> LastIntentData() const override { return launchIntent; }
};

class RecordingDevice final : public platform::DeviceService {
public:
    int apiLevel = 34;
    bool mobile = true;
    int64_t memoryMb = 8192;
    // Requests are only noted: no page is opened and no permission is answered.
    std::vector<std::string> urls, permissions;

    int ApiLevel() const override { return apiLevel; }
    bool IsMobile() const override { return mobile; }
    int64_t SystemMemoryMb() const override { return memoryMb; }
    void OpenUrl(const std::string& url) override { urls.push_back(url); }
    void RequestPermission(const std::string& permission) override { permissions.push_back(permission); }
};

class RecordingVibration final : public platform::VibrationService {
public:
    std::vector<std::string> calls;

    void Initialize() override { calls.push_back("init"); }
    void Vibrate(int64_t ms) override { calls.push_back("plain " + std::to_string(ms)); }
    void PlayPredefined(int effect) override { calls.push_back("predefined " + std::to_string(effect)); }
    void PlayOneShot(int64_t ms, int amplitude) override {
        calls.push_back("oneshot " + std::to_string(ms) + " " + std::to_string(amplitude));
    }
    // The pattern {0, 50} with repeat -1 becomes "pattern 0 50 repeat -1".
    void PlayPattern(const std::vector<int64_t>& pattern, int repeat) override {
        std::string text = "pattern";
        for (int64_t step : pattern)
            text += " " + std::to_string(step);
        calls.push_back(text + " repeat " + std::to_string(repeat));
    }
};

// Installs a recording double of every platform service for the life of the object and puts the
// services before back afterwards.
class ScopedRecordingPlatform {
public:
    // The references point into doubles that platform::Platform owns, so they hold only while
    // those doubles stay installed.
    RecordingAnalytics& analytics;
    RecordingSocialEvents& social;
    RecordingAttribution& attribution;
    RecordingNotifications& notifications;
    RecordingDevice& device;
    RecordingVibration& vibration;

    ScopedRecordingPlatform()
        : ScopedRecordingPlatform(
              std::make_unique<RecordingAnalytics>(), std::make_unique<RecordingSocialEvents>(),
              std::make_unique<RecordingAttribution>(), std::make_unique<RecordingNotifications>(),
              std::make_unique<RecordingDevice>(), std::make_unique<RecordingVibration>()) {}
    // Nested scopes must end in reverse order, or an outer scope's doubles would be put back after
    // it has ended.
    ~ScopedRecordingPlatform() {
        platform::Platform::SetAnalytics(std::move(mAnalytics));
        platform::Platform::SetSocialEvents(std::move(mSocial));
        platform::Platform::SetAttribution(std::move(mAttribution));
        platform::Platform::SetNotifications(std::move(mNotifications));
        platform::Platform::SetDevice(std::move(mDevice));
        platform::Platform::SetVibration(std::move(mVibration));
    }
    ScopedRecordingPlatform(const ScopedRecordingPlatform&) = delete;
    ScopedRecordingPlatform& operator=(const ScopedRecordingPlatform&) = delete;

private:
    // Members are initialised in declaration order, whatever this list says. The references must
    // stay declared above the unique_ptrs, because they dereference the arguments before those are
    // moved into the setters.
    ScopedRecordingPlatform(std::unique_ptr<RecordingAnalytics> a, std::unique_ptr<RecordingSocialEvents> s,
                            std::unique_ptr<RecordingAttribution> t,
                            std::unique_ptr<RecordingNotifications> n, std::unique_ptr<RecordingDevice> d,
                            std::unique_ptr<RecordingVibration> v)
        : analytics(*a), social(*s), attribution(*t), notifications(*n), device(*d), vibration(*v),
          mAnalytics(platform::Platform::SetAnalytics(std::move(a))),
          mSocial(platform::Platform::SetSocialEvents(std::move(s))),
          mAttribution(platform::Platform::SetAttribution(std::move(t))),
          mNotifications(platform::Platform::SetNotifications(std::move(n))),
          mDevice(platform::Platform::SetDevice(std::move(d))),
          mVibration(platform::Platform::SetVibration(std::move(v))) {}

    // The services that were installed before, held here until the destructor hands them back.
    std::unique_ptr<platform::AnalyticsService> mAnalytics;
    std::unique_ptr<platform::SocialEventsService> mSocial;
    std::unique_ptr<platform::AttributionService> mAttribution;
    std::unique_ptr<platform::NotificationService> mNotifications;
    std::unique_ptr<platform::DeviceService> mDevice;
    std::unique_ptr<platform::VibrationService> mVibration;
};

} // namespace merrowin::test
