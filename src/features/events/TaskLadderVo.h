#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

// The round record of a task ladder: the tasks of one difficulty level, the count climbing them and the
// tasks paid. Saved inside the player record.
struct TaskLadderVo : ActivityVo {
    int32_t curLevel = 2;       // difficulty of the running round (1 to 3): picks the ladder
    int32_t nextLevelValue = 2; // seeds the activity group's difficulty on the first start; never written
    int32_t collected = 0;      // never above the ladder's top
    int32_t maxTaskId = 0;      // top task of the round's ladder
    std::vector<int32_t> claimedIds;       // in claim order
    std::map<int32_t, int32_t> taskTarget; // task id -> cumulative count that reaches it

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("curLevel", self.curLevel);
        visit("nextLevelValue", self.nextLevelValue);
        visit("collected", self.collected);
        visit("maxTaskId", self.maxTaskId);
        visit("claimedIds", self.claimedIds);
        visit("taskTarget", self.taskTarget);
    }
};

} // namespace merrowin
