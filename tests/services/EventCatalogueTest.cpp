// Senders of the analytics catalogue: names, own parameters in order and kind, and the id filter.
#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "shell/PlayerFixture.h"
#include "support/RecordingPlatform.h"

namespace merrowin::test {
namespace {

using platform::AnalyticsParameter;

class EventCatalogueTest : public PlayerFixture {
protected:
    ScopedRecordingPlatform platform;
    GameLogManager& log = GameLogManager::Instance();

    EventCatalogueTest() {
        AnalyticsManager::Instance().Init();
        platform.analytics.Answer();
        platform.analytics.Clear();
        StartUser().SetCurLevel(12);
        log.Init();
    }

    // The one event sent since the last call, without the five base parameters.
    std::pair<std::string, std::vector<AnalyticsParameter>> Last() {
        const auto events = platform.analytics.Events();
        platform.analytics.Clear();
        EXPECT_EQ(events.size(), 1u);
        if (events.empty()) return {};
        const RecordedEvent& event = events.back();
        EXPECT_GE(event.parameters.size(), 5u);
        return {event.name, {event.parameters.begin(), event.parameters.end() - 5}};
    }
    static AnalyticsParameter I(const char* key, int64_t value) { return {key, value}; }
    static AnalyticsParameter T(const char* key, const char* value) { return {key, std::string(value)}; }
};

TEST_F(EventCatalogueTest, ToolEventsOnlyForBoostersAndPacks) {
    for (int32_t id : {1, 7, 8, 15, 21, 26, 30000, 30006}) {
        log.SendGetToolsLog(id, 1, "x");
        log.SendUseToolsLog(id, 1);
    }
    EXPECT_TRUE(platform.analytics.Events().empty());
    for (int32_t id : {2, 6, 22, 25, 30001, 30003, 30005}) {
        log.SendGetToolsLog(id, 1, "x");
        EXPECT_EQ(Last().first, "GetTools") << id;
    }
}

TEST_F(EventCatalogueTest, TheCardPackTypeJoinsActivityAndRoundWithAZero) {
    EXPECT_EQ(GameLogManager::OpenCardPackType(7, 3), "703");
    EXPECT_EQ(GameLogManager::OpenCardPackType(12, 10), "12010");
}

TEST_F(EventCatalogueTest, OpeningAPackReusesTheLevelKeys) {
    log.SendOpenCardPackLog(30002, {1, 2, 3, 4, 5, 6}, 9);
    const auto [name, own] = Last();
    EXPECT_EQ(name, "OpenCardPack");
    EXPECT_EQ(own, (std::vector<AnalyticsParameter>{
                       I("stage", 30002), T("type", "101"), I("step", 0), I("level_id", 12),
                       I("control_score", 800), I("use_undo", 1), I("use_carcolor", 2),
                       I("use_queueshuffle", 3), I("use_vip", 4), I("revivetimes", 5), I("endblock", 6),
                       I("mode", 9), I("res_undo", 0), I("res_carcolor", 0), I("res_queueshuffle", 0),
                       I("res_vip", 0), I("res_heart", 0), I("spend_time", 0)}));
}

TEST_F(EventCatalogueTest, EventPassAndDecorationSenders) {
    log.SendActivityTaskCompleted("key_challenge", 2, 4, 203);
    EXPECT_EQ(Last(), (std::pair<std::string, std::vector<AnalyticsParameter>>{
                          "EventReached",
                          {T("pos", "key_challenge"), I("stage", 2), I("level_id", 12),
                           I("control_score", 800), I("step", 4), I("mode", 203)}}));
    log.SendGetPassRewardLog(2, 50);
    EXPECT_EQ(Last().second, (std::vector<AnalyticsParameter>{I("reward_mode", 2), I("get_count", 50)}));
    log.SendDecorateBuild(3, 2005, 2);
    EXPECT_EQ(Last(), (std::pair<std::string, std::vector<AnalyticsParameter>>{
                          "DecorateClick",
                          {I("use_count", 3), I("level_id", 12), I("tool_id", 2005), I("pos", 2),
                           I("control_score", 800), T("ongoing_event", "-1")}}));
    log.SendPaymentLog(4.99f);
    EXPECT_EQ(Last(),
              (std::pair<std::string, std::vector<AnalyticsParameter>>{"Payment", {T("price", "4.99")}}));
}

TEST_F(EventCatalogueTest, PopupEventsCarryTheirTextsAndAreNotMirrored) {
    nlohmann::json tables = BaseTables();
    tables["log_param"] = {{{"EventName", "UIPopup"}, {"AttributionGoogle", "tok"}}};
    LoadTables(tables);
    log.SendUIButtonClickEvent("ShopView", "closeBtn");
    EXPECT_EQ(Last(), (std::pair<std::string, std::vector<AnalyticsParameter>>{
                          "UIButtonClick", {T("popup_des", "ShopView"), T("button_des", "closeBtn")}}));
    log.SendUIPopupEvent("ShopView");
    EXPECT_EQ(Last().second, (std::vector<AnalyticsParameter>{T("popup_des", "ShopView")}));
    EXPECT_TRUE(platform.attribution.events.empty());

    log.SendLoginLog();
    log.SendAdClickInterLog("home");
    log.SendNoAdsLoadLog("home");
    EXPECT_TRUE(platform.analytics.Events().empty());
}

} // namespace
} // namespace merrowin::test
