#pragma once

#include <cstdint>

namespace merrowin {

// The winning streak record, saved inside the player record.
struct WinningStreakVo {
    int32_t winningStreakNumber = 5;     // the current streak
    bool firstUnlock = true;             // the announcement window is still to show
    bool startMainLevel = false;         // a main level was started and has not ended yet
    int32_t lastWinningStreakNumber = 5; // the streak before the last change; after a loss, the lost one
    bool firstRestore = true;            // no restore has happened yet
    // The streak a restore offers: the one lost last, kept from the loss so that a restore paid for
    // after later levels still gives back what was on offer. 0 when nothing is on offer.
    int32_t restoreStreakNumber = 0;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("winningStreakNumber", self.winningStreakNumber);
        visit("firstUnlock", self.firstUnlock);
        visit("startMainLevel", self.startMainLevel);
        visit("lastWinningStreakNumber", self.lastWinningStreakNumber);
        visit("firstRestore", self.firstRestore);
        visit("restoreStreakNumber", self.restoreStreakNumber);
    }
};

} // namespace merrowin
