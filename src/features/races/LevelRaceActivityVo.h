#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The player's record of the level race, saved inside the player record. Of the cycle fields, endAt is
// the server round's end copied at sign-up and rewardGroup the group fixed then.
struct LevelRaceActivityVo : ActivityVo {
    int32_t version = 0; // the server's round at the last sign-up
    bool signup = false; // signed up for a race not yet settled
    int32_t progress = 0;
    int32_t maxProgress = 0; // the goal of the race joined
    int32_t lasProgress = 0; // progress the home icon has already shown
    bool rewardsClaimed = false;
    bool autoSignUp = false;
    bool autoSignUpPop = false;
    bool helpPop = false; // the help window has been shown

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("version", self.version);
        visit("signup", self.signup);
        visit("progress", self.progress);
        visit("maxProgress", self.maxProgress);
        visit("lasProgress", self.lasProgress);
        visit("rewardsClaimed", self.rewardsClaimed);
        visit("autoSignUp", self.autoSignUp);
        visit("autoSignUpPop", self.autoSignUpPop);
        visit("helpPop", self.helpPop);
    }
};

} // namespace merrowin
