#pragma once

#include "shell/ActivityVo.h"

namespace merrowin {

// The starter no-ads gift cycle record, saved inside the player record. Its other fields come with the
// feature.
struct GiftIceBreakNoAdsVo : ActivityVo {
    bool buyLimit = false; // bought: the home page tells the player when its no-ads time is over

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("buyLimit", self.buyLimit);
    }
};

} // namespace merrowin
