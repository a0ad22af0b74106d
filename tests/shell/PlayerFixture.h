#pragma once

// A pinned world for the player-state tests: an engine with the game's facade, a fresh data folder, a
// clock standing still at a known moment, a scripted engine random source, the tables below, no A/B
// groups and no open windows.

#include "engine/Engine.h"
#include "engine/Notification.h"
#include "engine/save/JsonRecord.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/UICollectionCardPackView.h"
#include "framework/DeviceClock.h"
#include "framework/TimeTool.h"
#include "services/ABTestManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/ShopView.h"
#include "support/ScriptedRandomSource.h"
#include "support/TableContent.h"
#include "support/TempDataFolder.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"

#include <any>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace merrowin::test {

// 2026-06-24 12:00:00 UTC, a Wednesday; the device's zone is UTC+2.
inline constexpr int64_t NOW = 1782302400;
inline constexpr int32_t ZONE = 7200;

// Items: 1 coins, 2-5 boosters, 6 ad ticket, 7 heart, 9 unlimited hearts (30 minutes each),
// 20 no-ads time (one day each), 30001-30005 card packs.
inline nlohmann::json ItemRows() {
    nlohmann::json rows = nlohmann::json::array({
        {{"Id", 1}, {"ItemType", 1}, {"Price", 1}, {"Price1", 1}},
        {{"Id", 2}, {"ItemType", 2}, {"Price", 100}, {"Price1", 150}},
        {{"Id", 3}, {"ItemType", 3}, {"Price", 120}, {"Price1", 150}},
        {{"Id", 4}, {"ItemType", 4}, {"Price", 140}, {"Price1", 150}},
        {{"Id", 5}, {"ItemType", 5}, {"Price", 160}, {"Price1", 150}},
        {{"Id", 6}, {"ItemType", 6}, {"Price", 1000}},
        {{"Id", 7}, {"ItemType", 8}, {"Price", 900}},
        {{"Id", 9}, {"ItemType", 9}, {"EffectType", 1}, {"Value1", 1800}},
        {{"Id", 20}, {"ItemType", 15}, {"EffectType", 1}, {"Value1", 86400}},
    });
    for (int pack = 30001; pack <= 30005; ++pack)
        rows.push_back({{"Id", pack}, {"ItemType", 30}, {"Price", 50}});
    return rows;
}

inline nlohmann::json BaseTables() {
    nlohmann::json global = {
        {"InitialItemNum", "[[1,500],[2,2],[7,5]]"},
        {"VipDailyCoins", "[[1,100]]"},
        {"PackActivityItemValue", "[[1,20],[2,1],[3,1],[1,50],[5,1]]"},
        {"PackActivityLimittimeEvent1", 7 * 86400},
        {"Priority", {2, 3, 4, 5, 30, 1}},
        {"BonuslevelLevelneed", "[[3,8,15],[4,9]]"},
    };
    return {
        {"item", ItemRows()},
        {"globalconfig", nlohmann::json::array({global})},
        {"campaign_control", nlohmann::json::array({{{"Id", 1}, {"Platform", "Android"}, {"AdControl", 1}}})},
        {"unlock", nlohmann::json::array()},
    };
}

class PlayerFixture : public ::testing::Test {
protected:
    engine::TestEngine engine;
    TempDataFolder folder;
    ManualDeviceClock* clock = nullptr;
    merrowin::testing::ScopedScriptedRandom random;
    std::vector<std::pair<std::string, std::any>> sent;

    PlayerFixture() {
        auto manual = std::make_unique<ManualDeviceClock>(NOW * 1000, ZONE);
        clock = manual.get();
        mPreviousClock = TimeTool::SetDeviceClock(std::move(manual));
        TimeTool::timeOffset = 0;
        LoadTables(BaseTables());
        SetAbGroups({});
        UIManager::Instance().CloseUIWindow<ShopView>();
        UIManager::Instance().CloseUIWindow<UICollectionCardPackView>();
        GameFacade::SetNotificationTrace(
            [this](const engine::INotification& n) { sent.emplace_back(n.GetName(), n.GetBody()); });
    }

    ~PlayerFixture() override {
        GameFacade::SetNotificationTrace(nullptr);
        TableManager::Unload();
        TimeTool::SetDeviceClock(std::move(mPreviousClock));
        TimeTool::timeOffset = 0;
    }

    static void LoadTables(const nlohmann::json& tables) { LoadTablesFromJson(tables); }

    // The player's A/B-test groups by short experiment name, as the groups file would hold them.
    static void SetAbGroups(const std::map<std::string, int32_t>& groups) {
        std::vector<ABTestParam> tests;
        for (const auto& [name, group] : groups)
            tests.push_back({name + "_android", group, 0, NOW * 2});
        engine::SaveFile::Save(
            ABTestManager::SAVE_ABTEST_KEY, engine::ToJson(tests),
            engine::SaveSettings::Encrypted("/TestData", engine::SavePasswords::TestData()));
        ABTestManager::Instance().LoadABTests();
    }

    // A fresh proxy, registered as at start-up (replacing the one before, as a new run would).
    UserProxy& RegisterUser() {
        GameFacade::Instance().RegisterProxy(std::make_unique<UserProxy>());
        return *UserProxy::Instance();
    }

    UserProxy& StartUser() {
        UserProxy& user = RegisterUser();
        user.Init();
        return user;
    }

    // The notifications of one name sent so far, with their bodies.
    std::vector<std::any> Sent(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& [n, body] : sent)
            if (n == name) bodies.push_back(body);
        return bodies;
    }

private:
    std::unique_ptr<DeviceClock> mPreviousClock;
};

} // namespace merrowin::test
