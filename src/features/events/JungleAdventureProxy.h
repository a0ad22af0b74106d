#pragma once

#include "features/events/JungleAdventureVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <array>
#include <cstdint>

namespace merrowin {

// The jungle-adventure event (activity 23): three stages, each won by a run of main-level wins after
// signing up (5, 7, then 10). A lost or abandoned level drops the attempt back to the start of its
// stage; a completed stage pays its coins and opens the next; the third finishes the round.
class JungleAdventureProxy : public ActivityBaseProxy<JungleAdventureProxy, JungleAdventureVo> {
public:
    static constexpr const char* NAME = "JungleAdventureProxy";
    static constexpr int32_t ACTIVITY_ID = 23;
    static constexpr const char* LOG_POS = "Three-stage adventure";
    static constexpr const char* REWARD_POS = "prefab_jungle_adventure_view";
    static constexpr std::array<int32_t, 3> STAGE_TARGETS{5, 7, 10};

    JungleAdventureProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    JungleAdventureVo* GetActivityVo() override { return &PlayerRecord().jungleAdventureVo; }
    bool IsUnlock() override;
    bool IsShowIcon() override { return IsRunning(); }
    bool ShowRedPoint() override { return !IsSignUp(); }
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }
    // Leaving the level in play would end a signed-up attempt.
    virtual bool NeedWarningWhenExitGame() const;

    int32_t WinningStreakNumber() const;
    int32_t LastWinningStreakNumber() const;
    int32_t TotalWinningStreakNumber() const;
    int32_t Stage() const;

    bool IsSignUp() const;
    void SignedUp();
    // The level flow reports here; virtual, so a test can watch the reports.
    virtual void StartMainLevel();
    virtual void LevelLose();
    virtual void CompletedLevel();

    // The window has a jump or a fall to show.
    bool NeedAnimation() const;
    // The window has shown the change; saves.
    void RestLast();
    // The window has shown the fall: the attempt is over and a new sign-up is due (kept with the next
    // save).
    void FallShown();
    bool IsHelpShown() const;
    void SetHelpShown();
    // Pays the completed stage and opens the next one (the last one finishes the round).
    void DoSettlement();

    // The coins of a stage from the global configuration; 0 when it lists none.
    static int32_t StageCoins(int32_t stage);

private:
    const JungleAdventureVo* Record() const;
    // Unlocked and running: the event acts at all.
    bool Active();
    // Active and signed up: the level flow counts.
    bool Counting();
    static void Save();
};

} // namespace merrowin
