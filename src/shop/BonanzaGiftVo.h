#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The bonanza gift's round record, saved inside the player record.
struct BonanzaGiftVo : ActivityVo {
    int32_t owedFreeShopId = 0; // a bought row whose free part is not paid out yet; 0: none

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("owedFreeShopId", self.owedFreeShopId);
    }
};

} // namespace merrowin
