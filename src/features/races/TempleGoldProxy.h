#pragma once

#include "features/races/TempleGoldVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The temple-gold race (activity 12). It keeps its cycle record in the player record; its rules come with the
// race, and until then it stays locked.
class TempleGoldProxy : public ActivityBaseProxy<TempleGoldProxy, TempleGoldVo> {
public:
    static constexpr const char* NAME = "TempleGold";
    static constexpr int32_t ACTIVITY_ID = 12;

    TempleGoldProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    TempleGoldVo* GetActivityVo() override { return &PlayerRecord().templeGoldVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }

    // The level flow reports here; the rules come with the race, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void Interrupt(bool save) { (void)save; }
    virtual void OnHomeOpen() {}
    virtual void LevelLose() {}
    virtual void UpdateWinStreak(int32_t count) { (void)count; }
    // The streak put aside when the level started.
    int32_t LastWinStreak() const { return 0; }
    // The players still in after `winStreak` wins, and the field they started as.
    int32_t GetRemainingPlayerCount(int32_t winStreak) const { (void)winStreak; return 0; }
    int32_t TotalPlayerCount() const { return 0; }

    // The pop-up queue's questions; the event comes later, so nothing is due.
    bool IsNeedPopupWelcomeAtFirst() const { return false; }
    void UpdateWelcomeFlag() {}
    bool IsSignUp() const { return false; }
    bool HasCollected() const { return false; }
    bool IsRewardClaimed() const { return true; }
    bool IsFailed = false;
    bool NeedShowFailed = false;
    void UpdateShowFailed() { NeedShowFailed = false; }
};

} // namespace merrowin
