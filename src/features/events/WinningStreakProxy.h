#pragma once

#include "features/events/WinningStreakVo.h"
#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The winning-streak bonus: consecutive main-level wins, capped at the second threshold, earn a free
// shuffle (from the first threshold) and a free extra slot (from the second) at every level start; a
// lost or abandoned main level drops the streak to 0, which a video or a purchase can restore.
class WinningStreakProxy : public GameProxy<WinningStreakProxy> {
public:
    static constexpr const char* NAME = "WinningStreakProxy";
    static constexpr const char* GRANT_POS = "winning_streak_proxy";

    // Once, by the main scene: reads the thresholds and resolves a level the last run left open.
    void Init();
    // Once a second; the streak has no schedule.
    void Tick() {}

    bool IsUnlock() const { return UnlockHelper::IsWinningStreakUnlock(); }
    // The record inside the player record; throws before "init.proxies".
    WinningStreakVo& GetActivityVo() const;
    // Leaving the level in play would break a streak.
    virtual bool NeedWarningWhenExitGame() const;
    // Sets the streak and its last value and saves (an interrupted level given back).
    void ProcessRecover(int32_t streak);

    int32_t WinningStreakStep1 = 5;
    int32_t WinningStreakStep2 = 10;

    // The free-once Shuffle / Expansion was spent in this level.
    bool WinningStreakUseItem1 = false;
    bool WinningStreakUseItem2 = false;

    // The current streak of main-level wins; 0 before the player record is registered.
    int32_t WinningStreakNumber() const;
    // Where a win stops: the first threshold until it is reached, then the second.
    int32_t WinningStreakUpLimit() const;

    // The level flow reports here; virtual, so a test can watch the reports.
    virtual void StartMainLevel();
    virtual void LevelLose();
    // After a won main level; the caller has already raised the current level.
    virtual void CompletedLevel();

    // The last win crossed the first threshold (the home page plays its unlock effect).
    bool NeedAnimation() const;
    // The home page has shown the change; not saved.
    void RestLast();
    // The lost streak was bought back (shop id 25) or earned by a video.
    void RestoreSuccess();

    bool FirstEffect = false; // the first-unlock effect is due on the level screen

    // The parsed LevelWin of the global configuration; empty until Init.
    std::vector<std::vector<int32_t>> mWinningStreakLevelItem;

private:
    // A lost, abandoned or interrupted level: the streak drops to 0 and the lost one is on offer.
    void BreakStreak();
    // The free boosters of a level expire with it.
    static void ClearFreeBoosters();
    static void Save();
};

} // namespace merrowin
