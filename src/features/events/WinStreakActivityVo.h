#pragma once

#include "shell/ActivityVo.h"

namespace merrowin {

// The win streak cycle record, saved inside the player record. Its own fields come with the feature.
struct WinStreakActivityVo : ActivityVo {
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
    }
};

} // namespace merrowin
