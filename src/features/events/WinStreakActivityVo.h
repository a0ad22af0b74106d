#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>

namespace merrowin {

// The win streak cycle record, saved inside the player record. Its other fields come with the feature.
struct WinStreakActivityVo : ActivityVo {
    int32_t nextLevelValue = 2; // seeds the activity group's difficulty on the first start

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("nextLevelValue", self.nextLevelValue);
    }
};

} // namespace merrowin
