#pragma once

#include "features/races/BalloonRaceActivityVo.h"
#include "features/races/RaceActivityProxy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

using BalloonRaceState = RaceState;

// The player's side of the balloon race: the race state the icon, the pop-ups and the windows ask for,
// sign-up through the simulated server, one level per main-level win, and the settlement of a season.
class BalloonRaceActivityProxy : public RaceActivityProxy<BalloonRaceActivityProxy> {
public:
    static constexpr const char* NAME = "BalloonRaceActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 5;
    static constexpr const char* EVENT_NAME = "balloon_race";

    // Once, by the main scene, right after the server's Init.
    void Init();
    // Once a second, right after the server's Tick.
    void Tick();

    // The server ended the round early; the next Tick recomputes the state.
    void Finish() { mState = BalloonRaceState::Closed; }
    bool IsUnlock() const;
    bool IsShowIcon() const;
    bool ShowRedPoint() const;
    bool NeedWarningWhenExitGame() const;
    bool IsSignUp() const { return Vo().signup; }
    int32_t GetSeasonVersion() const { return Vo().seasonVersion; }
    bool IsAutoSignUp() const { return Vo().autoSignUp; }
    bool IsAutoSignUpPop() const { return Vo().autoSignUpPop; }
    bool IsHelpPop() const { return Vo().helpPop; }
    // Set by the race window once it has shown the help; saves.
    void SetHelpPop();

    void SignUp(const std::string& userId, const std::string& userName, int32_t avatarId, int32_t curLevel,
                int32_t avatarFrameId, int32_t avatarBadgeId);
    void AutoSignUp();
    // One main-level win; counted only while Running.
    void CompletedLevel();
    bool HasCollected() const { return Vo().lasProgress < Vo().progress; }
    void ResetLastProgress() { Vo().lasProgress = Vo().progress; }
    int32_t GetProgress() const { return Vo().progress; }
    // The player's place in the season signed up for; -1 when absent.
    int32_t GetRanking() const;
    bool IsFirstRanking() const { return GetRanking() == 1; }
    int32_t GetStageIndex() const;
    int64_t GetRemainingSeconds() const;
    // The rewards of a stage for the reward group fixed at sign-up; none when its list is bad.
    std::vector<std::vector<int32_t>> GetRewardsById(int32_t id) const;
    // The same, nullopt (logged) when the stage's list is bad, for paths that record before paying.
    std::optional<std::vector<std::vector<int32_t>>> TryGetRewardsById(int32_t id) const;
    void DoSettlement();
    void SetAutoSignUpPopFlag();
    void ClaimRewards() {}

    // From the race window's continue button until the settlement's reward window has closed: the
    // pop-up queue holds still meanwhile.
    bool IsRwarding = false;

private:
    BalloonRaceActivityVo& Vo() const;

    BalloonRaceActivityVo* mVo = nullptr; // borrowed from the player record
};

} // namespace merrowin
