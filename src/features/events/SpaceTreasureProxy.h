#pragma once

#include "features/events/SpaceTreasureVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The space-treasure event (activity 20). It keeps its cycle record in the player record; its rules come with
// the event, and until then it stays locked.
class SpaceTreasureProxy : public ActivityBaseProxy<SpaceTreasureProxy, SpaceTreasureVo> {
public:
    static constexpr const char* NAME = "SpaceTreasureProxy";
    static constexpr int32_t ACTIVITY_ID = 20;

    SpaceTreasureProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    SpaceTreasureVo* GetActivityVo() override { return &PlayerRecord().spaceTreasureVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }

    // The wins carried into the current platform; the event's own count comes with the event.
    int32_t GetLastWinStreak() const { return 0; }

    // The level flow reports here; the rules come with the event, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void Interrupt(bool save) { (void)save; }
    virtual void ResetWinStreak() {}
    virtual void UpdateWinStreak(int32_t count) { (void)count; }
    virtual void Collect(int32_t scale) { (void)scale; }

    // The pop-up queue's questions: the platform reached and reachable, the cached streak (-1 broken).
    int32_t GetLevelId() const { return 1; }
    int32_t GetAchieveLevel() const { return 1; }
    int32_t GetCurrentCachedWinStreak() const { return 0; }
};

} // namespace merrowin
