// Senders of the analytics catalogue: names, own parameters in order and kind, and the id filter.
#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "shell/PlayerFixture.h"
#include "support/LevelPlayFixture.h"
#include "support/RecordingPlatform.h"

#include <functional>

namespace merrowin::test {
namespace {

using platform::AnalyticsParameter;

// Gives the tests a user at level 12 with no level being played, which is why level_id 12 appears
// in the expected values below.
class EventCatalogueTest : public PlayerFixture {
protected:
    ScopedRecordingPlatform platform;
    GameLogManager& log = GameLogManager::Instance();

    // The list is cleared before the user starts and the log is initialised, so those two steps
    // must not send events themselves: the first test expects an empty list.
    EventCatalogueTest() {
        AnalyticsManager::Instance().Init();
        platform.analytics.Answer();
        platform.analytics.Clear();
        StartUser().SetCurLevel(12);
        log.Init();
    }

    // The one event sent since the last call, without the five base parameters.
    std::pair<std::string, std::vector<AnalyticsParameter>> Last() {
        // Takes a copy, so the events outlive the Clear on the next line. Clearing here is what
        // lets a test call Last after one sender and then again after the next.
        const auto events = platform.analytics.Events();
        platform.analytics.Clear();
        EXPECT_EQ(events.size(), 1u);
        // EXPECT_EQ records a failure and carries on, so back() on an empty list has to be avoided
        // here. The ASSERT macros cannot be used in a function that returns a value.
        if (events.empty()) return {};
        const RecordedEvent& event = events.back();
        EXPECT_GE(event.parameters.size(), 5u);
        // The base parameters come last, so cutting five from the end leaves the event's own. A
        // price event with six parameters gives back just the price.
        return {event.name, {event.parameters.begin(), event.parameters.end() - 5}};
    }
    // Together with T this fixes the kind of value as well as its content: the integer 1 and the
    // text "1" do not compare equal.
    static AnalyticsParameter I(const char* key, int64_t value) { return {key, value}; }
    static AnalyticsParameter T(const char* key, const char* value) { return {key, std::string(value)}; }
};

TEST_F(EventCatalogueTest, ToolEventsOnlyForBoostersAndPacks) {
    // These ids lie just outside the accepted ranges, or between them: 1 and 7 around 2 to 6, 21
    // and 26 around 22 to 25, 30000 and 30006 around 30001 to 30005. Neither the get nor the use
    // sender may log them.
    for (int32_t id : {1, 7, 8, 15, 21, 26, 30000, 30006}) {
        log.SendGetToolsLog(id, 1, "x");
        log.SendUseToolsLog(id, 1);
    }
    EXPECT_TRUE(platform.analytics.Events().empty());
    // The ends of the three accepted ranges, and one pack from the middle. Last also checks that
    // one event was sent for the id.
    for (int32_t id : {2, 6, 22, 25, 30001, 30003, 30005}) {
        log.SendGetToolsLog(id, 1, "x");
        EXPECT_EQ(Last().first, "GetTools") << id;
    }
}

// The zero is a fixed separator and not padding to two digits: 12 and 10 give 12010, where padding
// would give 1210.
TEST_F(EventCatalogueTest, TheCardPackTypeJoinsActivityAndRoundWithAZero) {
    EXPECT_EQ(GameLogManager::OpenCardPackType(7, 3), "703");
    EXPECT_EQ(GameLogManager::OpenCardPackType(12, 10), "12010");
}

TEST_F(EventCatalogueTest, OpeningAPackReusesTheLevelKeys) {
    // The list fills the five use keys in order and then endblock, and the last argument becomes
    // the mode. The values 1 to 6 and 9 all differ, so a swapped pair would show up.
    log.SendOpenCardPackLog(30002, {1, 2, 3, 4, 5, 6}, 9);
    const auto [name, own] = Last();
    EXPECT_EQ(name, "OpenCardPack");
    // The pack id travels as "stage". The type "101" is the text OpenCardPackType forms for
    // activity 1 and round 1. Keys with no input from the call, such as step and spend_time, are
    // sent as zero and not left out.
    EXPECT_EQ(own, (std::vector<AnalyticsParameter>{
                       I("stage", 30002), T("type", "101"), I("step", 0), I("level_id", 12),
                       I("control_score", 800), I("use_undo", 1), I("use_carcolor", 2),
                       I("use_queueshuffle", 3), I("use_vip", 4), I("revivetimes", 5), I("endblock", 6),
                       I("mode", 9), I("res_undo", 0), I("res_carcolor", 0), I("res_queueshuffle", 0),
                       I("res_vip", 0), I("res_heart", 0), I("spend_time", 0)}));
}

TEST_F(EventCatalogueTest, EventPassAndDecorationSenders) {
    // The numbers are stage, step and mode in that order; the sender puts the user's level and
    // score between stage and step.
    log.SendActivityTaskCompleted("key_challenge", 2, 4, 203);
    EXPECT_EQ(Last(), (std::pair<std::string, std::vector<AnalyticsParameter>>{
                          "EventReached",
                          {T("pos", "key_challenge"), I("stage", 2), I("level_id", 12),
                           I("control_score", 800), I("step", 4), I("mode", 203)}}));
    log.SendGetPassRewardLog(2, 50);
    EXPECT_EQ(Last().second, (std::vector<AnalyticsParameter>{I("reward_mode", 2), I("get_count", 50)}));
    // Here pos is a number, while in the activity event above it is text, so the kind depends on
    // the event. The ongoing event is the text "-1" in this setup.
    log.SendDecorateBuild(3, 2005, 2);
    EXPECT_EQ(Last(), (std::pair<std::string, std::vector<AnalyticsParameter>>{
                          "DecorateClick",
                          {I("use_count", 3), I("level_id", 12), I("tool_id", 2005), I("pos", 2),
                           I("control_score", 800), T("ongoing_event", "-1")}}));
    // The price is sent as short text. The float nearest to 4.99 is slightly below it, and
    // widening it to double would show digits such as 4.98999977.
    log.SendPaymentLog(4.99f);
    EXPECT_EQ(Last(),
              (std::pair<std::string, std::vector<AnalyticsParameter>>{"Payment", {T("price", "4.99")}}));
}

TEST_F(EventCatalogueTest, PopupEventsCarryTheirTextsAndAreNotMirrored) {
    nlohmann::json tables = BaseTables();
    // UIPopup is given a token on purpose: an empty attribution list then shows that the popup
    // sender skips mirroring, and not merely that a token was lacking.
    tables["log_param"] = {{{"EventName", "UIPopup"}, {"AttributionGoogle", "tok"}}};
    LoadTables(tables);
    log.SendUIButtonClickEvent("ShopView", "closeBtn");
    EXPECT_EQ(Last(), (std::pair<std::string, std::vector<AnalyticsParameter>>{
                          "UIButtonClick", {T("popup_des", "ShopView"), T("button_des", "closeBtn")}}));
    log.SendUIPopupEvent("ShopView");
    EXPECT_EQ(Last().second, (std::vector<AnalyticsParameter>{T("popup_des", "ShopView")}));
    EXPECT_TRUE(platform.attribution.events.empty());

    // These three senders put nothing into analytics, so a change that makes one of them send will
    // fail here.
    log.SendLoginLog();
    log.SendAdClickInterLog("home");
    log.SendNoAdsLoadLog("home");
    EXPECT_TRUE(platform.analytics.Events().empty());
}

// Every event of the catalogue, sent by its own sender while a level is in progress: its name and its
// own keys in order, then the five base parameters. Dashboards read these names and keys.
class CatalogueTable : public LevelPlayFixture {
protected:
    ScopedRecordingPlatform platform;
    GameLogManager& log = GameLogManager::Instance();

    // The order matters: tables are loaded before the senders look up milestone names, the user's
    // level is set before the level starts, and Clear comes last to drop whatever starting the
    // level sent.
    CatalogueTable() {
        // The milestone names are sent only when the attribution table lists them.
        nlohmann::json rows = nlohmann::json::array();
        // Each name carries the number its sender is given or passes in the table below: win 20,
        // the first video as 0, level 21, and 2000 seconds.
        for (const char* name : {"ShowWinGameLevel20", "WatchRewardedVideo0", "CPE_7d_maxlevel_21",
                                 "CPE_7d_levelspendtime_2000"})
            rows.push_back({{"EventName", name}, {"AttributionGoogle", "tok"}});
        tables["log_param"] = rows;
        LoadTables(tables);
        AnalyticsManager::Instance().Init();
        platform.analytics.Answer();
        log.Init();
        StartUser().SetCurLevel(12);
        // Two vehicles with nothing moved. The later check on step and endblock expects 0 and 2
        // from this layout.
        StartHeadlessLevel(12, nlohmann::json::parse(R"({"cells": [
            {"category": 1, "x": 0, "y": 0, "angle": 0, "pathIndex": 1, "colorIndex": 1},
            {"category": 1, "x": 4, "y": 0, "angle": 0, "pathIndex": 2, "colorIndex": 2}]})"));
        platform.analytics.Clear();
    }
};

TEST_F(CatalogueTable, EveryEventHasItsNameAndItsKeysInOrder) {
    using Keys = std::vector<std::string>;
    const Keys uses = {"use_undo", "use_carcolor", "use_queueshuffle", "use_vip", "revivetimes"};
    // Joins key lists in the order given and keeps duplicates, so the result can be compared
    // directly with the keys an event carries.
    const auto join = [](std::initializer_list<Keys> parts) {
        Keys all;
        for (const Keys& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The part shared by the fail, retry, exit and revive events. A win has no step or endblock
    // and so is spelt out in its own row.
    const Keys standing =
        join({{"res_heart", "spend_time", "step", "endblock"}, uses, {"control_score", "ongoing_event"}});
    // One list for three events, so adding a key to just one of them means giving that event its
    // own list.
    const Keys fail = join({{"level_id", "mode"}, standing});
    const Keys holdings = {"res_undo", "res_carcolor", "res_queueshuffle", "res_vip"};
    const Keys adShow = {"pos",           "ongoing_event", "unit_id", "ad_revenue",
                         "total_revenue", "source",        "mode",    "level_id"};
    // Click and success share these keys; the transaction id given to the success sender does not
    // appear among them.
    const Keys purchase = {"product_id", "price", "level_id", "ongoing_event", "control_score"};
    const Keys activity = {"pos", "stage", "level_id", "control_score", "step", "mode"};
    const Keys attribution = {"network", "adgroup", "campaign", "creative", "cost_type"};
    // The send is stored as a function because the rows are built first and run later, after the
    // list has been cleared for that row.
    struct Row {
        std::string name;
        std::function<void()> send;
        Keys keys;
    };
    // A row with an empty key list expects the five base parameters alone. The lambdas hold
    // references to the fixture and must be run within this test. SendTotalPlayingSecondsInSeven
    // gets the time before and after, and 1990 to 2010 passes the 2000 mark. To add a sender to
    // the catalogue, add a row with its keys in sending order.
    std::vector<Row> rows = {
        {"StartNewGame",
         [&] { log.SendStartNewGameLog(); },
         {"level_id", "mode", "is_sound_on", "isMusicOn", "isPushOpen", "res_heart", "control_score",
          "ongoing_event"}},
        {"WinGame", [&] { log.SendLevelWinLog(); },
         join({{"level_id", "mode", "res_heart", "spend_time"}, uses, {"control_score", "ongoing_event"}})},
        {"FailGame", [&] { log.SendLevelFailLog(); }, fail},
        {"RetryGame", [&] { log.SendLevelStageRetryLog(); }, fail},
        {"ExitGame", [&] { log.SendLevelStageExitLog(); }, fail},
        {"ReviveGame", [&] { log.SendLevelStageReviveLog("racing_coin"); },
         join({{"level_id", "mode", "pos"}, standing})},
        {"UseCoins",
         [&] { log.SendUseCoinsLog(100, 15, "prefab_window_lose"); },
         {"use_count", "pos", "res_count", "mode", "level_id", "tool_id", "ongoing_event", "control_score"}},
        {"GetCoins",
         [&] { log.SendGetCoinsLog(50, "level_win"); },
         {"get_count", "pos", "res_count", "mode", "level_id", "ongoing_event", "control_score"}},
        {"GetPower", [&] { log.SendGetPowerLog(1, 1); }, {"get_count", "type", "res_count", "ongoing_event"}},
        {"GetTools", [&] { log.SendGetToolsLog(2, 1, "x"); },
         join({{"tool_id", "mode", "level_id", "get_count", "pos"},
               holdings,
               {"ongoing_event", "control_score"}})},
        {"UseTools", [&] { log.SendUseToolsLog(3, 1); },
         join({{"tool_id", "level_id", "mode", "use_count"}, holdings, {"ongoing_event", "control_score"}})},
        {"AdShow_Inter", [&] { log.SendAdShowInterLog("gamestart", "unit", 0.01, "net"); }, adShow},
        {"AdShow_Rv", [&] { log.SendAdShowRVLog("gamelose", "unit", 0.01, "net"); }, adShow},
        {"AdClick_Rv", [&] { log.SendAdClickRVLog("gamelose"); }, {"pos"}},
        {"NoAdsLoad_Rv", [&] { log.SendNoRvAdsLog("gamelose"); }, {"pos", "ongoing_event"}},
        {"Payment", [&] { log.SendPaymentLog(0.99f); }, {"price"}},
        {"GetDailyBonus", [&] { log.SendDayLoginLog(3); }, {"day"}},
        {"PurchaseClick", [&] { log.SendPurchaseClickLog("coins_1", 0.99f); }, purchase},
        {"PurchaseSuccess", [&] { log.SendPurchaseSuccessLog("coins_1", 0.99f, "tx"); }, purchase},
        {"GetPassReward", [&] { log.SendGetPassRewardLog(1, 5); }, {"reward_mode", "get_count"}},
        {"EventReached", [&] { log.SendActivityTaskCompleted("key_challenge", 1, 2, 3); }, activity},
        {"EventFinished", [&] { log.SendActivityCompleted("balloon_race", 1, 2, 3); }, activity},
        {"ProcessRecover", [&] { log.ProcessRecover(2); }, {"stage"}},
        {"DecorateClick",
         [&] { log.SendDecorateBuild(3, 2005, 2); },
         {"use_count", "level_id", "tool_id", "pos", "control_score", "ongoing_event"}},
        {"AttChanged", [&] { log.SendAttributionLogAuto(std::nullopt); }, attribution},
        {"ManualGetAtt", [&] { log.SendAttributionLogManual(std::nullopt); }, attribution},
        {"OpenCardPack", [&] { log.SendOpenCardPackLog(30002, {}, 0); },
         join({{"stage", "type", "step", "level_id", "control_score"},
               uses,
               {"endblock", "mode"},
               holdings,
               {"res_heart", "spend_time"}})},
        {"PurchaseEventBaseCoin1", [&] { log.SendPurchaseEventBaseCoin1(); }, {}},
        {"PurchaseEventBaseCoin2", [&] { log.SendPurchaseEventBaseCoin2(); }, {}},
        {"PurchaseEventBaseCoin3", [&] { log.SendPurchaseEventBaseCoin3(); }, {}},
        {"PurchaseEventBaseCoin4", [&] { log.SendPurchaseEventBaseCoin4(); }, {}},
        {"PurchaseEventBaseCoin5", [&] { log.SendPurchaseEventBaseCoin5(); }, {}},
        {"PurchaseEventBaseCoin6", [&] { log.SendPurchaseEventBaseCoin6(); }, {}},
        {"PurchaseEventBasePackage1", [&] { log.SendPurchaseEventBasePackage1(); }, {}},
        {"PurchaseEventBasePackage2", [&] { log.SendPurchaseEventBasePackage2(); }, {}},
        {"PurchaseEventBasePackage3", [&] { log.SendPurchaseEventBasePackage3(); }, {}},
        {"PurchaseEventBasePackage4", [&] { log.SendPurchaseEventBasePackage4(); }, {}},
        {"PurchaseEventBasePackage5", [&] { log.SendPurchaseEventBasePackage5(); }, {}},
        {"PurchaseEventBasePackage6", [&] { log.SendPurchaseEventBasePackage6(); }, {}},
        {"PurchaseEventPass", [&] { log.SendPurchaseEventPass(); }, {}},
        {"PurchaseEventPiggyBank", [&] { log.SendPurchaseEventPiggyBank(); }, {}},
        {"PurchaseEventDailyDeals1", [&] { log.SendPurchaseEventDailyDeals1(); }, {}},
        {"PurchaseEventDailyDeals2", [&] { log.SendPurchaseEventDailyDeals2(); }, {}},
        {"PurchaseEventDailyDeals3", [&] { log.SendPurchaseEventDailyDeals3(); }, {}},
        {"FirstGameSceneOpen", [&] { log.SendFirstGameSceneOpen(); }, {}},
        {"ShowWinGameLevel20", [&] { log.SendWinGameLevel(20); }, {}},
        {"WatchRewardedVideo0", [&] { log.SendRvWatchedLog(); }, {}},
        {"CPE_7d_maxlevel_21", [&] { log.SendWinGameLevelInSeven(21); }, {}},
        {"CPE_7d_levelspendtime_2000", [&] { log.SendTotalPlayingSecondsInSeven(1990, 2010); }, {}},
        {"click_sound_on", [&] { log.LogSoundState(true); }, {}},
        {"click_sound_off", [&] { log.LogSoundState(false); }, {}},
        {"click_music_on", [&] { log.LogMusicState(true); }, {}},
        {"click_music_off", [&] { log.LogMusicState(false); }, {}},
        {"ShowChapterBonus", [&] { log.SendPopupLog("ShowChapterBonus"); }, {}},
        {"ShowShop", [&] { log.SendPopupLog("ShowShop"); }, {}},
        {"CPE_7d_StartTimes_40_20p", [&] { log.SendStartTimesEventWhenRegisterTimeLess7days(40); }, {}},
        {"UIButtonClick",
         [&] { log.SendUIButtonClickEvent("ShopView", "closeBtn"); },
         {"popup_des", "button_des"}},
        {"UIPopup", [&] { log.SendUIPopupEvent("ShopView"); }, {"popup_des"}},
    };
    // Guide steps use their own name as the event name, so one sender covers all five.
    for (const char* guide :
         {"NewRegister", "Guide01_Step1", "Guide02_Step2", "Guide03_Step3", "Guide05_Step5"})
        rows.push_back({guide, [&log = log, guide] { log.SendGuideLog(guide); }, {}});
    // Appended to each row's own keys. The comparison is letter for letter, so a renamed or
    // reordered base key fails the whole table.
    const Keys base = {"user_id", "register_time", "verion", "tag", "campaign_register"};
    for (const Row& row : rows) {
        // Adds the event name to failure messages, which would otherwise not tell which row was
        // running.
        SCOPED_TRACE(row.name);
        // Keeps the count below to this row's events.
        platform.analytics.Clear();
        row.send();
        const auto events = platform.analytics.Events();
        // Sending nothing or sending twice stops the test here, so events[0] is not read from an
        // empty list and the rows after it are not run.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, row.name);
        Keys keys;
        for (const AnalyticsParameter& parameter : events[0].parameters)
            keys.push_back(parameter.key);
        // Vector equality checks order and length too, so an extra key fails as surely as a
        // missing one.
        EXPECT_EQ(keys, join({row.keys, base}));
    }
}

TEST_F(CatalogueTable, LevelEventsReportVehiclesGoneAndStillInPlay) {
    log.SendLevelFailLog();
    const auto events = platform.analytics.Events();
    ASSERT_EQ(events.size(), 1u);
    const auto& parameters = events[0].parameters;
    // Counting from level_id, mode, res_heart and spend_time puts step at index 4 and endblock at
    // 5. No vehicle has left yet and both are still in play.
    EXPECT_EQ(parameters[4], (AnalyticsParameter{"step", int64_t{0}}));
    EXPECT_EQ(parameters[5], (AnalyticsParameter{"endblock", int64_t{2}}));
    // From here no level is in progress, and the four senders must stay silent instead of
    // reporting figures from the level that has ended.
    EndLevel();
    // Removes the first fail event and whatever ending the level sent, so the empty check covers
    // the four calls below.
    platform.analytics.Clear();
    log.SendLevelFailLog();
    log.SendLevelStageRetryLog();
    log.SendLevelStageExitLog();
    log.SendLevelStageReviveLog("prefab_window_lose");
    EXPECT_TRUE(platform.analytics.Events().empty()) << "sent with no level in progress";
}

TEST_F(CatalogueTable, APurchaseReachesTheAttributionServiceAsRevenue) {
    // Replaces the milestone rows from the constructor. The token is listed under "Purchase",
    // although the analytics event of the same sender is named PurchaseSuccess.
    tables["log_param"] = {{{"EventName", "Purchase"}, {"AttributionGoogle", "pay"}}};
    LoadTables(tables);
    log.SendPurchaseSuccessLog("coins_1", 4.99f, "tx42");
    ASSERT_EQ(platform.attribution.events.size(), 1u);
    const platform::AttributionEvent& payment = platform.attribution.events[0];
    EXPECT_EQ(payment.token, "pay");
    // A missing revenue becomes 0 and fails the comparison instead of reading an empty optional.
    EXPECT_FLOAT_EQ(static_cast<float>(payment.revenue.value_or(0)), 4.99f);
    EXPECT_EQ(payment.currency, "USD");
    EXPECT_EQ(payment.transactionId, "tx42");
}

} // namespace
} // namespace merrowin::test
