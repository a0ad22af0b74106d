#pragma once

// The ladder events and the space treasure on a pinned world: the player fixture's clock and data
// folder, the small event tables of fixtures/events/ladders (activities 4, 11, 18 and 20, all unlocked from
// level 1, groups 2, 3, 3 and 8), and the proxies the events lean on, registered as at start-up. The
// player is past level 50, so rounds pay their normal rewards.

#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/PlayerFixture.h"
#include "support/RecordingPlatform.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace merrowin::test {

class LadderEventsFixture : public PlayerFixture {
protected:
    static constexpr int32_t LADDER_GROUP = 3; // key challenge and passenger club
    static constexpr int32_t RISE_UP_GROUP = 2;

    // The base tables with the event tables of fixtures/events/ladders, a file per table.
    static nlohmann::json EventTables() {
        nlohmann::json tables = BaseTables();
        const auto dir = std::filesystem::path(MERROWIN_FIXTURE_DIR) / "events" / "ladders";
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".json")
                tables[entry.path().stem().string()] = nlohmann::json::parse(std::ifstream(entry.path()));
        return tables;
    }

    LadderEventsFixture() {
        AnalyticsManager::Instance().Init();
        platform.analytics.Answer();
        LoadTables(EventTables());
        user = &StartUser();
        user->SetCurLevel(60);
        GameLogManager::Instance().Init();
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
        platform.analytics.Clear();
    }

    // A new run of the app: a fresh proxy of that event over the same player record, started.
    template <class P> P* Start() {
        GameFacade::Instance().RegisterProxy(std::make_unique<P>());
        P* proxy = P::Instance();
        proxy->Init();
        return proxy;
    }
    // The round's time and pause are over: the next tick starts a new round.
    static void EndRound(ActivityVo& vo) {
        vo.endAt = NOW - 3600;
        vo.closed = true;
    }
    int32_t GroupLevel(int32_t group) const { return user->GetUserData().activityGroupDiff.at(group); }
    // The record as the next start-up reads it.
    static UserData Saved() {
        UserProxy fresh;
        fresh.Init();
        return fresh.GetUserData();
    }
    // The "EventReached" events sent so far.
    size_t Reached() const {
        const auto names = platform.analytics.Names();
        return static_cast<size_t>(std::ranges::count(names, std::string("EventReached")));
    }

    ScopedRecordingPlatform platform;
    UserProxy* user = nullptr;
};

} // namespace merrowin::test
