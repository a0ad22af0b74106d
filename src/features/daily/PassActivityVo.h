#pragma once

#include "shell/ActivityVo.h"

namespace merrowin {

// The season pass cycle record, saved inside the player record. Its other fields come with the feature.
struct PassActivityVo : ActivityVo {
    bool goldPassUnlocked = false; // the gold track was bought

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("goldPassUnlocked", self.goldPassUnlocked);
    }
};

} // namespace merrowin
