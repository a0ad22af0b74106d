#pragma once

#include "engine/Facade.h"
#include "features/events/PassengerClubVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The passenger club (activity 18). It keeps its cycle record in the player record; its rules come with the
// event, and until then it stays locked.
class PassengerClubProxy : public ActivityBaseProxy<PassengerClubProxy, PassengerClubVo> {
public:
    static constexpr const char* NAME = "PassengerClubProxy";
    static constexpr int32_t ACTIVITY_ID = 18;

    PassengerClubProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    // The registered club, or null outside the game.
    static PassengerClubProxy* Instance() {
        engine::Facade* facade = engine::Facade::TryInstance();
        return facade ? facade->RetrieveProxy<PassengerClubProxy>(NAME) : nullptr;
    }

    // The colour the club asks for while its icon shows; -1 otherwise (always, until the event's
    // rules come).
    int32_t TargetSpecie = -1;

    PassengerClubVo* GetActivityVo() override { return &PlayerRecord().passengerClubVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }

    // The level flow reports here; the rules come with the event, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void Collect(int32_t count) { (void)count; }

    // The welcome of the current period is still to show; the event comes later, so it is not.
    bool NeedShowWelcome = false;
    void UpdateWelcomeFlag() { NeedShowWelcome = false; }
};

} // namespace merrowin
