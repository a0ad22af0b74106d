#pragma once

#include "features/races/BalloonRaceServerVo.h"
#include "features/races/LevelRaceServerVo.h"
#include "features/races/SuperMoverServerVo.h"
#include "features/races/TrophyRushServerVo.h"
#include "shell/ActivityVo.h"

namespace merrowin {

// The round records of the other simulated race servers. Their opponents and boards come with those
// races; until then a record is its round alone.
struct LeaderboardServerVo {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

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
