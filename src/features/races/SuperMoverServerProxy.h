#pragma once

#include "features/races/RankingRound.h"
#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "features/races/SuperMoverServerVo.h"
#include "shell/NotiName.h"

#include <cstdint>
#include <string>

namespace merrowin {

// The simulated server of the super mover (activity 21): a timed ranking of the player and four robots
// that score along a table-driven plan ending exactly at their final score. A round lasts one period
// from the player's sign-up. Its record lives in the simulated-server store.
class SuperMoverServerProxy : public RankingRoundServerProxy<SuperMoverServerProxy, SuperMoverServerVo> {
public:
    static constexpr const char* NAME = "SuperMoverServerProxy";
    static constexpr int32_t ACTIVITY_ID = 21;
    static constexpr int32_t ROBOTS = 4;
    static constexpr const char* RANKING_RISEDOWN = NotiName::SUPER_MOVER_RANKING_RISEDOWN;
    static constexpr const char* RANKING_CHANGED = NotiName::SUPER_MOVER_RANKING_CHANGED;

    SuperMoverServerProxy() : RankingRoundServerProxy(ACTIVITY_ID, NAME) {}

    SuperMoverServerVo* GetActivityVo() override {
        return &RegisteredProxy<ServerProxy>().ServerVo.superMoverServerVo;
    }
    bool IsUnlock() override;
    // Binds the round and ticks once; the first periodic sort comes at the second tick.
    void Init() override;

    // The player joins with robots of that difficulty (1..10); the round ends one period from now.
    void SignUp(SuperMoverPlayer player, int32_t diffLevel);
    // The player's points of a won level: scale times the passengers collected; sorts and saves.
    void CompleteLevel(const std::string& userId, int32_t scale, int32_t lightCollected);

protected:
    void TickAi() override;
    void SaveRecord() override { RegisteredProxy<ServerProxy>().SaveSuperMoverData(); }
};

} // namespace merrowin
