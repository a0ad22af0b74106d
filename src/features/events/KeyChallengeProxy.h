#pragma once

#include "features/events/KeyChallengeVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The key challenge (activity 11). It keeps its cycle record in the player record; its rules come with the
// event, and until then it stays locked.
class KeyChallengeProxy : public ActivityBaseProxy<KeyChallengeProxy, KeyChallengeVo> {
public:
    static constexpr const char* NAME = "KeyChallengeProxy";
    static constexpr int32_t ACTIVITY_ID = 11;

    KeyChallengeProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    KeyChallengeVo* GetActivityVo() override { return &PlayerRecord().keyChallengeVo; }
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
