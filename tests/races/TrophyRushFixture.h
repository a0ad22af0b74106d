#pragma once

// The trophy rush on a pinned world: a round of an hour from NOW, robots of every difficulty that lose
// every level (so the player's trophies decide the places), and ranks 1..50 paying 100 × the rank's
// reverse (150 × for the new-player group), raising the difficulty from rank 1, lowering it at 50.

#include "RaceFixture.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushServerProxy.h"

namespace merrowin::test {

class TrophyRushFixture : public RaceFixture {
protected:
    static constexpr int64_t ROUND = 3600;
    static constexpr int64_t ROUND_GAP = 600;
    static constexpr int32_t TROPHY_GROUP = 3;

    static nlohmann::json TrophyTables() {
        nlohmann::json tables = Tables({IDLE, IDLE, IDLE, IDLE});
        tables["activity"] = {
            {{"Id", 6}, {"Period", ROUND}, {"Gap", ROUND_GAP}, {"Loop", 1}, {"Group", TROPHY_GROUP}}};
        tables["trophy_rush_winconfig"] = {{{"Id", 1}, {"WinOrLoss", 0}, {"Bits", 1}}};
        nlohmann::json robots = nlohmann::json::array();
        for (int32_t diff = 1; diff <= 3; ++diff)
            for (int32_t i = 1; i <= 49; ++i)
                robots.push_back({{"Id", diff * 100 + i},
                                  {"Speed", {60, 61}},
                                  {"WinConfig", {1}},
                                  {"TrophyNum", {1000, 1001}}});
        tables["trophy_rush_aiconfig"] = robots;
        nlohmann::json ranks = nlohmann::json::array();
        for (int32_t id = 1; id <= 50; ++id) {
            const int32_t coins = 100 * (51 - id);
            ranks.push_back({{"Id", id},
                             {"Reward", "[[1," + std::to_string(coins) + "]]"},
                             {"RewardControl1", "[[1," + std::to_string(coins * 3 / 2) + "]]"},
                             {"DifficultyTag", id == 1    ? 2
                                               : id == 50 ? 0
                                                          : 1},
                             {"BoxType", std::min(id, 5)}});
        }
        tables["trophy_rush"] = ranks;
        return tables;
    }

    TrophyRushFixture() {
        LoadTables(TrophyTables());
        StartTrophy();
    }

    // Registers the store and both trophy proxies afresh (a new run) and runs their Init.
    void StartTrophy() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<TrophyRushServerProxy>());
        facade.RegisterProxy(std::make_unique<TrophyRushActivityProxy>());
        store = ServerProxy::Instance();
        rush = TrophyRushServerProxy::Instance();
        trophy = TrophyRushActivityProxy::Instance();
        store->Init();
        rush->Init();
        trophy->Init();
    }
    void TickTrophy() {
        rush->Tick();
        trophy->Tick();
    }
    // A main level from its start to a win, a second after the last.
    void Win(int32_t scale = 1) {
        trophy->Tick();
        trophy->Interrupt(false);
        trophy->CompletedLevel(1, scale);
    }
    // Joined, with the player at `place`: robots above hold more trophies, those below none.
    void JoinAt(int32_t place) {
        Win();
        int32_t above = place - 1;
        for (TrophyRushPlayer& p : Round().players)
            if (p.aiId != 0) p.score = above-- > 0 ? 100 + above : 0;
        rush->Sort();
        trophy->Tick();
    }
    TrophyRushActivityVo& Vo() { return user->GetUserData().trophyRushActivityVo; }
    TrophyRushServerVo& Round() { return store->ServerVo.trophyRushServerVo; }
    TrophyRushPlayer* Me() {
        for (TrophyRushPlayer& p : Round().players)
            if (p.userId == user->UserId()) return &p;
        return nullptr;
    }
    // The round ends; the gap passes when asked, opening the next round.
    void EndRound(bool passGap) {
        Advance(ROUND + 1);
        TickTrophy();
        if (!passGap) return;
        Advance(ROUND_GAP);
        TickTrophy();
    }

    TrophyRushServerProxy* rush = nullptr;
    TrophyRushActivityProxy* trophy = nullptr;
};

} // namespace merrowin::test
