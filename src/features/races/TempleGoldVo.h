#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The temple gold round record, saved inside the player record. The field is drawn once per round:
// its size, the finishers and the players lost at each of the eight steps, plus the looks of the
// other players shown.
struct TempleGoldVo : ActivityVo {
    int32_t loopCount = 0; // earlier rounds whose reward was claimed; kept across rounds
    bool signup = false;
    int32_t totalCount = 0;            // the field, the player included
    int32_t claimRewardsCount = 0;     // finishers, the player included; the pot divides by it
    std::vector<int32_t> stepLostList; // entry k: players lost on the win from streak k to k + 1
    int32_t winStreak = 0;             // 0 while a level is in play
    int32_t lastWinStreak = 0;         // the streak before the level, or the one the stage window showed
    bool rewardsClaimed = false;
    bool failed = false;             // the run is over: a counted level was started and not won
    std::vector<int32_t> avatarList; // the other players; the first claimRewardsCount - 1 finish
    std::vector<int32_t> avatarFrameList;
    std::vector<int32_t> avatarBadgeList;
    bool rewardToastShowed = false; // the stage window's guide is done or not wanted
    bool showWelcomeAtFirst = false;
    bool showFailed = false;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("loopCount", self.loopCount);
        visit("signup", self.signup);
        visit("totalCount", self.totalCount);
        visit("claimRewardsCount", self.claimRewardsCount);
        visit("stepLostList", self.stepLostList);
        visit("winStreak", self.winStreak);
        visit("lastWinStreak", self.lastWinStreak);
        visit("rewardsClaimed", self.rewardsClaimed);
        visit("failed", self.failed);
        visit("avatarList", self.avatarList);
        visit("avatarFrameList", self.avatarFrameList);
        visit("avatarBadgeList", self.avatarBadgeList);
        visit("rewardToastShowed", self.rewardToastShowed);
        visit("showWelcomeAtFirst", self.showWelcomeAtFirst);
        visit("showFailed", self.showFailed);
    }
};

} // namespace merrowin
