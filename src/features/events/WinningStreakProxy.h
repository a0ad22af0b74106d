#pragma once

#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"

#include <cstdint>

namespace merrowin {

// The winning-streak bonus: free boosters after wins in a row. Its rules come with the event.
class WinningStreakProxy : public GameProxy<WinningStreakProxy> {
public:
    static constexpr const char* NAME = "WinningStreakProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}

    bool IsUnlock() const { return UnlockHelper::IsWinningStreakUnlock(); }
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }
    // Sets the streak and its last value and saves (an interrupted level given back).
    void ProcessRecover(int32_t streak);

    int32_t WinningStreakStep1 = 5;
    int32_t WinningStreakStep2 = 10;

    // The free-once Shuffle / Expansion was spent in this level.
    bool WinningStreakUseItem1 = false;
    bool WinningStreakUseItem2 = false;

    // The current streak of main-level wins.
    int32_t WinningStreakNumber() const;

    // The level flow reports here; the rules come with the event, so nothing changes yet but the
    // per-level use flags. Virtual, so a test can watch the reports.
    virtual void StartMainLevel() {
        WinningStreakUseItem1 = false;
        WinningStreakUseItem2 = false;
    }
    virtual void LevelLose() {}
    virtual void CompletedLevel() {}
    // The streak was bought back (shop id 25); the streak comes with the event.
    void RestoreSuccess() {}

    bool FirstEffect = false; // the first-unlock effect is due on the level screen
};

} // namespace merrowin
