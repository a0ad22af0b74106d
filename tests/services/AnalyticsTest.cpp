/*
 * Follows game events from GameLogManager to the outside services, with a recording platform in
 * their place. The log adds five base parameters and hands each event to AnalyticsManager, which
 * holds it until the service has answered that it is ready; events that the log_param table lists
 * with a token are mirrored to attribution as well, and a registration also goes to the social
 * network. The managers are shared instances that keep their queues and base parameters between
 * calls. Calling Init again puts analytics back to waiting, which the tests use to choose when
 * events are held and when they are delivered.
 */
#include "engine/Log.h"
#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "services/SocialEventsManager.h"
#include "services/VantorelLog.h"
#include "shell/PlayerFixture.h"
#include "support/RecordingPlatform.h"

#include <atomic>
#include <set>
#include <thread>

namespace merrowin::test {
namespace {

using platform::AnalyticsParameter;

class AnalyticsTest : public PlayerFixture {
protected:
    ScopedRecordingPlatform platform;
    GameLogManager& log = GameLogManager::Instance();
    AnalyticsManager& analytics = AnalyticsManager::Instance();

    AnalyticsTest() {
        // A ready service: events go out as they are sent.
        analytics.Init();
        platform.analytics.Answer();
        // Drops whatever was recorded during the setup, so that a test's first event has index 0.
        platform.analytics.Clear();
        UserProxy& user = StartUser();
        user.SetUserId("u1");
        user.SetRegTimeStamp(NOW);
        // Has to follow the user's data: the base parameters are taken at Init and kept until the
        // next one.
        log.Init();
    }

    // Replaces the whole listing; events listed by an earlier call are no longer listed.
    void ListEvents(const std::vector<nlohmann::json>& rows) {
        nlohmann::json tables = BaseTables();
        tables["log_param"] = rows;
        LoadTables(tables);
    }

    // The events' own parameters, without the five base ones.
    static std::vector<AnalyticsParameter> Own(const RecordedEvent& event) {
        // The base parameters come last, so cutting five off the end leaves the event's own. An
        // event with fewer than five would make this range invalid.
        return {event.parameters.begin(), event.parameters.end() - 5};
    }
};

TEST_F(AnalyticsTest, AnEventCarriesItsParametersThenTheBaseOnesAndIsMirrored) {
    ListEvents({{{"EventName", "GetDailyBonus"}, {"AttributionGoogle", "tok1"}, {"AttributionIos", "ios"}}});
    log.SendDayLoginLog(3);
    const auto events = platform.analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "GetDailyBonus");
    // Compared in order and by type: numbers stay int64_t here, while the mirror below carries
    // everything as text. The version's key also differs, verion here and version there.
    EXPECT_EQ(events[0].parameters, (std::vector<AnalyticsParameter>{{"day", int64_t{3}},
                                                                     {"user_id", std::string("u1")},
                                                                     {"register_time", int64_t{NOW}},
                                                                     {"verion", std::string("1.19.2")},
                                                                     {"tag", std::string("-1")},
                                                                     {"campaign_register", std::string()}}));
    ASSERT_EQ(platform.attribution.events.size(), 1u);
    EXPECT_EQ(platform.attribution.events[0].token, "tok1");
    // The order is turned round in the mirror: the base parameters first, then the event's own.
    EXPECT_EQ(platform.attribution.events[0].callbackParameters,
              (platform::TextPairs{{"user_id", "u1"},
                                   {"register_time", std::to_string(NOW)},
                                   {"version", "1.19.2"},
                                   {"tag", "-1"},
                                   {"campaign_register", ""},
                                   {"day", "3"}}));

    // Not listed: analytics only. Listed without a token: analytics only.
    ListEvents({{{"EventName", "GetDailyBonus"}}});
    log.SendDayLoginLog(4);
    log.SendLog("Unlisted", {{"a", 1}});
    EXPECT_EQ(platform.analytics.Names(),
              (std::vector<std::string>{"GetDailyBonus", "GetDailyBonus", "Unlisted"}));
    // Still the one from the first send, so neither of the later events was mirrored.
    EXPECT_EQ(platform.attribution.events.size(), 1u);
}

TEST_F(AnalyticsTest, ValuesTakeTheKindOfWhatIsGiven) {
    ListEvents({{{"EventName", "Kinds"}, {"AttributionGoogle", "tok"}}});
    // A float is sent as text, since 0.99f widened to a double would read about 0.9900000095; a
    // double stays a number. Integers become int64_t, a bool the word True and null an empty
    // string.
    log.SendLog("Kinds", {{"price", 0.99f},
                          {"count", 5},
                          {"big", int64_t{1} << 40},
                          {"share", 0.25},
                          {"flag", true},
                          {"missing", nullptr},
                          {"pos", "shop"}});
    EXPECT_EQ(Own(platform.analytics.Events().at(0)),
              (std::vector<AnalyticsParameter>{{"price", std::string("0.99")},
                                               {"count", int64_t{5}},
                                               {"big", int64_t{1} << 40},
                                               {"share", 0.25},
                                               {"flag", std::string("True")},
                                               {"missing", std::string()},
                                               {"pos", std::string("shop")}}));
    const platform::TextPairs& mirror = platform.attribution.events.at(0).callbackParameters;
    // Five base parameters and seven of its own; the comparison below skips the first five.
    ASSERT_EQ(mirror.size(), 12u);
    EXPECT_EQ(platform::TextPairs(mirror.begin() + 5, mirror.end()),
              (platform::TextPairs{{"price", "0.99"},
                                   {"count", "5"},
                                   {"big", "1099511627776"},
                                   {"share", "0.25"},
                                   {"flag", "True"},
                                   {"missing", ""},
                                   {"pos", "shop"}}));
}

TEST_F(AnalyticsTest, BaseParametersChangeOnlyAtInitTheMirrorAtOnce) {
    ListEvents({{{"EventName", "E"}, {"AttributionGoogle", "tok"}}});
    SetAbGroups({{"qz_level_abtest_20260330", 1}});
    UserProxy::Instance()->SetCampaign("C1");
    log.SendLog("E");
    const auto before = platform.analytics.Events().at(0).parameters;
    EXPECT_EQ(before[3], (AnalyticsParameter{"tag", std::string("-1")}));
    EXPECT_EQ(before[4], (AnalyticsParameter{"campaign_register", std::string()}));
    // A reference into the recorded list, so it is read before the next send adds to that list.
    const auto& mirror = platform.attribution.events.at(0).callbackParameters;
    EXPECT_EQ(mirror[3], (std::pair<std::string, std::string>{"tag", "qz_level_abtest_20260330_android_1"}));
    EXPECT_EQ(mirror[4], (std::pair<std::string, std::string>{"campaign_register", "C1"}));

    // Only this call brings the new tag and campaign into the analytics parameters; the mirror had
    // them with the first event.
    log.Init();
    log.SendLog("E");
    const auto after = platform.analytics.Events().at(1).parameters;
    EXPECT_EQ(after[3], (AnalyticsParameter{"tag", std::string("qz_level_abtest_20260330_android_1")}));
    EXPECT_EQ(after[4], (AnalyticsParameter{"campaign_register", std::string("C1")}));
}

TEST_F(AnalyticsTest, LevelHeartsAndRunningEventsAsTheEventsReportThem) {
    UserProxy& user = *UserProxy::Instance();
    const int32_t last = ConstDefine::CUR_MAX_LEVEL;
    user.GetUserData().curLevel = last;
    EXPECT_EQ(log.GetLevelIdForLog(), last);
    user.GetUserData().curLevel = last + 1;
    // Past the last level the log reports one fixed value instead of the level's number.
    EXPECT_EQ(log.GetLevelIdForLog(), GameLogManager::LEVEL_BEYOND_LAST);
    EXPECT_EQ(log.GetModeForLog(), 0);

    GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    user.UpdateItemCount(7, 3);
    EXPECT_EQ(log.GetResHeartValue(), 3);
    user.AddItem(9, 1); // 30 minutes of unlimited hearts
    clock->AdvanceSeconds(1800 - 120);
    // 120 of the 1800 seconds are left, and the value is 900000 plus those seconds, which keeps it
    // apart from a plain heart count such as the 3 above.
    EXPECT_EQ(log.GetResHeartValue(), 900120);

    EXPECT_EQ(log.GetActivesListTxt(), "-1");
}

TEST_F(AnalyticsTest, WaitingEventsGoOutGroupedByName) {
    // The fixture had made the service ready; this Init starts the wait over, so the events below
    // are held until Answer.
    analytics.Init();
    log.SendLog("A", {{"p", 1}});
    log.SendLog("B", {{"p", 2}});
    analytics.LogAnalyticsEvent("Bare");
    log.SendLog("A", {{"p", 3}});
    EXPECT_TRUE(platform.analytics.Events().empty());
    platform.analytics.Answer();
    const auto events = platform.analytics.Events();
    ASSERT_EQ(events.size(), 4u);
    // They were sent as A, B, Bare, A. The one without parameters comes out first, then the groups
    // A and B, each in its own order, so p runs 1, 3, 2.
    EXPECT_EQ(platform.analytics.Names(), (std::vector<std::string>{"Bare", "A", "A", "B"}));
    EXPECT_EQ(events[1].parameters[0], (AnalyticsParameter{"p", int64_t{1}}));
    EXPECT_EQ(events[2].parameters[0], (AnalyticsParameter{"p", int64_t{3}}));
    EXPECT_EQ(events[3].parameters[0], (AnalyticsParameter{"p", int64_t{2}}));

    // Once ready, events go out as they come.
    log.SendLog("C");
    EXPECT_EQ(platform.analytics.Names().back(), "C");
    EXPECT_EQ(analytics.WaitingCount(), 0u);
}

TEST_F(AnalyticsTest, AServiceThatNeverAnswersHoldsTheEventsInMemoryOnly) {
    analytics.Init();
    engine::ScopedLogCapture capture;
    platform.analytics.Answer(platform::DependencyStatus::Unavailable);
    EXPECT_TRUE(capture.Contains("Could not resolve all analytics dependencies"));
    // The failed answer does not open the gate: the event is neither sent nor dropped, but stays
    // in the queue.
    log.SendLog("A");
    EXPECT_FALSE(analytics.IsReady());
    EXPECT_EQ(analytics.WaitingCount(), 1u);
}

TEST_F(AnalyticsTest, TheWaitingQueueIsCappedAndSaysSoOnce) {
    analytics.Init();
    engine::ScopedLogCapture capture;
    // Three more than fit, so that three drops have to share a single warning.
    for (std::size_t i = 0; i < AnalyticsManager::MAX_WAITING_EVENTS + 3; ++i)
        analytics.LogAnalyticsEvent("E", {{"i", static_cast<int64_t>(i)}});
    EXPECT_EQ(analytics.WaitingCount(), AnalyticsManager::MAX_WAITING_EVENTS);
    std::size_t warnings = 0;
    for (const auto& line : capture.Lines())
        warnings += line.text.find("later ones are dropped") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
    platform.analytics.Answer();
    // What was queued before the cap was reached is still delivered in full.
    EXPECT_EQ(platform.analytics.Events().size(), AnalyticsManager::MAX_WAITING_EVENTS);
}

// The readiness answer arrives on another thread while the game's thread keeps sending: whatever the
// interleaving, each event is delivered exactly once.
TEST_F(AnalyticsTest, ReadinessOnAWorkerThreadDeliversEveryEventOnce) {
    // If the worker is late, all of these may be waiting at once, so the number must not exceed
    // MAX_WAITING_EVENTS, or the cap would drop some.
    constexpr int64_t EVENTS = 4000;
    analytics.Init();
    std::atomic<int64_t> sentSoFar{0};
    std::thread worker([&] {
        // Holds the answer back until half of the events are sent, so that it finds a filled queue
        // while the sending goes on.
        while (sentSoFar.load() < EVENTS / 2)
            std::this_thread::yield();
        platform.analytics.Answer();
    });
    for (int64_t i = 0; i < EVENTS; ++i) {
        // Two names, so that the delivery of the queue has more than one group to go through.
        analytics.LogAnalyticsEvent(i % 2 ? "Odd" : "Even", {{"i", i}});
        sentSoFar.store(i + 1);
    }
    // The worker may still be delivering the queue; counting before the join could miss events.
    worker.join();
    std::set<int64_t> seen;
    std::size_t delivered = 0;
    for (const RecordedEvent& event : platform.analytics.Events()) {
        ++delivered;
        seen.insert(std::get<int64_t>(event.parameters.at(0).value));
    }
    EXPECT_EQ(delivered, static_cast<std::size_t>(EVENTS));
    // The total alone could hide one lost event behind another sent twice; the distinct numbers
    // rule that out.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(EVENTS));
    EXPECT_EQ(analytics.WaitingCount(), 0u);
}

TEST_F(AnalyticsTest, NewRegisterGoesOutOncePerPlayerAlsoToTheSocialNetwork) {
    ListEvents({{{"EventName", "NewRegister"}, {"AttributionGoogle", "reg"}}});
    SocialEventsManager::Instance().Init(); // not initialised yet: the registration waits
    log.SendGuideLog("NewRegister");
    // The second call sends nothing: the user's data remembers which guide logs have gone out, as
    // HasGuideLog shows at the end.
    log.SendGuideLog("NewRegister");
    EXPECT_EQ(platform.analytics.Names(), (std::vector<std::string>{"NewRegister"}));
    // A guide event has no parameters of its own, only the five base ones.
    EXPECT_EQ(platform.analytics.Events()[0].parameters.size(), 5u);
    ASSERT_EQ(platform.attribution.events.size(), 1u);
    EXPECT_EQ(platform.attribution.events[0].callbackParameters.size(), 5u);
    EXPECT_TRUE(platform.social.calls.empty());
    platform.social.FinishInitialize();
    // The held registration follows the activation, not the other way round.
    EXPECT_EQ(platform.social.calls,
              (std::vector<std::string>{"activate", "fb_mobile_complete_registration 0"}));
    EXPECT_TRUE(UserProxy::Instance()->HasGuideLog("NewRegister"));
}

// Two starts in one process: the first player's registration, held by services that never became
// ready, must not reach the second run's services.
TEST_F(AnalyticsTest, AStartSendsNothingHeldByAnEarlierRun) {
    ListEvents({{{"EventName", "NewRegister"}}});
    SocialEventsManager& social = SocialEventsManager::Instance();
    analytics.Init();
    social.Init();
    log.SendGuideLog("NewRegister");
    EXPECT_EQ(analytics.WaitingCount(), 1u);
    social.OnApplicationResume(); // a resume keeps what waits
    EXPECT_EQ(social.WaitingCount(), 1u);

    // From here the managers talk to this recorder; the first one never answered, so both still
    // hold the registration.
    ScopedRecordingPlatform next;
    StartUser().SetUserId("u2");
    // It is Init that empties each queue. Without that, the answers below would send the first
    // player's registration to the new services.
    analytics.Init();
    social.Init();
    next.analytics.Answer();
    next.social.FinishInitialize();
    EXPECT_TRUE(next.analytics.Events().empty());
    EXPECT_EQ(next.social.calls, (std::vector<std::string>{"activate"}));
    EXPECT_EQ(analytics.WaitingCount(), 0u);
    EXPECT_EQ(social.WaitingCount(), 0u);
}

TEST_F(AnalyticsTest, FirstWeekEventsFollowTheRegistration) {
    ListEvents({{{"EventName", "CPE_7d_StartTimes_55_15p"}, {"AttributionGoogle", "t55"}},
                {{"EventName", "CPE_7d_levelspendtime_2000"}},
                {{"EventName", "CPE_7d_maxlevel_9"}},
                {{"EventName", "ShowWinGameLevel8"}},
                {{"EventName", "WatchRewardedVideo0"}}});
    clock->AdvanceSeconds(2 * 86400); // day 3
    log.SendStartTimesEventWhenRegisterTimeLess7days(55);
    // There is no row for 56, so nothing goes out. SendLog, by contrast, sends unlisted names to
    // analytics too.
    log.SendStartTimesEventWhenRegisterTimeLess7days(56);
    // An event goes out when the playing time crosses its mark: 1990 to 2010 passes 2000, while
    // 2010 to 2990 passes no listed mark. The third call, 900 to 2100, crosses 2000 again and
    // sends it again, hence the name twice in the list.
    log.SendTotalPlayingSecondsInSeven(1990, 2010);
    log.SendTotalPlayingSecondsInSeven(2010, 2990);
    log.SendTotalPlayingSecondsInSeven(900, 2100);
    log.SendWinGameLevelInSeven(9);
    log.SendWinGameLevelInSeven(10); // not listed
    log.SendWinGameLevel(8);
    log.SendRvWatchedLog();
    EXPECT_EQ(platform.analytics.Names(),
              (std::vector<std::string>{"CPE_7d_StartTimes_55_15p", "CPE_7d_levelspendtime_2000",
                                        "CPE_7d_levelspendtime_2000", "CPE_7d_maxlevel_9",
                                        "ShowWinGameLevel8", "WatchRewardedVideo0"}));
    ASSERT_FALSE(platform.attribution.events.empty());
    EXPECT_EQ(platform.attribution.events[0].token, "t55");

    platform.analytics.Clear();
    clock->AdvanceSeconds(6 * 86400); // day 9
    // A start count of 55 and level 9 were both sent on day 3; now, eight days after the
    // registration, the same calls send nothing.
    log.SendStartTimesEventWhenRegisterTimeLess7days(55);
    log.SendTotalPlayingSecondsInSeven(2990, 3010);
    log.SendWinGameLevelInSeven(9);
    log.SendWinGameLevel(8); // not a first-week event
    EXPECT_EQ(platform.analytics.Names(), (std::vector<std::string>{"ShowWinGameLevel8"}));
}

TEST(VantorelLogTest, WritesOnlyWhenSwitchedOn) {
    engine::ScopedLogCapture capture;
    VantorelLog::Log("a", 1, "b");
    EXPECT_TRUE(capture.Lines().empty());
    VantorelLog::enabled = true;
    VantorelLog::Log("a", 1, "b");
    // The switch is static and outlives the test, so it is turned off again for the tests that
    // follow.
    VantorelLog::enabled = false;
    EXPECT_TRUE(capture.Contains("a1b"));
    // Building the text does not depend on the switch, which is off again here.
    EXPECT_EQ(VantorelLog::StringBuild("x", 2.5, 'y'), "x2.5y");
}

} // namespace
} // namespace merrowin::test
