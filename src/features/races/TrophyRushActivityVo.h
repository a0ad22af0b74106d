#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The player's trophy rush record, saved inside the player record. Of the cycle fields only the reward
// group is used: it is fixed at sign-up.
struct TrophyRushActivityVo : ActivityVo {
    int32_t version = 0;   // the server round joined last
    bool signup = false;   // joined that round and not yet settled
    int32_t score = 0;     // trophies, as last fetched from the server
    int32_t lastScore = 0; // trophies the home icon has already shown
    bool rewardsClaimed = false;
    int32_t hardLevel = 2; // 1..3
    int32_t winStreak = 0;
    bool helpPop = false; // the help window has been shown

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("version", self.version);
        visit("signup", self.signup);
        visit("score", self.score);
        visit("lastScore", self.lastScore);
        visit("rewardsClaimed", self.rewardsClaimed);
        visit("hardLevel", self.hardLevel);
        visit("winStreak", self.winStreak);
        visit("helpPop", self.helpPop);
    }
};

} // namespace merrowin
