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
nlohmann::json ItemRows();

// The tables every player test starts from: the items above, a global configuration, one campaign row
// and no unlock rows.
nlohmann::json BaseTables();

// The bodies live in support/PlayerFixture.cpp, compiled once for every test program: built into each
// test file they cost every compile a good part of its memory.
class PlayerFixture : public ::testing::Test {
protected:
    engine::TestEngine engine;
    TempDataFolder folder;
    ManualDeviceClock* clock = nullptr;
    merrowin::testing::ScopedScriptedRandom random;
    std::vector<std::pair<std::string, std::any>> sent;

    PlayerFixture();
    ~PlayerFixture() override;

    static void LoadTables(const nlohmann::json& tables);

    // The player's A/B-test groups by short experiment name, as the groups file would hold them.
    static void SetAbGroups(const std::map<std::string, int32_t>& groups);

    // A fresh proxy, registered as at start-up (replacing the one before, as a new run would).
    UserProxy& RegisterUser();
    UserProxy& StartUser();

    // The notifications of one name sent so far, with their bodies.
    std::vector<std::any> Sent(const std::string& name) const;

private:
    std::unique_ptr<DeviceClock> mPreviousClock;
};

} // namespace merrowin::test
