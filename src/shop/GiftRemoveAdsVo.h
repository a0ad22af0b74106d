#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The remove-ads gift's round record, saved inside the player record.
struct GiftRemoveAdsVo : ActivityVo {
    bool hasPopupUp = false; // the once-in-a-lifetime pop-up has shown the gift

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("hasPopupUp", self.hasPopupUp);
    }
};

} // namespace merrowin
