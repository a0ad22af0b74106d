#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The one-plus-one offer's round record, saved inside the player record.
struct OnePlusOneActivityVo : ActivityVo {
    bool isPayNew = false;      // the player had never paid when the round started
    int32_t level = 0;          // the price step: 0 to 2, one up per purchase
    int32_t owedFreeShopId = 0; // a bought row whose free part is not paid out yet; 0: none

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("isPayNew", self.isPayNew);
        visit("level", self.level);
        visit("owedFreeShopId", self.owedFreeShopId);
    }
};

} // namespace merrowin
