#pragma once

#include "features/races/RankingRound.h"
#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "features/races/TrophyRushServerVo.h"
#include "shell/NotiName.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace merrowin {

// The simulated server of the trophy rush (activity 6): a timed ranking of the player and 49 robots that
// earn trophies by winning levels in a row, the robots along table-driven win/loss patterns. Its record
// lives in the simulated-server store.
class TrophyRushServerProxy : public RankingRoundServerProxy<TrophyRushServerProxy, TrophyRushServerVo> {
public:
    // Registered under the empty name, and found under it.
    static constexpr const char* NAME = "";
    static constexpr int32_t ACTIVITY_ID = 6;
    static constexpr int32_t ROBOTS = 49;
    // Trophies of a win at streak 1, 2, 3, 4 and 5 or more.
    static constexpr int32_t SCORES[] = {1, 2, 4, 6, 10};
    static constexpr const char* RANKING_RISEDOWN = NotiName::TROPHY_RUSH_RANKING_RISEDOWN;
    static constexpr const char* RANKING_CHANGED = NotiName::TROPHY_RUSH_RANKING_CHANGED;

    TrophyRushServerProxy() : RankingRoundServerProxy(ACTIVITY_ID, NAME) {}

    TrophyRushServerVo* GetActivityVo() override {
        return &RegisteredProxy<ServerProxy>().ServerVo.trophyRushServerVo;
    }
    bool IsUnlock() override;
    // Binds the round, builds the robots' patterns and ticks once; the first periodic sort comes at the
    // second tick.
    void Init() override;

    // The player joins the running round against robots of that difficulty; saves.
    void SignUp(TrophyRushPlayer player, int32_t diffLevel);
    // One level of the player: result 1 is a win. Sorts and saves only when trophies were earned.
    void CompleteLevel(const std::string& userId, int32_t result, int32_t scale);
    void SetWinStreak(const std::string& userId, int32_t winStreak);
    static int32_t GetScoreByWinStreak(int32_t winStreak);

protected:
    void TickAi() override;
    void SaveRecord() override { RegisteredProxy<ServerProxy>().SaveTrophyRushData(); }

private:
    void InitAiResultQueue();
    void InitRobots(int32_t diff);

    std::unordered_map<int32_t, std::string> mAiLevelResultQueue; // robot row: '1' a win, else a loss
};

} // namespace merrowin
