#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The endless sale's round record, saved inside the player record. The chain step outlives rounds.
struct EndlessSaleVo : ActivityVo {
    int32_t curTaskId = 1; // the current step (an endless-sale table id)

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("curTaskId", self.curTaskId);
    }
};

} // namespace merrowin
