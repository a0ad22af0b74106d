#pragma once

#include <cstdint>

namespace merrowin {

// The lucky wheel's counters, saved inside the player record.
struct LuckySpinVo {
    bool showUnlockBubble = false;   // the wheel icon's unlock bubble was shown
    int32_t usedNormalSpinCount = 0; // ticket spins ever made; sets the price schedule
    int64_t lastOpenWheelTime = 0;   // unix seconds of the last daily reset; 0 never
    int32_t usedRvSpinCount = 0;     // video spins since that reset
    int32_t usedSuperSpinCount = 0;  // super spins since that reset
    int32_t pendingSuperSpins = 0;   // super spins bought and not yet spun and granted

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("showUnlockBubble", self.showUnlockBubble);
        visit("usedNormalSpinCount", self.usedNormalSpinCount);
        visit("lastOpenWheelTime", self.lastOpenWheelTime);
        visit("usedRvSpinCount", self.usedRvSpinCount);
        visit("usedSuperSpinCount", self.usedSuperSpinCount);
        visit("pendingSuperSpins", self.pendingSuperSpins);
    }
};

} // namespace merrowin
