#pragma once

#include "engine/Lifetime.h"
#include "platform/PlatformServices.h"

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace merrowin::platform {

// Appends one JSON object per line to a file of the data folder; safe to call from any thread. A file
// that cannot be written is reported once in the log and the event is dropped; so is one written before
// the data folder is chosen.
void AppendJsonLine(const std::string& fileName, const nlohmann::ordered_json& line);

// The stand-in files, in the data folder.
inline constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
inline constexpr const char* SOCIAL_EVENTS_FILE = "social_events.jsonl";
inline constexpr const char* ATTRIBUTION_FILE = "attribution.jsonl";
// A save file holding the reminder schedule under the key "schedule".
inline constexpr const char* NOTIFICATION_SCHEDULE_FILE = "/notifications.json";

class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(DeviceSettings settings) : mSettings(std::move(settings)) {}
    ~LocalAnalytics() override;
    void CheckDependencies(std::function<void(DependencyStatus)> continuation) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    DeviceSettings mSettings;
    std::mutex mLock;
    std::vector<std::thread> mChecks; // joined at destruction
};

class LocalSocialEvents final : public SocialEventsService {
public:
    bool IsInitialized() const override { return mInitialized; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool) override {}
    void LogAppEvent(const std::string& name, float valueToSum, const TextPairs& parameters) override;
    void LogPurchase(float amount, const std::string& currency, const TextPairs& parameters) override;

private:
    bool mInitialized = false;
};

class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(DeviceSettings settings) : mSettings(std::move(settings)) {}
    // Reports the install campaign, when one is set, once.
    void Start(AttributionConfig config) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void GetAttribution(AttributionCallback answer) override;

private:
    AttributionRecord Record() const;

    DeviceSettings mSettings;
    bool mStarted = false;
};

class LocalNotifications final : public NotificationService {
public:
    explicit LocalNotifications(DeviceSettings settings) : mSettings(std::move(settings)) {}
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    bool AreNotificationsEnabled() const override { return mSettings.notificationsAllowed; }
    std::optional<std::string> LastIntentData() const override;

private:
    void WriteSchedule() const;

    DeviceSettings mSettings;
    std::vector<std::pair<LocalNotification, std::string>> mScheduled;
};

class LocalDevice final : public DeviceService {
public:
    explicit LocalDevice(DeviceSettings settings) : mSettings(std::move(settings)) {}
    int ApiLevel() const override { return mSettings.apiLevel; }
    bool IsMobile() const override { return mSettings.mobile; }
    int64_t SystemMemoryMb() const override { return mSettings.systemMemoryMb; }
    void OpenUrl(const std::string& url) override;
    void RequestPermission(const std::string& permission) override;

private:
    DeviceSettings mSettings;
};

// This machine has no motor: each vibration is a log line.
class LocalVibration final : public VibrationService {
public:
    void Initialize() override {}
    void Vibrate(int64_t milliseconds) override;
    void PlayPredefined(int effect) override;
    void PlayOneShot(int64_t milliseconds, int amplitude) override;
    void PlayPattern(const std::vector<int64_t>& pattern, int repeat) override;
};

// The review prompt of this machine: a log line. Answers come one frame later through the current
// engine's scheduler (at once when no engine runs); answers still pending die with the service.
class LocalReview final : public ReviewService {
public:
    explicit LocalReview(DeviceSettings settings) : mSettings(std::move(settings)) {}
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> ended) override;

private:
    void Later(std::function<void()> action);

    DeviceSettings mSettings;
    engine::LifetimeScope mPending;
    int mTickets = 0;
};

} // namespace merrowin::platform
