#pragma once

// The phone and vendor services the game calls, each behind a small interface. On this machine local
// stand-ins serve them (LocalServices): analytics, social and attribution events are appended as JSON
// lines to files in the data folder, reminders are written to a schedule file, and the rest is logged.
// Tests install recording doubles in their place.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace merrowin::platform {

using TextPairs = std::vector<std::pair<std::string, std::string>>;

// What the device reports about itself. The stand-ins read it from the environment (see
// DeviceSettings::FromEnvironment); tests set it directly.
struct DeviceSettings {
    int apiLevel = 34;
    // The player allows the app's notifications.
    bool notificationsAllowed = true;
    // The intent data of the notification the app was launched from; empty for a launch from the icon.
    std::string launchIntentData;
    // The analytics service's dependency check succeeds.
    bool analyticsAvailable = true;
    // The install campaign the attribution service reports; empty for an organic install.
    std::string campaign;
    bool mobile = true;
    int64_t systemMemoryMb = 8192;

    // The step of the in-app review that answers with an error: "request", "launch" or none.
    std::string reviewFailure;

    // MERROWIN_API_LEVEL (int), MERROWIN_NOTIFICATIONS ("off" disallows), MERROWIN_LAUNCH_INTENT,
    // MERROWIN_ANALYTICS ("unavailable" fails the check), MERROWIN_CAMPAIGN, MERROWIN_REVIEW_FAIL;
    // the rest as above.
    static DeviceSettings FromEnvironment();
};

// ---- analytics -------------------------------------------------------------------------------------

using AnalyticsValue = std::variant<std::string, int64_t, double>;
struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;
    bool operator==(const AnalyticsParameter&) const = default;
};
enum class DependencyStatus { Available, Unavailable };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    // Checks the service's dependencies; `continuation` runs once with the status on a worker thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    // May be called from any thread.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// ---- social network app events ---------------------------------------------------------------------

class SocialEventsService {
public:
    virtual ~SocialEventsService() = default;
    virtual bool IsInitialized() const = 0;
    // `done` runs once the service has initialised.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, float valueToSum, const TextPairs& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const TextPairs& parameters) = 0;
};

// ---- attribution -----------------------------------------------------------------------------------

struct AttributionRecord {
    std::optional<std::string> network, adgroup, campaign, creative, costType;
};
using AttributionCallback = std::function<void(const std::optional<AttributionRecord>&)>;

struct AttributionConfig {
    std::string appToken;
    bool production = true;
    bool allowSuppressLog = true;
    AttributionCallback attributionChanged;
};

struct AttributionEvent {
    std::string token;
    TextPairs callbackParameters;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;
};

// One paid ad impression, as the mediation service reported it.
struct AttributionAdRevenue {
    std::string source; // the mediation source the attribution service names
    double revenue = 0;
    std::string currency;
    std::string network, adUnit, placement;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    // The current attribution (missing when the service has none yet).
    virtual void GetAttribution(AttributionCallback answer) = 0;
};

// ---- local notifications ---------------------------------------------------------------------------

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct LocalNotification {
    std::string title, text;
    int64_t fireTime = 0; // unix seconds
    bool showInForeground = false;
    int badgeNumber = 1;
    std::string smallIcon, largeIcon, intentData;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const LocalNotification& notification, const std::string& channelId) = 0;
    // Cancels every notification of the app, scheduled and shown.
    virtual void CancelAll() = 0;
    virtual bool AreNotificationsEnabled() const = 0;
    // The intent data of the notification the app was launched from, when it was.
    virtual std::optional<std::string> LastIntentData() const = 0;
};

// ---- the device ------------------------------------------------------------------------------------

class DeviceService {
public:
    virtual ~DeviceService() = default;
    virtual int ApiLevel() const = 0;
    virtual bool IsMobile() const = 0;
    virtual int64_t SystemMemoryMb() const = 0;
    // The operating system's URL handler (mail, store and web links).
    virtual void OpenUrl(const std::string& url) = 0;
    // The runtime permission request; its answer is not used.
    virtual void RequestPermission(const std::string& permission) = 0;
};

// The vibration plug-in.
class VibrationService {
public:
    virtual ~VibrationService() = default;
    virtual void Initialize() = 0;
    // A plain vibration at the device's default strength.
    virtual void Vibrate(int64_t milliseconds) = 0;
    // The predefined effect with this number (0 click, 1 double click, 2 tick, 5 heavy click).
    virtual void PlayPredefined(int effect) = 0;
    virtual void PlayOneShot(int64_t milliseconds, int amplitude) = 0;
    // Pause, vibrate, pause, ... in milliseconds; repeat -1 plays the pattern once.
    virtual void PlayPattern(const std::vector<int64_t>& pattern, int repeat) = 0;
};

// ---- in-app review ---------------------------------------------------------------------------------

// The store's permission to show its review prompt once.
struct ReviewInfo {
    std::string ticket;
};

// The store's review prompt, in two asynchronous steps, each answered once, on a later frame while the
// game runs. Whether the player wrote a review is never told.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    // `answer` gets the ticket, or nothing on an error.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer) = 0;
    // `ended` gets true when the flow has ended, false on an error.
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> ended) = 0;
};

// The services in force: the local stand-ins until a test installs its own. Each setter returns the
// service it replaces.
class Platform {
public:
    static AnalyticsService& Analytics();
    static SocialEventsService& SocialEvents();
    static AttributionService& Attribution();
    static NotificationService& Notifications();
    static DeviceService& Device();
    static VibrationService& Vibration();
    static ReviewService& Review();

    static std::unique_ptr<AnalyticsService> SetAnalytics(std::unique_ptr<AnalyticsService> service);
    static std::unique_ptr<SocialEventsService> SetSocialEvents(std::unique_ptr<SocialEventsService> service);
    static std::unique_ptr<AttributionService> SetAttribution(std::unique_ptr<AttributionService> service);
    static std::unique_ptr<NotificationService>
    SetNotifications(std::unique_ptr<NotificationService> service);
    static std::unique_ptr<DeviceService> SetDevice(std::unique_ptr<DeviceService> service);
    static std::unique_ptr<VibrationService> SetVibration(std::unique_ptr<VibrationService> service);
    static std::unique_ptr<ReviewService> SetReview(std::unique_ptr<ReviewService> service);
};

} // namespace merrowin::platform
