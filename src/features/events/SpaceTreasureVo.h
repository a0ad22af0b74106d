#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The space treasure round record, saved inside the player record.
struct SpaceTreasureVo : ActivityVo {
    int32_t levelId = 1;       // the platform the rocket stands on; moves when the window plays the climb
    int32_t stageId = 2;       // difficulty stage 1..3: the track in use
    int32_t winStreak = 0;     // wins counted since the window last played the climb
    int32_t lastWinStreak = 0; // wins already shown on the way to the next platform
    // -1: a level was started and not won since; 1: a win not shown yet; 0: shown.
    int32_t mCurrentCachedWinStreak = 0;
    int32_t isInit = 0; // rounds started
    bool helpPop = false;
    // The shown progress a break took away, for the window to play its drop; 0 when none is due.
    int32_t dropWinStreak = 0;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("levelId", self.levelId);
        visit("stageId", self.stageId);
        visit("winStreak", self.winStreak);
        visit("lastWinStreak", self.lastWinStreak);
        visit("mCurrentCachedWinStreak", self.mCurrentCachedWinStreak);
        visit("isInit", self.isInit);
        visit("helpPop", self.helpPop);
        visit("dropWinStreak", self.dropWinStreak);
    }
};

} // namespace merrowin
