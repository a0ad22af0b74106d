#pragma once

#include "features/races/LevelRaceActivityVo.h"
#include "features/races/RaceActivityProxy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

using LevelRaceState = RaceState;

// The player's side of the level race: the state the icon, the pop-ups, the lose screen and the race
// windows show, sign-up through the simulated server, one step per won main level, and the settlement
// of a finished race (the rewards of places 1-3 are paid by the well-done window).
class LevelRaceActivityProxy : public RaceActivityProxy<LevelRaceActivityProxy> {
public:
    static constexpr const char* NAME = "LevelRaceActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 16;
    static constexpr const char* EVENT_NAME = "level_race";

    // Once, by the main scene, right after the server's Init.
    void Init();
    // Once a second, right after the server's Tick.
    void Tick();

    bool IsShowIcon() const;
    bool IsSignUp() const { return Vo().signup; }
    bool IsRewardsClaimed() const { return Vo().rewardsClaimed; }
    bool NeedWarningWhenExitGame() const { return Vo().signup && IsRunning(); }
    bool ShowRedPoint() const { return IsUnlock() && !Vo().signup; }
    bool IsUnlock() const;
    int32_t GetVersion() const { return Vo().version; }
    int32_t GetProgress() const { return Vo().progress; }
    int32_t GetMaxProgress() const { return Vo().maxProgress; }
    int32_t GetStageIndex() const;
    bool HasCollected() const { return Vo().lasProgress < Vo().progress; }
    // After the home icon's progress animation; does not save.
    void ResetLastProgress() { Vo().lasProgress = Vo().progress; }
    bool IsHelpPop() const { return Vo().helpPop; }
    // Set once the race window has shown the help; saves.
    void SetHelpPop();

    void SignUp(const std::string& userId, const std::string& userName, int32_t avatarId, int32_t curLevel,
                int32_t avatarFrameId, int32_t avatarBadgeId);
    void AutoSignUp();
    bool IsAutoSignUp() const { return Vo().autoSignUp; }
    bool IsAutoSignUpPop() const { return Vo().autoSignUpPop; }
    void SetAutoSignUpPopFlag();
    // One won main level; counted only while Running. Does not save.
    void CompletedLevel();
    // Ends the joined race for the player and logs it; grants nothing.
    void DoSettlement();

    // The place of the player's car in the field of the record's version; with no car there, the place
    // behind the whole field.
    int32_t GetRanking() const;
    bool HasPlayerEntry() const;
    bool IsInRewardRanking() const;
    // The rewards of a stage for a place of the top three; none when its list is bad.
    std::vector<std::vector<int32_t>> GetRewardsById(int32_t id, int32_t rankIndex) const;
    // The same, nullopt (logged) when the list is bad, for paths that record before paying.
    std::optional<std::vector<std::vector<int32_t>>> TryGetRewardsById(int32_t id, int32_t rankIndex) const;
    int64_t GetRemainingSeconds() const;

private:
    LevelRaceActivityVo& Vo() const;

    LevelRaceActivityVo* mVo = nullptr; // borrowed from the player record
};

} // namespace merrowin
