#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The flower craze cycle record, saved inside the player record.
struct FlowerCrazeVo : ActivityVo {
    int32_t scores = 0;                  // tasks completed in this round
    std::vector<int32_t> stageClaimList; // tasks whose stage box has been paid, in claim order
    int32_t currentTaskId = 1;           // the task that can be taken now; -1 after the last
    int32_t lastCompletedTaskId = 0;     // 0 before the first
    // The purchase under way: the task it buys and its shop id, recorded when it starts so that its
    // result settles that task even when the chain has moved on (-1 and 0 when none is under way).
    int32_t purchaseTaskId = -1;
    int32_t purchaseShopId = 0;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("scores", self.scores);
        visit("stageClaimList", self.stageClaimList);
        visit("currentTaskId", self.currentTaskId);
        visit("lastCompletedTaskId", self.lastCompletedTaskId);
        visit("purchaseTaskId", self.purchaseTaskId);
        visit("purchaseShopId", self.purchaseShopId);
    }
};

} // namespace merrowin
