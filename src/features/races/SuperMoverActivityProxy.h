#pragma once

#include "features/races/SuperMoverActivityVo.h"
#include "features/races/RaceActivityProxy.h"

#include <cstdint>
#include <vector>

namespace merrowin {

using SuperMoverState = RaceState;

// The player's side of the super mover: the state the icon, the pop-ups and the level screens show, the
// sign-up with its start gift, points for every won main level, and the settlement that moves the
// robots' difficulty and pays first place through the reward window.
class SuperMoverActivityProxy : public RaceActivityProxy<SuperMoverActivityProxy> {
public:
    static constexpr const char* NAME = "SuperMoverActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 21;
    static constexpr const char* EVENT_NAME = "super_mover";
    static constexpr const char* SIGN_UP_POS = "prefab_super_mover_sign_up";
    static constexpr const char* REWARD_POS = "prefab_super_mover_view";
    static constexpr int32_t FIRST_HARD_LEVEL = 4;
    static constexpr int32_t MIN_HARD_LEVEL = 1;
    static constexpr int32_t MAX_HARD_LEVEL = 10;

    // Once, by the main scene, after the server's Init.
    void Init();
    // Once a second, after the server's Tick.
    void Tick();

    int32_t Score() const { return Vo().score; }
    int32_t WinScore() const { return mWinScore; }
    int32_t Version() const { return Vo().version; }
    int32_t HardLevel() const { return Vo().hardLevel; }
    void FetchScore();
    // Joins the current server round; saves.
    void SignUp();
    // The sign-up window's action: joins with robots of the record's difficulty and grants the start
    // gift.
    void GetHeart();
    // Every won main level: scale 2 while double rewards run, lights the level's passengers. Virtual,
    // so a test can watch the reports.
    virtual void CompletedLevel(int32_t win, int32_t scale, int32_t lightCollected);
    void DoSettlement();
    // The first-place reward; the id is not used.
    std::vector<std::vector<int32_t>> GetRewardsById(int32_t id = 0) const;
    int64_t GetRemainingSeconds() const;
    // The player's place in the server's field; with no entry there, the place behind the whole field.
    int32_t GetRanking() const;

    bool IsShowIcon() const;
    bool IsSignedUp() const { return Vo().signup; }
    virtual bool NeedWarningWhenExitGame() const { return Vo().signup && IsRunning(); }
    bool HasCollected() const { return Vo().lastScore < Vo().score; }
    bool IsUnlock() const;
    // After the home icon's animation; saves.
    void ResetLastProgress();

private:
    SuperMoverActivityVo& Vo() const;

    SuperMoverActivityVo* mVo = nullptr; // borrowed from the player record
    int32_t mWinScore = 0; // passengers of the last counted win, unscaled
};

} // namespace merrowin
