#pragma once

#include "features/events/TaskLadderVo.h"

namespace merrowin {

// The rise-up round record, saved inside the player record; `collected` counts won levels.
struct RiseUpVo : TaskLadderVo {
    bool showFirstPopup = false; // the round's first pop-up of the rise-up window was shown

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        TaskLadderVo::VisitFields(self, visit);
        visit("showFirstPopup", self.showFirstPopup);
    }
};

} // namespace merrowin
