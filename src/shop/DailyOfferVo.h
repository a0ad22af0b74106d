#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <map>

namespace merrowin {

// The daily offer's round record, saved inside the player record.
struct DailyOfferVo : ActivityVo {
    std::map<int32_t, bool> dealState; // shop id -> bought; empty until a round starts

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("dealState", self.dealState);
    }
};

} // namespace merrowin
