#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

// The win streak round record, saved inside the player record.
struct WinStreakActivityVo : ActivityVo {
    int32_t curLevel = 2;       // difficulty of the running round (1 to 3): picks the ladder
    int32_t nextLevelValue = 2; // seeds the activity group's difficulty on the first start
    int32_t lastWinStreak = 0;  // the streak before the level in play, or as the window last showed it
    int32_t winStreak = 0;      // 0 while a main level is played
    int32_t maxTaskId = 0;      // top stage of the round's ladder
    std::vector<int32_t> claimedIds;
    std::map<int32_t, int32_t> taskTarget; // stage id -> streak that completes it

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("curLevel", self.curLevel);
        visit("nextLevelValue", self.nextLevelValue);
        visit("lastWinStreak", self.lastWinStreak);
        visit("winStreak", self.winStreak);
        visit("maxTaskId", self.maxTaskId);
        visit("claimedIds", self.claimedIds);
        visit("taskTarget", self.taskTarget);
    }
};

} // namespace merrowin
