#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The jungle adventure cycle record, saved inside the player record.
struct JungleAdventureVo : ActivityVo {
    int32_t winningStreakNumber = 0; // wins of the current attempt; 0 while a level is being played
    bool firstUnlock = true;
    bool startMainLevel = false;         // a main level of a signed-up attempt is in play
    int32_t lastWinningStreakNumber = 0; // the attempt's wins before the level in play, or as last shown
    int32_t stage = 0;                   // 0, 1 or 2
    bool signup = false;
    int32_t totalWinningStreakNumber = 5; // wins the current stage needs: 5, 7 or 10
    bool rewardsClaimed = false;
    bool levelFail = false; // the last level of the attempt was lost and the fall is not shown yet
    bool helpPop = false;   // the help window has been shown once

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("winningStreakNumber", self.winningStreakNumber);
        visit("firstUnlock", self.firstUnlock);
        visit("startMainLevel", self.startMainLevel);
        visit("lastWinningStreakNumber", self.lastWinningStreakNumber);
        visit("stage", self.stage);
        visit("signup", self.signup);
        visit("totalWinningStreakNumber", self.totalWinningStreakNumber);
        visit("rewardsClaimed", self.rewardsClaimed);
        visit("levelFail", self.levelFail);
        visit("helpPop", self.helpPop);
    }
};

} // namespace merrowin
