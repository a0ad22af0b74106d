#pragma once

#include "features/races/TrophyRushActivityVo.h"
#include "features/races/RaceActivityProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

using TrophyRushState = RaceState;

// The player's side of the trophy rush: the state the icon, the pop-ups and the windows ask for, the
// sign-up at the first win of a round, the win streak held while a level is played (a quit or lost
// level ends it), and the settlement of a finished round.
class TrophyRushActivityProxy : public RaceActivityProxy<TrophyRushActivityProxy> {
public:
    static constexpr const char* NAME = "TrophyRushActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 6;
    static constexpr const char* EVENT_NAME = "trophy_rush";
    static constexpr const char* REWARD_POS = "prefab_trophy_rush_view";
    static constexpr int32_t MIN_HARD_LEVEL = 1;
    static constexpr int32_t MAX_HARD_LEVEL = 3;

    // Once, by the main scene, right after the server's Init.
    void Init();
    // Once a second, right after the server's Tick.
    void Tick();

    bool IsShowIcon() const { return IsRunning() || WaitingSignUp() || WaitingSettlement(); }
    bool IsSignedUp() const { return Vo().signup; }
    bool IsUnlock() const;
    int32_t GetVersion() const { return Vo().version; }
    int32_t WinStreak() const { return Vo().winStreak; }
    int32_t WinStreakRecord() const { return mWinStreakRecord; }
    // Leaving the level now ends a streak of a joined, running round.
    virtual bool NeedWarningWhenExitGame() const;
    bool HasCollected() const { return Vo().lastScore < Vo().score; }
    // Saves.
    void ResetLastProgress();
    bool IsHelpPop() const { return Vo().helpPop; }
    // Set once the help window has shown; saves.
    void SetHelpPop();
    // Seconds left in the round, never negative; 0 for a finished round once a newer one runs.
    int64_t GetRemainingSeconds() const;

    // Level start: the streak is held aside and cleared, so a level that is quit or lost ends it.
    // Virtual, so a test can watch the reports.
    virtual void Interrupt(bool save);
    // A main-level result; the first win of a round signs up.
    virtual void CompletedLevel(int32_t win, int32_t scale);
    // Gives a refunded level's streak back.
    void FetchWinStreak(int32_t cached);
    void SignUp();
    // Settles the finished round: difficulty, the reward through the shared reward window, analytics.
    void DoSettlement();
    std::vector<std::vector<int32_t>> GetRewardsById(int32_t id) const;

    int32_t mWinStreakRecord = 0; // the streak held while a main level is played

private:
    TrophyRushActivityVo& Vo() const;
    void FetchScore();
    void ResetWinStreak();
    static int32_t Group();

    TrophyRushActivityVo* mVo = nullptr; // borrowed from the player record
};

} // namespace merrowin
