#pragma once

#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// The player's side of the super mover. Its rules come with the race.
class SuperMoverActivityProxy : public GameProxy<SuperMoverActivityProxy> {
public:
    static constexpr const char* NAME = "SuperMoverActivityProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }

    // The level flow reports here; the race comes later, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void CompletedLevel(int32_t win, int32_t scale, int32_t lights) {
        (void)win, (void)scale, (void)lights;
    }

    // The event's state for the pop-up queue; the event comes later, so it waits for nothing.
    bool WaitingSignUp() const { return false; }
    bool IsRunning() const { return false; }
    bool WaitingSettlement() const { return false; }
    bool IsSignedUp() const { return false; }
};

} // namespace merrowin
