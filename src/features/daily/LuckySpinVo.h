#pragma once

#include <cstdint>

namespace merrowin {

// The lucky wheel's record, saved inside the player record. Its other fields come with the wheel.
struct LuckySpinVo {
    int64_t lastOpenWheelTime = 0; // unix seconds

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("lastOpenWheelTime", self.lastOpenWheelTime);
    }
};

} // namespace merrowin
