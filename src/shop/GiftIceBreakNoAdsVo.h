#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The starter no-ads gift's round record, saved inside the player record.
struct GiftIceBreakNoAdsVo : ActivityVo {
    bool isFinished = false; // bought during a round: it never opens again
    bool buyLimit = false;   // bought: the home page tells the player when its no-ads time is over

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("isFinished", self.isFinished);
        visit("buyLimit", self.buyLimit);
    }
};

} // namespace merrowin
