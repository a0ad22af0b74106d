#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

// The decoration record, saved inside the player record. A new player starts with 4 stars to spend.
struct DecorateVo : ActivityVo {
    int32_t groupId = -100; // A/B group: -100 not asked yet, -1 not in the test, 1 takes part
    bool showEndPopup = false;
    std::vector<int32_t> guideStepCompleted;
    std::map<int32_t, std::vector<int32_t>> sceneBuildingDoneList; // scene -> buildings in restoring order
    std::vector<int32_t> rewardListClaimed;                         // in paying order
    int32_t collectedStar = 4;
    int32_t lastCollectedStar = 4; // the total the home icon showed last
    int32_t consumedStar = 0;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("groupId", self.groupId);
        visit("showEndPopup", self.showEndPopup);
        visit("guideStepCompleted", self.guideStepCompleted);
        visit("sceneBuildingDoneList", self.sceneBuildingDoneList);
        visit("rewardListClaimed", self.rewardListClaimed);
        visit("collectedStar", self.collectedStar);
        visit("lastCollectedStar", self.lastCollectedStar);
        visit("consumedStar", self.consumedStar);
    }
};

} // namespace merrowin
