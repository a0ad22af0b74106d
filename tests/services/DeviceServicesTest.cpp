/*
 * Drives the attribution, notification, device and vibration services against a recording
 * platform, then checks what reached that platform and what the user object kept. The fixture
 * installs the recorder, starts a user and empties the analytics list, so a test can index events
 * from zero. Attribution reports come in through the callback captured at start-up and take effect
 * after engine frames have run, while the reminder and vibration checks read the recorder straight
 * after the call. Settings such as API level, launch intent and memory size are set on the
 * recorder before the call that reads them.
 */
#include "engine/Log.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionManager.h"
#include "services/BasePlatform.h"
#include "services/GameLogManager.h"
#include "services/GameVibration.h"
#include "services/NativeManager.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "support/RecordingPlatform.h"

#include <set>

namespace merrowin::test {
namespace {

// Members are built in declaration order, so the recording platform exists before StartUser runs
// and before the constructor body initialises analytics. Moving platform below user would change
// that order.
class DeviceServicesTest : public PlayerFixture {
protected:
    ScopedRecordingPlatform platform;
    UserProxy& user = StartUser();

    // Init comes before Answer, which lets the recorded analytics service reply. Clear then drops
    // whatever start-up sent, which the exact event counts in the tests rely on.
    DeviceServicesTest() {
        AnalyticsManager::Instance().Init();
        platform.analytics.Answer();
        platform.analytics.Clear();
    }

    // Fills in network and campaign and leaves the other fields at their defaults. Those defaults
    // are what the log later shows as "None".
    static platform::AttributionRecord Campaign(std::string campaign) {
        platform::AttributionRecord record;
        record.network = "net";
        record.campaign = std::move(campaign);
        return record;
    }
    // Collects the campaign from the AttChanged events in sending order. Index 2 is the campaign
    // because the keys run network, adgroup, campaign; at() and std::get throw if the event is
    // shorter or holds another kind of value.
    std::vector<std::string> AttChanged() const {
        std::vector<std::string> campaigns;
        for (const RecordedEvent& event : platform.analytics.Events())
            if (event.name == "AttChanged")
                campaigns.push_back(std::get<std::string>(event.parameters.at(2).value));
        return campaigns;
    }
};

// ---- attribution -----------------------------------------------------------------------------------

TEST_F(DeviceServicesTest, TheFirstCampaignIsStoredOneFrameLater) {
    AttributionManager& attribution = AttributionManager::Instance();
    attribution.Init();
    // An assertion that stops the test, because the lines below dereference the captured start
    // settings.
    ASSERT_TRUE(platform.attribution.started);
    EXPECT_EQ(platform.attribution.started->appToken, "k3vm7tqa9054");
    EXPECT_TRUE(platform.attribution.started->production);

    platform.attribution.started->attributionChanged(Campaign("A"));
    // Straight after the callback nothing is stored and no banner refresh has gone out; both wait
    // for the engine to run frames.
    EXPECT_EQ(user.Campaign(), "");
    EXPECT_TRUE(Sent(NotiName::REFRESH_BANNER).empty());
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(user.Campaign(), "A");
    EXPECT_EQ(Sent(NotiName::REFRESH_BANNER).size(), 1u);

    // A later campaign is still logged but does not replace the stored one, so the user keeps "A"
    // and the refresh count stays at 1.
    platform.attribution.started->attributionChanged(Campaign("B"));
    engine.Frames(2);
    EXPECT_EQ(user.Campaign(), "A");
    EXPECT_EQ(AttChanged(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Sent(NotiName::REFRESH_BANNER).size(), 1u);
}

TEST_F(DeviceServicesTest, AMissingRecordIsLoggedAsNoneAndStoresNothing) {
    // Calls the delegate directly without Init, so this test does not depend on the attribution
    // service having been started.
    AttributionManager::Instance().AttributionChangedDelegate(std::nullopt);
    engine.Frames(2);
    EXPECT_EQ(user.Campaign(), "");
    const auto events = platform.analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    // The first five parameters are the attribution fields; the base parameters follow them and
    // are not checked here.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::get<std::string>(events[0].parameters[i].value), "None");

    // Two reports within one frame: the first campaign is kept.
    AttributionManager::Instance().AttributionChangedDelegate(Campaign("A"));
    // Both reports arrive before a frame has run, so the user's campaign is still empty when "B"
    // comes in. Keeping "A" therefore cannot rest on a check made at arrival alone.
    AttributionManager::Instance().AttributionChangedDelegate(Campaign("B"));
    engine.Frames(2);
    EXPECT_EQ(user.Campaign(), "A");
}

TEST_F(DeviceServicesTest, ConversionAndRevenueEventsNeedAnAndroidToken) {
    AttributionManager& attribution = AttributionManager::Instance();
    // The first argument is the Android token. With it empty nothing is recorded, even though the
    // other two tokens are filled in.
    attribution.TrackEvent("", "amazon", "ios", {"k", "v"});
    attribution.TrackPayment("", "amazon", "ios", 0.99f, "tx");
    EXPECT_TRUE(platform.attribution.events.empty());
    // The flat list is read as key and value in turn. Five entries give the pairs a=1 and b=2, and
    // the last key, having no value, is dropped.
    attribution.TrackEvent("tok", "", "", {"a", "1", "b", "2", "dangling"});
    attribution.TrackPayment("pay", "", "", 1.99f, "tx7");
    ASSERT_EQ(platform.attribution.events.size(), 2u);
    EXPECT_EQ(platform.attribution.events[0].callbackParameters,
              (platform::TextPairs{{"a", "1"}, {"b", "2"}}));
    // Compared as float because 1.99f widened to double is not equal to the double 1.99.
    EXPECT_FLOAT_EQ(static_cast<float>(*platform.attribution.events[1].revenue), 1.99f);
    EXPECT_EQ(platform.attribution.events[1].currency, "USD");
    EXPECT_EQ(platform.attribution.events[1].transactionId, "tx7");

    // A mirrored event with three own parameters: the five base pairs, then its three.
    nlohmann::json tables = BaseTables();
    // "Three" has a token and is mirrored to attribution; "Empty" has a blank one and should reach
    // analytics alone.
    tables["log_param"] = nlohmann::json::array({{{"EventName", "Three"}, {"AttributionGoogle", "t3"}},
                                                 {{"EventName", "Empty"}, {"AttributionGoogle", ""}}});
    LoadTables(tables);
    GameLogManager::Instance().SendLog("Three", {{"x", 1}, {"y", "b"}, {"z", 2.5}});
    GameLogManager::Instance().SendLog("Empty", {{"x", 1}});
    // Two events are left from the direct calls above, so one more makes three and the mirrored
    // event sits at index 2.
    ASSERT_EQ(platform.attribution.events.size(), 3u);
    EXPECT_EQ(platform.attribution.events[2].callbackParameters.size(), 8u);
    // Index 7 is the last of the 5 + 3 pairs. Callback parameters are text, so the number 2.5
    // arrives as "2.5".
    EXPECT_EQ(platform.attribution.events[2].callbackParameters[7],
              (std::pair<std::string, std::string>{"z", "2.5"}));
    EXPECT_EQ(platform.analytics.Names().back(), "Empty");
}

TEST_F(DeviceServicesTest, TheManualAttributionRequestIsLogged) {
    // The record the platform hands out on request, as opposed to one pushed through the callback.
    platform.attribution.current = Campaign("C");
    GameLogManager::Instance().GetAdjustAttributionInfo();
    ASSERT_EQ(platform.analytics.Names(), (std::vector<std::string>{"ManualGetAtt"}));
    EXPECT_EQ(std::get<std::string>(platform.analytics.Events()[0].parameters[0].value), "net");
    // Parameter 1 is the adgroup, which Campaign leaves unset.
    EXPECT_EQ(std::get<std::string>(platform.analytics.Events()[0].parameters[1].value), "None");
}

// ---- reminders -------------------------------------------------------------------------------------

TEST_F(DeviceServicesTest, APauseSchedulesSixtyRemindersFromTomorrowMorning) {
    // Monday 2026-06-22 23:59 local (UTC+2).
    const int64_t monday2359 = NOW - 2 * 86400 + 9 * 3600 + 59 * 60;
    // The clock takes milliseconds while the fire times below are in seconds. One minute before
    // local midnight, the UTC date differs from a date taken two hours later, so day arithmetic on
    // the wrong zone or day would show.
    clock->SetUtcNowMilliseconds(monday2359 * 1000);
    NativeManager::AddLocalNoti();
    // A reference to the recorder's live list, so the checks after the removal and the second
    // pause see its current content.
    const auto& reminders = platform.notifications.scheduled;
    ASSERT_EQ(reminders.size(), 60u);
    // 23:59 plus 60 seconds is Tuesday 00:00 local time, the base for the expected hours.
    const int64_t tuesdayMidnight = monday2359 + 60;
    EXPECT_EQ(reminders.front().fireTime, tuesdayMidnight + 9 * 3600);
    EXPECT_EQ(reminders[1].fireTime, tuesdayMidnight + 12 * 3600);
    // The last reminder falls 14 days after the first day, at 20:00. Sixty reminders over those 15
    // days average four a day.
    EXPECT_EQ(reminders.back().fireTime, tuesdayMidnight + 14 * 86400 + 20 * 3600);
    EXPECT_EQ(reminders.front().intentData, "from_noti_click");
    EXPECT_EQ(reminders.front().smallIcon, "ic_noti");
    EXPECT_EQ(reminders.front().badgeNumber, 1);
    ASSERT_EQ(platform.notifications.channels.size(), 1u);
    EXPECT_EQ(platform.notifications.channels[0].id, "porvanta_android_callback_channel");

    // Every content once in each full deck; a key without a text shows itself.
    for (std::size_t deck = 0; deck < 2; ++deck) {
        // Sixty reminders make two full decks of 21, at indexes 0 to 20 and 21 to 41, plus 18 from
        // a third deck that is not checked. A repeated title would leave the set smaller than 21.
        std::set<std::string> titles;
        for (std::size_t i = deck * 21; i < deck * 21 + 21; ++i)
            titles.insert(reminders[i].title);
        EXPECT_EQ(titles.size(), 21u);
        EXPECT_TRUE(titles.contains("UI_PUSH_TITLE21"));
    }
    // Title and text must come from the same content, so the number after the title prefix is
    // reused to build the expected text. The order within a deck is not assumed.
    const std::string& title = reminders[5].title;
    EXPECT_EQ(reminders[5].text, "UI_PUSH_DES" + title.substr(std::string("UI_PUSH_TITLE").size()));

    // A second pause replaces the schedule; the resume removes it.
    NativeManager::RemoveLocalNoti();
    EXPECT_TRUE(reminders.empty());
    NativeManager::AddLocalNoti();
    NativeManager::AddLocalNoti();
    EXPECT_EQ(reminders.size(), 60u);
}

TEST_F(DeviceServicesTest, SwitchingRemindersOffCancelsThemAndSchedulesNoMore) {
    NativeManager::AddLocalNoti();
    ASSERT_EQ(platform.notifications.scheduled.size(), 60u);
    // The setter itself clears the schedule, with no call to RemoveLocalNoti; the next pause then
    // finds reminders off and adds none.
    user.SetNotiOpened(false);
    EXPECT_TRUE(platform.notifications.scheduled.empty());
    NativeManager::AddLocalNoti();
    EXPECT_TRUE(platform.notifications.scheduled.empty());
    // This is the system's own switch, separate from the user's setting above.
    platform.notifications.enabled = false;
    EXPECT_FALSE(NativeManager::AreNotificationsEnabled());
}

TEST_F(DeviceServicesTest, PermissionLaunchFlagMailAndStorePage) {
    // Android asks for the notification permission at run time from API 33, so 32 and 33 are the
    // two sides of that limit.
    platform.device.apiLevel = 32;
    NativeManager::RequestNotificationPermissionOnAndroid13();
    EXPECT_TRUE(platform.device.permissions.empty());
    platform.device.apiLevel = 33;
    NativeManager::RequestNotificationPermissionOnAndroid13();
    EXPECT_EQ(platform.device.permissions,
              (std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"}));

    // The flag needs the exact click text: an intent that was not set and an empty one both count
    // as a normal launch.
    EXPECT_FALSE(NativeManager::CheckAppLaunchFromNotification());
    platform.notifications.launchIntent = "";
    EXPECT_FALSE(NativeManager::CheckAppLaunchFromNotification());
    platform.notifications.launchIntent = "from_noti_click";
    EXPECT_TRUE(NativeManager::CheckAppLaunchFromNotification());

    // 4 GB is 4096 MB, so 4095 is the largest whole value below it.
    platform.device.memoryMb = 4095;
    EXPECT_TRUE(NativeManager::IsMemoryLowerThan4G());

    // The id holds & and #, which would otherwise end the body field or start a fragment in the
    // mail address. They must come out as %26 and %23.
    user.SetUserId("a&b#c");
    NativeManager::SendEmail();
    ASSERT_EQ(platform.device.urls.size(), 1u);
    EXPECT_EQ(
        platform.device.urls[0],
        "mailto:support@porvanta.example?subject=Merrowin&body=platform%3ALinux%20ver%3A1.19.2%20userid%3A"
        "a%26b%23c%0A%20I%20need%20some%20help.%20My%20question%20is%3A%20");
    NativeManager::RateUs();
    EXPECT_EQ(platform.device.urls[1], "market://details?id=com.porvanta.merrowin");
}

// The id is the product of each of the 16 bytes plus one, less the ticks, in lower-case hex
// without leading zeros. Adding one keeps a zero byte from making the whole product zero: sixteen
// zero bytes give 1.
TEST(BasePlatformTest, TheGeneratedIdIsTheByteProductLessTheTicks) {
    unsigned char guid[16] = {};
    EXPECT_EQ(BasePlatform::UdidFrom(guid, 0), "1");
    EXPECT_EQ(BasePlatform::UdidFrom(guid, 2), "ffffffffffffffff"); // 1 - 2 in two's complement
    guid[0] = 0xff;                                                 // 256
    guid[1] = 1;                                                    // 2
    // 256 * 2 is 512, or 0x200; less 0x10 that is 0x1f0. The other 14 bytes multiply by one.
    EXPECT_EQ(BasePlatform::UdidFrom(guid, 0x10), "1f0");
    // The real id has no fixed value to compare with, so its form alone is checked.
    const std::string id = BasePlatform::Instance().GetUdid();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// ---- vibration -------------------------------------------------------------------------------------

TEST_F(DeviceServicesTest, VibrationFollowsTheApiLevelAndTheRow) {
    // Row 1 has an effect and no intensity, row 2 an intensity and no effect, row 3 both. Together
    // they show which column wins at a given API level.
    nlohmann::json tables = BaseTables();
    tables["vibration"] = nlohmann::json::array({
        {{"Id", 1}, {"Effect", 1}, {"IntensityAndroid", 0}, {"Time", 20}},
        {{"Id", 2}, {"Effect", 0}, {"IntensityAndroid", 90}, {"Time", 40}},
        {{"Id", 3}, {"Effect", 6}, {"IntensityAndroid", 200}, {"Time", 30}},
    });
    LoadTables(tables);
    GameVibration::Vibrate(1);
    EXPECT_TRUE(platform.vibration.calls.empty()); // off by default
    user.SetVibrateOpened(true);

    struct Case {
        int api, id;
        std::string call;
    };
    // At API 29 and 30 a non-zero Effect is played as a predefined effect numbered one lower, so 6
    // becomes 5, even where an intensity is given. Without an effect, an intensity gives a
    // one-shot of time and strength. At 27 the effect is ignored, and row 1 falls back to a plain
    // 20 ms. At 25 the time alone is used.
    for (const Case& c : std::vector<Case>{{30, 1, "predefined 0"},
                                           {29, 3, "predefined 5"},
                                           {30, 2, "oneshot 40 90"},
                                           {27, 1, "plain 20"},
                                           {27, 2, "oneshot 40 90"},
                                           {25, 2, "plain 40"},
                                           {25, 3, "plain 30"}}) {
        platform.device.apiLevel = c.api;
        platform.vibration.calls.clear();
        GameVibration::Vibrate(c.id);
        EXPECT_EQ(platform.vibration.calls, (std::vector<std::string>{c.call})) << c.api << " " << c.id;
    }

    platform.vibration.calls.clear();
    engine::ScopedLogCapture capture;
    // An id with no row vibrates nothing and is logged; asking for the same id again adds no
    // second line.
    GameVibration::Vibrate(77);
    GameVibration::Vibrate(77);
    EXPECT_TRUE(platform.vibration.calls.empty());
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("no vibration row 77"));

    // The pattern alternates waiting and vibrating, in milliseconds: no wait, then three pulses of
    // 30 with pauses of 45. Repeat -1 plays it once.
    GameVibration::VibrateRepeatForMatched();
    EXPECT_EQ(platform.vibration.calls, (std::vector<std::string>{"pattern 0 30 45 30 45 30 repeat -1"}));
    platform.device.mobile = false;
    // The count of 1 is the pattern call above; off a mobile device, Vibrate adds nothing.
    GameVibration::Vibrate(2);
    EXPECT_EQ(platform.vibration.calls.size(), 1u);

    EXPECT_EQ(GameVibration::GetAndroidVibrateDuration(VibrationStrength::Level3), 50);
    EXPECT_EQ(GameVibration::GetAndroidVibrateDuration(VibrationStrength::Level2), 30);
    EXPECT_EQ(GameVibration::GetAndroidVibrateDuration(VibrationStrength::Level1), 15);
}

} // namespace
} // namespace merrowin::test
