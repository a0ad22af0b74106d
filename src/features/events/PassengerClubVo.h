#pragma once

#include "features/events/KeyChallengeVo.h"

#include <cstdint>

namespace merrowin {

// The passenger club round record, saved inside the player record: the key challenge's fields and the
// round's target colour.
struct PassengerClubVo : KeyChallengeVo {
    int32_t specie = 0;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        KeyChallengeVo::VisitFields(self, visit);
        visit("specie", self.specie);
    }
};

} // namespace merrowin
