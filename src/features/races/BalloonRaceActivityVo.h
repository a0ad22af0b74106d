#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The player's record of the balloon race, saved inside the player record. Of the cycle fields only
// the reward group is used: it is fixed at sign-up.
struct BalloonRaceActivityVo : ActivityVo {
    int32_t version = 0;       // the server's round at the last sign-up
    int32_t seasonVersion = 0; // the server's season at the last sign-up
    bool signup = false;       // signed up for a season not yet settled
    int32_t progress = 0;
    int32_t lasProgress = 0; // progress the home icon has already collected
    bool rewardsClaimed = false;
    bool autoSignUp = false;
    bool autoSignUpPop = false;
    bool helpPop = false; // the help window has been shown

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("version", self.version);
        visit("seasonVersion", self.seasonVersion);
        visit("signup", self.signup);
        visit("progress", self.progress);
        visit("lasProgress", self.lasProgress);
        visit("rewardsClaimed", self.rewardsClaimed);
        visit("autoSignUp", self.autoSignUp);
        visit("autoSignUpPop", self.autoSignUpPop);
        visit("helpPop", self.helpPop);
    }
};

} // namespace merrowin
