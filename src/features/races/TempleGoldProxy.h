#pragma once

#include "features/races/TempleGoldVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

// The round's settings from the global configuration, checked: a round is drawn only from a whole set.
struct TempleGoldConfig {
    int32_t totalReward = 0;
    int32_t totalPlayerMin = 0, totalPlayerMax = 0;
    std::vector<int32_t> winList;                    // finishers, one entry per round in turn
    std::vector<std::pair<int32_t, int32_t>> lose14; // [pct, dev] of steps 1 to 4
    int32_t lose7Min = 0, lose7Max = 0;

    // The configuration in force; empty when a column is missing or malformed, the reason in `error`
    // (logged when `error` is null).
    static std::optional<TempleGoldConfig> Load(std::string* error = nullptr);
};

// The field of one round: its size, the finishers and the players lost at each step.
struct TempleGoldField {
    int32_t totalCount = 0;
    int32_t claimRewardsCount = 0;
    std::vector<int32_t> stepLostList;
};

// Temple gold (activity 12): win eight main levels in a row while the field thins out at every won
// step; everyone left after the eighth shares the coin pot. The field is drawn once per round; a main
// level started and not won ends the run.
class TempleGoldProxy : public ActivityBaseProxy<TempleGoldProxy, TempleGoldVo> {
public:
    static constexpr const char* NAME = "TempleGold";
    static constexpr int32_t ACTIVITY_ID = 12;
    static constexpr const char* EVENT_NAME = "temple_rush";
    static constexpr int32_t MAX_WIN_STREAK = 8;

    TempleGoldProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    TempleGoldVo* GetActivityVo() override { return &PlayerRecord().templeGoldVo; }
    bool IsUnlock() override;
    // A new round: the base round start, a fresh run, the field and the finishers' looks; saved.
    void UpdateActivityVo() override;
    bool IsCompleted() override;
    bool IsNeedCloseWhenComplete() override;
    // Running, or completed with the reward still to claim.
    bool IsShowIcon() override;
    bool ShowRedPoint() override;
    // A round is drawn only from a whole configuration.
    bool CheckCondition() override;
    void Save();

    // The field draw, from the engine's random source in its fixed order.
    static TempleGoldField GetRemovedPlayerCountList(const TempleGoldConfig& config, int32_t loopCount);

    // ---- level events; virtual, so a test can watch the reports ----
    // A main level started from home: a failed run leaves the round.
    virtual void OnHomeOpen();
    // Every main level start: the level counts as lost until it is won.
    virtual void Interrupt(bool save);
    virtual void UpdateWinStreak(int32_t count);
    virtual void LevelLose();
    void FetchWinStreak(int32_t cached);

    // A main level counting for the streak is in play and the round runs: leaving it ends the run.
    virtual bool NeedWarningWhenExitGame() const;

    // ---- player actions and windows ----
    void SignUp();
    bool IsSignUp() const;
    // [[1, pot / finishers]].
    std::vector<std::vector<int32_t>> GetRewards() const;
    // The pot / finishers, the remainder dropped.
    int32_t RewardShare() const;
    // The coin pot of the configuration.
    static int32_t TotalReward();
    // Marks the reward claimed (the victory window grants it), saves and logs.
    void ClaimRewards();
    bool IsRewardClaimed() const;
    bool HasCollected() const;
    bool IsHaveIconAnimation() const;
    void ResetLastWinStreak();
    bool IsFailed() const;
    bool NeedShowFailed() const;
    int32_t LastWinStreak() const;
    int32_t CurWinStreak() const;
    int32_t TotalPlayerCount() const;
    int32_t ClaimRewardsPlayerCount() const;
    bool RewardToastShowed() const;
    void UpdateRewardToastShowed();
    // The players still in after `winStreak` wins.
    int32_t GetRemainingPlayerCount(int32_t winStreak) const;
    int32_t GetRemainingPlayerCountNow() const;
    // The players lost on the win that reaches `winStreak`; 0 for 0.
    int32_t GetLostCountAtStep(int32_t winStreak) const;
    // Looks of the other player at `index`; an index past the list draws a new entry and saves.
    int32_t GetAvatarId(int32_t index);
    int32_t GetAvatarFrameId(int32_t index);
    int32_t GetAvatarBadgeId(int32_t index);

    // ---- the pop-up queue's questions ----
    bool IsNeedPopupWelcomeAtFirst() const;
    void UpdateWelcomeFlag();
    void UpdateShowFailed();

    bool IsPlaying() const { return mPlaying; }

private:
    // The record: bound by Init, else straight from the player record.
    TempleGoldVo& Record() const;
    void SendCompleted();

    bool mPlaying = false; // not saved: after a restart no level is in play
    std::string mConfigError;
};

} // namespace merrowin
