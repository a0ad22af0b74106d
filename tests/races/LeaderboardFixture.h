#pragma once

// The leaderboards on a pinned world (NOW is Wednesday 14:00 local): weekly robots that plan 700 points
// a week but earn nothing online, all-time robots at 10 to 20 points gaining 5 to 8 a day, the boards
// unlocking at level 5; the store and both leaderboard proxies registered as at start-up.

#include "RaceFixture.h"
#include "features/races/LeaderboardProxy.h"
#include "features/races/LeaderboardServerProxy.h"
#include "features/races/WeeklyLeaderboardVo.h"

namespace merrowin::test {

class LeaderboardFixture : public RaceFixture {
protected:
    static constexpr int64_t NEXT_MONDAY = NOW + 4 * 86400 + 10 * 3600;
    static constexpr int32_t UNLOCK_LEVEL = 5;

    static nlohmann::json BoardTables() {
        nlohmann::json tables = Tables({IDLE, IDLE, IDLE, IDLE});
        nlohmann::json weekly = nlohmann::json::array();
        for (int32_t diff = 1; diff <= 10; ++diff)
            for (int32_t i = 1; i <= 9; ++i)
                weekly.push_back({{"Id", diff * 100 + i},
                                  {"ScoreTarget", {700, 700}},
                                  {"AddScoreList", {3, 2, 2, 1, 1, 1, 0}},
                                  {"AiWakeUpList", {0, 0}},
                                  {"AddScoreTime", {5, 5}}});
        tables["weeklyrush_score"] = weekly;
        nlohmann::json total = nlohmann::json::array();
        for (int32_t id = 1; id <= 150; ++id)
            total.push_back({{"Id", id}, {"PreScore", {10, 20}}, {"AddScoreList", {5, 8}}});
        tables["allranking_score"] = total;
        tables["weeklyrush_reward"] = {{{"Id", 1}, {"Reward", "[[1,1000]]"}},
                                       {{"Id", 2}, {"Reward", "[[1,600],[2,1]]"}},
                                       {{"Id", 3}, {"Reward", "[[1,400],[2,1],[3,1]]"}}};
        tables["unlock"].push_back({{"Id", "main_leaderboard"},
                                    {"UnlockType", 1},
                                    {"UnlockValue", UNLOCK_LEVEL},
                                    {"ShowValue", UNLOCK_LEVEL}});
        return tables;
    }

    LeaderboardFixture() {
        LoadTables(BoardTables());
        user->SetCurLevel(UNLOCK_LEVEL);
        user->SetCurLevelIndex(UNLOCK_LEVEL - 1);
    }

    void StartBoards() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<LeaderboardServerProxy>());
        facade.RegisterProxy(std::make_unique<LeaderboardProxy>());
        store = ServerProxy::Instance();
        boards = LeaderboardServerProxy::Instance();
        board = LeaderboardProxy::Instance();
        store->Init();
        boards->Init();
        board->Init();
    }
    void TickBoards() {
        boards->Tick();
        board->Tick();
    }
    void At(int64_t seconds) { clock->SetUtcNowMilliseconds(seconds * 1000); }
    LeaderboardServerVo& Weekly() { return store->ServerVo.leaderboardWeeklyVo; }
    LeaderboardServerVo& Total() { return store->ServerVo.leaderboardTotalVo; }
    WeeklyLeaderboardVo& Vo() { return user->GetUserData().weeklyLeaderboardVo; }
    // The player's weekly score in the server's current week becomes `score`, placing the player
    // among the robots by it.
    void WeeklyScore(int32_t score) {
        Weekly().GetPlayerByUserId(user->UserId())->score = score;
        Weekly().Sort();
    }
    // The week ends with the player at `place`: the robots still earn their last days' quotas (at most
    // 350 more), so those above hold 1000 and those below nothing against the player's 600.
    void FinishWeekAt(int32_t place) {
        LeaderboardServerVo& week = Weekly();
        int32_t above = place - 1;
        for (LeaderboardPlayer& p : week.players) {
            if (p.aiId == 0) continue;
            p.score = above-- > 0 ? 1000 : 0;
        }
        WeeklyScore(600);
        At(NEXT_MONDAY + 1);
        TickBoards();
    }

    LeaderboardServerProxy* boards = nullptr;
    LeaderboardProxy* board = nullptr;
};

} // namespace merrowin::test
