#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The festival sale's round record, saved inside the player record.
struct FestivalSaleActivityVo : ActivityVo {
    int32_t festivalSaleID = 0; // the festival row of the current round; 0 before the first

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("festivalSaleID", self.festivalSaleID);
    }
};

} // namespace merrowin
