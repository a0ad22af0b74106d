#pragma once

#include "features/events/WinStreakActivityVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The win-streak event (activity 3). It keeps its cycle record in the player record; its rules come with the
// event, and until then it stays locked.
class WinStreakProxy : public ActivityBaseProxy<WinStreakProxy, WinStreakActivityVo> {
public:
    static constexpr const char* NAME = "WinStreakProxy";
    static constexpr int32_t ACTIVITY_ID = 3;

    WinStreakProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    WinStreakActivityVo* GetActivityVo() override { return &PlayerRecord().winStreakVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
    // Leaving a level now would cost progress in this event; never, until the event's rules come.
    virtual bool NeedWarningWhenExitGame() const { return false; }

    // Gives an interrupted level's streak back. The streak itself comes with the event, so there is
    // nothing to restore yet.
    void FetchWinStreak(int32_t cached) { (void)cached; }

    // The level flow reports here; the rules come with the event, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void Interrupt(bool save) { (void)save; }
    virtual void UpdateWinStreak(int32_t count) { (void)count; }

    int32_t mCurrentCachedWinStreak = 0; // the streak an interrupted level put aside

    // The pop-up queue's questions; the event comes later, so nothing is due.
    bool HasRewardsToClaim() const { return false; }
    int32_t CurWinStreakCount() const { return 0; }
    int32_t GetLastWinStreak() const { return 0; }
};

} // namespace merrowin
