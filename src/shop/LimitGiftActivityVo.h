#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The limited gift's round record, saved inside the player record.
struct LimitGiftActivityVo : ActivityVo {
    bool isPayNew = false;   // the player had never paid when the round started
    int32_t level = 0;       // purchases so far, 0 to 2
    bool isFinished = false; // bought: no round starts again

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("isPayNew", self.isPayNew);
        visit("level", self.level);
        visit("isFinished", self.isFinished);
    }
};

} // namespace merrowin
