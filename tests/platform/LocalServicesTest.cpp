/*
 * Calls the local analytics, attribution and notification services and then reads back what they
 * left in the data folder. Each test makes a TempDataFolder first, so its files start out empty
 * and apart from those of other runs. Analytics and attribution append one JSON object per line,
 * which Lines parses; the reminder schedule is a saved record, read through SaveFile. The last
 * test takes the data folder away again to show that nothing is written without one.
 */
#include "platform/LocalServices.h"

#include "engine/save/SaveFile.h"
#include "support/TempDataFolder.h"

#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace merrowin::platform {
namespace {

// Parsing line by line is a check in itself: an empty or broken line throws and fails the test. A
// file that cannot be opened gives an empty list, so callers check the size before indexing.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalServices, AnalyticsAnswersOnAWorkerThreadAndWritesOneLinePerEvent) {
    test::TempDataFolder folder;
    // Declared outside the block so that it outlives the service whose worker thread sets it.
    std::promise<std::thread::id> answered;
    {
        LocalAnalytics analytics(DeviceSettings{});
        analytics.CheckDependencies([&](DependencyStatus status) {
            EXPECT_EQ(status, DependencyStatus::Available);
            answered.set_value(std::this_thread::get_id());
        });
        // get() waits until the callback has run; the id it returns must differ from the test's
        // own thread.
        EXPECT_NE(answered.get_future().get(), std::this_thread::get_id());
        analytics.LogEvent("GetDailyBonus",
                           {{"day", int64_t{3}}, {"user_id", std::string("u1")}, {"p", 0.5}});
    }
    const auto lines = Lines(folder.Path() / ANALYTICS_FILE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "GetDailyBonus");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"day":3,"p":0.5,"user_id":"u1"})"); // read back unordered
    // Parsing sorts the keys, so the order in which the parameters were logged can be seen in the
    // raw text alone.
    std::ifstream raw(folder.Path() / ANALYTICS_FILE);
    std::string text((std::istreambuf_iterator<char>(raw)), {});
    EXPECT_NE(text.find(R"("params":{"day":3,"user_id":"u1","p":0.5})"), std::string::npos) << text;
}

TEST(LocalServices, AttributionKeepsTheAppTokenOutOfItsFileAndReportsACampaignOnce) {
    test::TempDataFolder folder;
    DeviceSettings settings;
    settings.campaign = "Spring";
    LocalAttribution attribution(settings);
    int reports = 0;
    AttributionConfig config{"secret-token", true, true, [&](const std::optional<AttributionRecord>& record) {
                                 ++reports;
                                 EXPECT_EQ(record->campaign, "Spring");
                             }};
    // Started twice on purpose: the campaign must still be reported once.
    attribution.Start(config);
    attribution.Start(config);
    attribution.TrackEvent({"evt", {{"k", "v"}}, 1.5, "USD", "tx"});
    attribution.TrackAdRevenue({"mediation", 0.004, "USD", "Sandbox", "unit7", "bottom_banner"});
    EXPECT_EQ(reports, 1);
    std::ifstream raw(folder.Path() / ATTRIBUTION_FILE);
    const std::string text((std::istreambuf_iterator<char>(raw)), {});
    // Searches the raw text, so the token would be found in whatever field it had been written to.
    EXPECT_EQ(text.find("secret-token"), std::string::npos);
    const auto lines = Lines(folder.Path() / ATTRIBUTION_FILE);
    // Two lines come before the tracked event, which puts the event at 2 and the ad revenue at 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["token"], "evt");
    EXPECT_EQ(lines[2]["callback"]["k"], "v");
    EXPECT_EQ(lines[2]["transaction_id"], "tx");
    EXPECT_EQ(lines[3]["ad_revenue_source"], "mediation");
    EXPECT_DOUBLE_EQ(lines[3]["revenue"].get<double>(), 0.004);
    EXPECT_EQ(lines[3]["ad_unit"], "unit7");
    EXPECT_EQ(lines[3]["placement"], "bottom_banner");
}

TEST(LocalServices, TheReminderScheduleIsAFileOfTheDataFolder) {
    test::TempDataFolder folder;
    LocalNotifications notifications(DeviceSettings{});
    LocalNotification reminder;
    reminder.title = "Hearts are full!";
    reminder.fireTime = 1782378000;
    reminder.intentData = "from_noti_click";
    // The same reminder twice gives two entries: a second Send adds and does not replace.
    notifications.Send(reminder, "channel");
    notifications.Send(reminder, "channel");
    const engine::SaveSettings file = engine::SaveSettings::File(NOTIFICATION_SCHEDULE_FILE);
    auto schedule = engine::SaveFile::Load("schedule", file);
    ASSERT_TRUE(schedule);
    ASSERT_EQ(schedule->size(), 2u);
    EXPECT_EQ((*schedule)[0]["fire_time"], 1782378000);
    EXPECT_EQ((*schedule)[0]["title"], "Hearts are full!");
    notifications.CancelAll();
    // Cancelling leaves a schedule that still loads, as an empty list.
    EXPECT_TRUE(engine::SaveFile::Load("schedule", file)->empty());
    // Sending a reminder that carries intent data does not make it the last intent.
    EXPECT_FALSE(notifications.LastIntentData());
}

TEST(LocalServices, NothingIsWrittenBeforeADataFolderIsChosen) {
    test::TempDataFolder folder;
    // An empty path undoes the choice of folder that TempDataFolder made.
    engine::SaveFile::SetDataFolder({});
    AppendJsonLine(ANALYTICS_FILE, {{"event", "early"}});
    // A bare file name is looked up in the working directory, where a write with an empty folder
    // in front of the name would have landed.
    EXPECT_FALSE(std::filesystem::exists(ANALYTICS_FILE));
}

} // namespace
} // namespace merrowin::platform
