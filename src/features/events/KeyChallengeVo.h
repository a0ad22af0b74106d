#pragma once

#include "features/events/TaskLadderVo.h"

#include <cstdint>

namespace merrowin {

// The key challenge round record, saved inside the player record.
struct KeyChallengeVo : TaskLadderVo {
    int32_t lastCollected = 0; // the count the home page's icon showed last
    bool welcomeShowed = false;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        TaskLadderVo::VisitFields(self, visit);
        visit("lastCollected", self.lastCollected);
        visit("welcomeShowed", self.welcomeShowed);
    }
};

} // namespace merrowin
