#pragma once

#include "features/events/WinStreakActivityVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace merrowin {

// The win-streak event (activity 3): straight won main levels climb a ladder of stages, each paying a box
// once its target streak is reached. A round plays the ladder of its difficulty (1 to 3); the stages
// reached set the next round's difficulty for the whole activity group.
class WinStreakProxy : public ActivityBaseProxy<WinStreakProxy, WinStreakActivityVo> {
public:
    static constexpr const char* NAME = "WinStreakProxy";
    static constexpr const char* EVENT_NAME = "win_streak";
    static constexpr int32_t ACTIVITY_ID = 3;
    static constexpr int32_t MinLevel = 1;
    static constexpr int32_t MaxLevel = 3;

    WinStreakProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) { mCompletedTaskIds.reserve(20); }

    void Init() override;
    WinStreakActivityVo* GetActivityVo() override { return &PlayerRecord().winStreakVo; }
    bool IsUnlock() override;
    bool IsShowIcon() override;
    void UpdateActivityVo() override;
    bool IsCompleted() override;
    bool IsNeedCloseWhenComplete() override;

    int32_t CurWinStreakCount() const;
    // The largest stage target; 0 for a ladder without stages.
    int32_t MaxWinStreak() const;
    int32_t WinStreakUpLimit() const { return MaxWinStreak(); }
    int32_t MinTaskId() const;
    int32_t MaxTaskId() const;
    int32_t GetLastWinStreak() const;
    // The window has shown the change: not saved.
    void ResetLastWinStreak();
    void UpdateUICache(int32_t winStreak) { mWinStreakInUI = winStreak; }
    void FetchCurrentCachedWinStreak();
    int32_t CurrentCachedWinStreak() const { return mCurrentCachedWinStreak; }
    int32_t WinStreakInUI() const { return mWinStreakInUI; }

    // A main level starts: the streak is set aside, so quitting or losing the level breaks it.
    // Virtual, so a test can watch the level flow's reports.
    virtual void Interrupt(bool save);
    // A main level was won: the carried streak plus `streak`, capped at the top target.
    virtual void UpdateWinStreak(int32_t streak);
    // The recovery of an interrupted level gives its streak back.
    void FetchWinStreak(int32_t cached);

    int32_t GetTaskTarget(int32_t taskId) const;
    bool IsTaskCompleted(int32_t taskId) const;
    bool IsTaskClaimedById(int32_t taskId) const;
    // Records the claim and saves; the caller pays.
    void ClaimRewardById(int32_t taskId);
    std::vector<std::vector<int32_t>> GetRewardsById(int32_t taskId) const;
    bool HasRewardsToClaim() const;
    int32_t GetTaskIdByWinStreak(int32_t winStreak) const;
    int32_t GetTaskNeed(int32_t taskId) const;
    int32_t GetTaskProgress(int32_t winStreak) const;
    // Leaving the level in play would lose a streak.
    virtual bool NeedWarningWhenExitGame() const;

    int32_t mCurrentCachedWinStreak = 0; // the streak carried into the level in play

private:
    const WinStreakActivityVo* Record() const;
    int32_t GroupId() const;
    void UpdateNextLevelValue(int32_t nextLevel);
    void FetchTableChanged();
    void FetchCompletedTasks();
    static void Save();

    std::unordered_set<int32_t> mCompletedTaskIds; // completions already reported in this run
    int32_t mWinStreakInUI = 0;                    // what the window showed last
};

} // namespace merrowin
