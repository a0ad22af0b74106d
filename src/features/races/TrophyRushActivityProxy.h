#pragma once

#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// The player's side of the trophy rush. Its rules come with the race; until then the player is never signed
// up.
class TrophyRushActivityProxy : public GameProxy<TrophyRushActivityProxy> {
public:
    static constexpr const char* NAME = "TrophyRushActivityProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }

    // The player's round is open and signed up.
    bool IsRunning() const { return false; }
    // The version of the current round.
    int32_t GetVersion() const { return 0; }
    // Gives an interrupted level's streak back; nothing to restore while the player is never signed up.
    void FetchWinStreak(int32_t cached) { (void)cached; }

    // The level flow reports here; nothing changes while the player is never signed up.
    // Virtual, so a test can watch the reports.
    virtual void Interrupt(bool save) { (void)save; }
    virtual void CompletedLevel(int32_t win, int32_t scale) { (void)win, (void)scale; }

    int32_t mWinStreakRecord = 0; // the streak an interrupted level put aside

    bool WaitingSignUp() const { return false; }
    bool WaitingSettlement() const { return false; }
};

} // namespace merrowin
