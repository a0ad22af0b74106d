/*
 * Stands in for mobile platform services on the local machine: analytics, social events and
 * attribution become JSON lines, reminders a saved schedule, and device, vibration and review
 * calls log messages. The Platform accessors build a service on first use, and the setters swap
 * another implementation into the same slot. The three event services write through
 * AppendJsonLine, which lets one thread at a time at the files. Callbacks run inside the call that
 * takes them, except that the dependency check answers on its own thread and the review flow a
 * frame later when an engine is running.
 */
#include "platform/LocalServices.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/save/SaveFile.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>

namespace merrowin::platform {
namespace {

std::mutex gFileLock;

// Wall-clock milliseconds since 1970. The value can step backwards when the system clock is set,
// so it does not prove the order of lines.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Keeps the order of the pairs; a repeated key keeps its first place and takes the last value. No
// pairs give {} rather than null.
nlohmann::ordered_json ToJson(const TextPairs& pairs) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : pairs)
        object[key] = value;
    return object;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a string must not be built from null. Unset and
    // empty look the same to callers.
    return value ? value : "";
}

} // namespace

DeviceSettings DeviceSettings::FromEnvironment() {
    DeviceSettings settings;
    if (const std::string level = Env("MERROWIN_API_LEVEL"); !level.empty()) {
        try {
            // stoi reads the leading digits, so 33x gives 33. Text without digits or a number
            // beyond int throws, and the default level stays.
            settings.apiLevel = std::stoi(level);
        } catch (const std::exception&) {
            engine::Log::Warning("MERROWIN_API_LEVEL is not a number: " + level);
        }
    }
    // Only the exact spelling counts: Off or 0 still leaves notifications allowed.
    settings.notificationsAllowed = Env("MERROWIN_NOTIFICATIONS") != "off";
    settings.launchIntentData = Env("MERROWIN_LAUNCH_INTENT");
    settings.analyticsAvailable = Env("MERROWIN_ANALYTICS") != "unavailable";
    settings.campaign = Env("MERROWIN_CAMPAIGN");
    settings.reviewFailure = Env("MERROWIN_REVIEW_FAIL");
    return settings;
}

void AppendJsonLine(const std::string& fileName, const nlohmann::ordered_json& line) {
    static std::set<std::string> reported;
    std::lock_guard guard(gFileLock);
    std::filesystem::path folder;
    try {
        // A lookup that throws leaves the folder empty and so ends like an unset one.
        folder = engine::SaveFile::DataFolder();
    } catch (const std::exception&) {
    }
    if (folder.empty()) return; // no data folder chosen yet: nowhere to write
    const std::filesystem::path file = folder / fileName;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    // The flush brings a write error out now, so the check below sees it. insert reports true only
    // for a new name, so a file that stays unwritable is warned about once, while later lines are
    // still tried.
    out.flush();
    if (!out && reported.insert(fileName).second) engine::Log::Warning("cannot write " + file.string());
}

// ---- analytics -------------------------------------------------------------------------------------

LocalAnalytics::~LocalAnalytics() {
    // Destroying a std::thread that is still joinable ends the program, so the destructor waits
    // here until the continuations have returned.
    std::lock_guard guard(mLock);
    for (std::thread& check : mChecks)
        check.join();
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> continuation) {
    const DependencyStatus status =
        mSettings.analyticsAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable;
    std::lock_guard guard(mLock);
    // The status is worked out beforehand and captured by value, so the thread needs nothing from
    // this object. The continuation runs off the caller's thread and must guard whatever it shares
    // with it.
    mChecks.emplace_back([continuation = std::move(continuation), status] { continuation(status); });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visitor stores the value in the type the variant holds, so a number stays a JSON number
    // instead of becoming text.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.key] = value; }, parameter.value);
    AppendJsonLine(ANALYTICS_FILE, {{"time_ms", NowMs()}, {"event", name}, {"params", params}});
}

// ---- social events ---------------------------------------------------------------------------------

void LocalSocialEvents::Initialize(std::function<void()> done) {
    mInitialized = true;
    if (done) done();
}

void LocalSocialEvents::ActivateApp() {
    AppendJsonLine(SOCIAL_EVENTS_FILE, {{"time_ms", NowMs()}, {"activate_app", true}});
}

void LocalSocialEvents::LogAppEvent(const std::string& name, float valueToSum, const TextPairs& parameters) {
    AppendJsonLine(
        SOCIAL_EVENTS_FILE,
        {{"time_ms", NowMs()}, {"event", name}, {"value", valueToSum}, {"params", ToJson(parameters)}});
}

void LocalSocialEvents::LogPurchase(float amount, const std::string& currency, const TextPairs& parameters) {
    AppendJsonLine(
        SOCIAL_EVENTS_FILE,
        {{"time_ms", NowMs()}, {"purchase", amount}, {"currency", currency}, {"params", ToJson(parameters)}});
}

// ---- attribution -----------------------------------------------------------------------------------

AttributionRecord LocalAttribution::Record() const {
    AttributionRecord record;
    // Without a campaign the network is Organic and the campaign field keeps its default; with the
    // campaign set to spring, the record says Local and spring.
    record.network = mSettings.campaign.empty() ? "Organic" : "Local";
    if (!mSettings.campaign.empty()) record.campaign = mSettings.campaign;
    return record;
}

void LocalAttribution::Start(AttributionConfig config) {
    // The app token stays out of the file.
    AppendJsonLine(ATTRIBUTION_FILE,
                   {{"time_ms", NowMs()}, {"start", config.production ? "production" : "sandbox"}});
    // An organic install has nothing to report; a campaign is reported once, as at the first start.
    const bool first = !mStarted;
    // Set before the callback runs, so a Start made from inside it does not report the campaign
    // again.
    mStarted = true;
    if (first && !mSettings.campaign.empty() && config.attributionChanged)
        config.attributionChanged(Record());
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    nlohmann::ordered_json line = {
        {"time_ms", NowMs()}, {"token", event.token}, {"callback", ToJson(event.callbackParameters)}};
    // Revenue and currency are written together or not at all, so a line without revenue carries
    // no stray currency.
    if (event.revenue) {
        line["revenue"] = *event.revenue;
        line["currency"] = event.currency;
    }
    if (!event.transactionId.empty()) line["transaction_id"] = event.transactionId;
    AppendJsonLine(ATTRIBUTION_FILE, line);
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    AppendJsonLine(ATTRIBUTION_FILE, nlohmann::ordered_json{{"time_ms", NowMs()},
                                                            {"ad_revenue_source", revenue.source},
                                                            {"revenue", revenue.revenue},
                                                            {"currency", revenue.currency},
                                                            {"network", revenue.network},
                                                            {"ad_unit", revenue.adUnit},
                                                            {"placement", revenue.placement}});
}

void LocalAttribution::GetAttribution(AttributionCallback answer) {
    if (answer) answer(Record());
}

// ---- notifications ---------------------------------------------------------------------------------

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    engine::Log::Info("notification channel " + channel.id + " (" + channel.name + ")");
}

void LocalNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    // Entries are not merged: sending the same notification twice lists it twice, and an entry
    // stays past its fire time until CancelAll.
    mScheduled.emplace_back(notification, channelId);
    WriteSchedule();
}

void LocalNotifications::CancelAll() {
    mScheduled.clear();
    WriteSchedule();
}

std::optional<std::string> LocalNotifications::LastIntentData() const {
    if (mSettings.launchIntentData.empty()) return std::nullopt;
    return mSettings.launchIntentData;
}

// Writes the whole list each time, not just the change. After a failure mScheduled still holds the
// entries, so the next Send or CancelAll tries the full list again.
void LocalNotifications::WriteSchedule() const {
    nlohmann::json schedule = nlohmann::json::array();
    for (const auto& [notification, channel] : mScheduled)
        schedule.push_back({{"fire_time", notification.fireTime},
                            {"channel", channel},
                            {"title", notification.title},
                            {"text", notification.text},
                            {"badge", notification.badgeNumber},
                            {"small_icon", notification.smallIcon},
                            {"large_icon", notification.largeIcon},
                            {"intent_data", notification.intentData}});
    try {
        engine::SaveFile::Save("schedule", std::move(schedule),
                               engine::SaveSettings::File(NOTIFICATION_SCHEDULE_FILE));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("reminder schedule not written: ") + e.what());
    }
}

// ---- device ----------------------------------------------------------------------------------------

void LocalDevice::OpenUrl(const std::string& url) {
    engine::Log::Info("open " + url);
}

void LocalDevice::RequestPermission(const std::string& permission) {
    engine::Log::Info("permission requested: " + permission);
}

void LocalVibration::Vibrate(int64_t milliseconds) {
    engine::Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

void LocalVibration::PlayPredefined(int effect) {
    engine::Log::Info("vibrate effect " + std::to_string(effect));
}

void LocalVibration::PlayOneShot(int64_t milliseconds, int amplitude) {
    engine::Log::Info("vibrate " + std::to_string(milliseconds) + " ms at " + std::to_string(amplitude));
}

void LocalVibration::PlayPattern(const std::vector<int64_t>& pattern, int repeat) {
    std::string text;
    for (int64_t step : pattern)
        text += (text.empty() ? "" : ",") + std::to_string(step);
    engine::Log::Info("vibrate pattern " + text + " repeat " + std::to_string(repeat));
}

// ---- in-app review --------------------------------------------------------------------------------

void LocalReview::Later(std::function<void()> action) {
    // With no engine there are no frames to wait for, so the action runs before this returns.
    // Callers must therefore be ready for the answer both during their call and after it.
    engine::Engine* running = engine::Engine::TryCurrent();
    if (!running) {
        action();
        return;
    }
    mPending.Add(running->GetScheduler().AfterFrames(1, mPending.Token().Guard(std::move(action))));
}

void LocalReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> answer) {
    const bool fails = mSettings.reviewFailure == "request";
    // Each request uses up a ticket number, even one that is set to fail. The ticket and the
    // outcome are captured by value, fixed at the time of the request.
    const std::string ticket = "review-" + std::to_string(++mTickets);
    Later([answer = std::move(answer), fails, ticket] {
        if (fails) {
            engine::Log::Info("review request failed");
            answer(std::nullopt);
        } else {
            answer(ReviewInfo{ticket});
        }
    });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> ended) {
    // Failure is chosen per stage: with launch, the request still yields a ticket and this call
    // ends with false; with request, no ticket is handed out in the first place.
    const bool fails = mSettings.reviewFailure == "launch";
    const std::string ticket = info.ticket;
    Later([ended = std::move(ended), fails, ticket] {
        engine::Log::Info(fails ? "review flow failed for " + ticket : "review prompt shown for " + ticket);
        ended(!fails);
    });
}

// ---- the services in force -------------------------------------------------------------------------

namespace {

// Read at the first use and then fixed, so the environment variables must be set before the first
// accessor that needs them.
const DeviceSettings& Settings() {
    static const DeviceSettings settings = DeviceSettings::FromEnvironment();
    return settings;
}

// Each accessor passes its own lambda type and so gets its own instantiation with its own lock:
// making one service may call another accessor without deadlock. Two threads asking for the same
// service at once get one object.
template <class T, class Make> T& Get(std::unique_ptr<T>& slot, Make make) {
    static std::mutex lock;
    std::lock_guard guard(lock);
    if (!slot) slot = make();
    return *slot;
}

// The slots stay empty until an accessor or setter fills them; one set to null is filled with the
// local service at the next access.
std::unique_ptr<AnalyticsService> gAnalytics;
std::unique_ptr<SocialEventsService> gSocial;
std::unique_ptr<AttributionService> gAttribution;
std::unique_ptr<NotificationService> gNotifications;
std::unique_ptr<DeviceService> gDevice;
std::unique_ptr<VibrationService> gVibration;
std::unique_ptr<ReviewService> gReview;

} // namespace

AnalyticsService& Platform::Analytics() {
    return Get(gAnalytics, [] { return std::make_unique<LocalAnalytics>(Settings()); });
}
SocialEventsService& Platform::SocialEvents() {
    return Get(gSocial, [] { return std::make_unique<LocalSocialEvents>(); });
}
AttributionService& Platform::Attribution() {
    return Get(gAttribution, [] { return std::make_unique<LocalAttribution>(Settings()); });
}
NotificationService& Platform::Notifications() {
    return Get(gNotifications, [] { return std::make_unique<LocalNotifications>(Settings()); });
}
DeviceService& Platform::Device() {
    return Get(gDevice, [] { return std::make_unique<LocalDevice>(Settings()); });
}
VibrationService& Platform::Vibration() {
    return Get(gVibration, [] { return std::make_unique<LocalVibration>(); });
}
ReviewService& Platform::Review() {
    return Get(gReview, [] { return std::make_unique<LocalReview>(Settings()); });
}

namespace {

// Hands the previous service to the caller, who then owns it; the result is null if none was made
// yet. Passing that result back to the setter restores it. References taken earlier still point at
// the old service and dangle once the caller drops it.
template <class T> std::unique_ptr<T> Swap(std::unique_ptr<T>& slot, std::unique_ptr<T> service) {
    std::swap(slot, service);
    return service;
}

} // namespace

std::unique_ptr<AnalyticsService> Platform::SetAnalytics(std::unique_ptr<AnalyticsService> service) {
    return Swap(gAnalytics, std::move(service));
}
std::unique_ptr<SocialEventsService> Platform::SetSocialEvents(std::unique_ptr<SocialEventsService> service) {
    return Swap(gSocial, std::move(service));
}
std::unique_ptr<AttributionService> Platform::SetAttribution(std::unique_ptr<AttributionService> service) {
    return Swap(gAttribution, std::move(service));
}
std::unique_ptr<NotificationService>
Platform::SetNotifications(std::unique_ptr<NotificationService> service) {
    return Swap(gNotifications, std::move(service));
}
std::unique_ptr<DeviceService> Platform::SetDevice(std::unique_ptr<DeviceService> service) {
    return Swap(gDevice, std::move(service));
}
std::unique_ptr<VibrationService> Platform::SetVibration(std::unique_ptr<VibrationService> service) {
    return Swap(gVibration, std::move(service));
}
std::unique_ptr<ReviewService> Platform::SetReview(std::unique_ptr<ReviewService> service) {
    return Swap(gReview, std::move(service));
}

} // namespace merrowin::platform
