#pragma once

#include "shell/ActivityVo.h"

namespace merrowin {

// The round records of the simulated race servers. Their opponents and boards come with the races.
struct BalloonRaceServerVo : ActivityVo {};
struct TrophyRushServerVo : ActivityVo {};
struct LevelRaceServerVo : ActivityVo {};
struct SuperMoverServerVo : ActivityVo {};
struct LeaderboardServerVo {};

// What a real game server would hold for the races and leaderboards, computed on the device.
struct ServerData {
    BalloonRaceServerVo balloonRaceServerVo;
    TrophyRushServerVo trophyRushServerVo;
    LeaderboardServerVo leaderboardWeeklyVo;
    LeaderboardServerVo leaderboardTotalVo;
    LevelRaceServerVo levelRaceServerVo;
    SuperMoverServerVo superMoverServerVo;
};

} // namespace merrowin
