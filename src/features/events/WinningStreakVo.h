#pragma once

#include <cstdint>

namespace merrowin {

// The winning streak record, saved inside the player record. Its other fields come with the feature.
struct WinningStreakVo {
    int32_t winningStreakNumber = 5;     // the current streak
    int32_t lastWinningStreakNumber = 5; // the streak before the last change
    bool firstUnlock = false;            // the bonus has just unlocked; its window is still to show

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("winningStreakNumber", self.winningStreakNumber);
        visit("lastWinningStreakNumber", self.lastWinningStreakNumber);
        visit("firstUnlock", self.firstUnlock);
    }
};

} // namespace merrowin
