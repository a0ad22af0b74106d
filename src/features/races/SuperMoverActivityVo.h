#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The player's record of the super mover, saved inside the player record, with the difficulty the
// next round's robots are made with. Of the cycle fields only the reward group is used.
struct SuperMoverActivityVo : ActivityVo {
    int32_t version = 0;   // the server's round at the last sign-up
    bool signup = false;   // signed up for a round not yet settled
    int32_t score = 0;     // as last read from the server
    int32_t lastScore = 0; // points the home icon has already shown
    bool rewardsClaimed = false;
    int32_t hardLevel = 4; // 1..10

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("version", self.version);
        visit("signup", self.signup);
        visit("score", self.score);
        visit("lastScore", self.lastScore);
        visit("rewardsClaimed", self.rewardsClaimed);
        visit("hardLevel", self.hardLevel);
    }
};

} // namespace merrowin
