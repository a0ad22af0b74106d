#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The pick-one offer's round record, saved inside the player record.
struct PickOneActivityVo : ActivityVo {
    bool isPayNew = false; // the player had never paid when the round started

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("isPayNew", self.isPayNew);
    }
};

} // namespace merrowin
