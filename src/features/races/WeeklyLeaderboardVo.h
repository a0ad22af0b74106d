#pragma once

#include <cstdint>

namespace merrowin {

// The player's weekly leaderboard record, saved inside the player record.
struct WeeklyLeaderboardVo {
    int32_t version = -1;    // the week joined last; -1 until the first weekly copy
    int32_t diffLevel = 0;   // that week's difficulty
    int32_t signUpCount = 1; // weeks joined, from 1
    bool helpPop = false;    // the weekly help window has been shown

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("version", self.version);
        visit("diffLevel", self.diffLevel);
        visit("signUpCount", self.signUpCount);
        visit("helpPop", self.helpPop);
    }
};

} // namespace merrowin
