#pragma once

#include "features/events/JungleAdventureVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The jungle-adventure event (activity 23). It keeps its cycle record in the player record; its rules come
// with the event, and until then it stays locked.
class JungleAdventureProxy : public ActivityBaseProxy<JungleAdventureProxy, JungleAdventureVo> {
public:
    static constexpr const char* NAME = "JungleAdventureProxy";
    static constexpr int32_t ACTIVITY_ID = 23;

    JungleAdventureProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    JungleAdventureVo* GetActivityVo() override { return &PlayerRecord().jungleAdventureVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }

    // The level flow reports here; the rules come with the event, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void StartMainLevel() {}
    virtual void LevelLose() {}
    virtual void CompletedLevel() {}

    // The pop-up queue's questions; the event comes later, so nothing is due.
    bool IsSignUp() const { return false; }
    bool NeedAnimation() const { return false; }
};

} // namespace merrowin
