#pragma once

#include "features/races/BalloonRaceServerVo.h"
#include "features/races/LeaderboardServerVo.h"
#include "features/races/LevelRaceServerVo.h"
#include "features/races/SuperMoverServerVo.h"
#include "features/races/TrophyRushServerVo.h"

namespace merrowin {

// What a real game server would hold for the races and leaderboards, computed on the device; each
// record is stored in a file of its own.
struct ServerData {
    BalloonRaceServerVo balloonRaceServerVo;
    TrophyRushServerVo trophyRushServerVo;
    LeaderboardServerVo leaderboardWeeklyVo;
    LeaderboardServerVo leaderboardTotalVo;
    LevelRaceServerVo levelRaceServerVo;
    SuperMoverServerVo superMoverServerVo;
};

} // namespace merrowin
