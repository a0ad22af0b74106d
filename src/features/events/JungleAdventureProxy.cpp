/*
 * Keeps the jungle-adventure record in step with the player's levels. Signing up opens an attempt;
 * each level start moves the run of wins into the last number and zeroes the current one, and the
 * level's end either restores it plus one or leaves it at zero. The window later compares the two
 * numbers to choose its animation. A full run is paid by DoSettlement, which moves on to the next
 * stage or finishes the round.
 */
#include "features/events/JungleAdventureProxy.h"

#include "services/GameLogManager.h"
#include "shell/RewardDataWrapper.h"
#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "ui/framework/ChapRewardUI.h"

#include <algorithm>

namespace merrowin {

namespace {

constexpr int32_t COIN_ITEM_ID = 1;

// The clamp gives every stage number a target: stage 3, which the last settlement leaves in the
// record, yields 10 just as stage 2 does.
int32_t TargetOf(int32_t stage) {
    const auto& targets = JungleAdventureProxy::STAGE_TARGETS;
    return targets[static_cast<size_t>(std::clamp(stage, 0, static_cast<int32_t>(targets.size()) - 1))];
}

} // namespace

const JungleAdventureVo* JungleAdventureProxy::Record() const {
    return Vo();
}

void JungleAdventureProxy::Save() {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

bool JungleAdventureProxy::IsUnlock() {
    return UnlockHelper::IsJungleAdventureUnlock();
}

// The null test comes first because SignedUp, Counting and the level reports dereference Vo() on
// the strength of this result.
bool JungleAdventureProxy::Active() {
    return Vo() != nullptr && IsUnlock() && IsRunning();
}

bool JungleAdventureProxy::Counting() {
    return Active() && Vo()->signup;
}

// Starts a round from stage 0 with no sign-up, so the level reports are ignored until SignedUp
// runs. The record must exist, as Vo() is dereferenced without a test.
void JungleAdventureProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    JungleAdventureVo& vo = *Vo();
    vo.stage = 0;
    vo.signup = false;
    vo.winningStreakNumber = 0;
    vo.lastWinningStreakNumber = 0;
    vo.rewardsClaimed = false;
    vo.levelFail = false;
    vo.totalWinningStreakNumber = TargetOf(0);
}

// Asks the same as Counting(), which a const method cannot call; a missing record counts as not
// signed up.
bool JungleAdventureProxy::NeedWarningWhenExitGame() const {
    // The state and the sign-up are what the lose screen asks about; IsUnlock reads no member.
    return UnlockHelper::IsJungleAdventureUnlock() && IsRunning() && IsSignUp();
}

int32_t JungleAdventureProxy::WinningStreakNumber() const {
    return Record() ? Record()->winningStreakNumber : 0;
}

int32_t JungleAdventureProxy::LastWinningStreakNumber() const {
    return Record() ? Record()->lastWinningStreakNumber : 0;
}

int32_t JungleAdventureProxy::TotalWinningStreakNumber() const {
    return Record() ? Record()->totalWinningStreakNumber : TargetOf(0);
}

int32_t JungleAdventureProxy::Stage() const {
    return Record() ? Record()->stage : 0;
}

bool JungleAdventureProxy::IsSignUp() const {
    return Record() && Record()->signup;
}

// Restarts the attempt at the current stage: the wins go back to zero, but the stage itself is
// kept.
void JungleAdventureProxy::SignedUp() {
    if (!Active()) return;
    JungleAdventureVo& vo = *Vo();
    vo.signup = true;
    vo.winningStreakNumber = 0;
    vo.lastWinningStreakNumber = 0;
    vo.rewardsClaimed = false;
    vo.levelFail = false;
    if (vo.stage >= 0 && vo.stage < static_cast<int32_t>(STAGE_TARGETS.size()))
        vo.totalWinningStreakNumber = TargetOf(vo.stage);
    Save();
}

// The run is stored as zero before the level is played, so an app stopped in mid-level comes back
// to a lost run. With 3 wins the record becomes last 3, current 0.
void JungleAdventureProxy::StartMainLevel() {
    if (!Counting()) return;
    JungleAdventureVo& vo = *Vo();
    vo.lastWinningStreakNumber = vo.winningStreakNumber;
    vo.winningStreakNumber = 0;
    vo.startMainLevel = true;
    Save();
}

void JungleAdventureProxy::CompletedLevel() {
    if (!Counting()) return;
    JungleAdventureVo& vo = *Vo();
    // Counts from the last number, since StartMainLevel has zeroed the current one: last 3 gives
    // 4. The cap holds a full run at its target, so last 5 of 5 stays 5.
    vo.winningStreakNumber = std::min(vo.lastWinningStreakNumber + 1, vo.totalWinningStreakNumber);
    vo.startMainLevel = false;
    Save();
    // The logged progress joins stage and wins in one number: 4 wins in stage 1 give 104.
    GameLogManager::Instance().SendActivityTaskCompleted(LOG_POS, vo.stage, vo.id,
                                                         vo.winningStreakNumber + vo.stage * 100);
}

void JungleAdventureProxy::LevelLose() {
    if (!Counting()) return;
    JungleAdventureVo& vo = *Vo();
    // lastWinningStreakNumber is kept, as the window needs it to know where the avatar falls from.
    vo.winningStreakNumber = 0;
    vo.startMainLevel = false;
    vo.levelFail = true;
    Save();
    GameLogManager::Instance().SendActivityCompleted(LOG_POS, 1, vo.id, vo.stage * 100);
}

// levelFail covers a loss at the very first level, where both numbers are 0 and show no
// difference.
bool JungleAdventureProxy::NeedAnimation() const {
    const JungleAdventureVo* vo = Record();
    return vo && (vo->lastWinningStreakNumber != vo->winningStreakNumber || vo->levelFail);
}

void JungleAdventureProxy::RestLast() {
    if (Vo() == nullptr) return;
    Vo()->lastWinningStreakNumber = Vo()->winningStreakNumber;
    Save();
}

void JungleAdventureProxy::FallShown() {
    if (Vo() == nullptr) return;
    Vo()->levelFail = false;
    Vo()->signup = false;
}

bool JungleAdventureProxy::IsHelpShown() const {
    return Record() && Record()->helpPop;
}

void JungleAdventureProxy::SetHelpShown() {
    if (Vo() == nullptr) return;
    Vo()->helpPop = true;
    Save();
}

int32_t JungleAdventureProxy::StageCoins(int32_t stage) {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (config == nullptr || stage < 0 || stage >= static_cast<int32_t>(config->JungleAdventure.size()))
        return 0;
    return config->JungleAdventure[static_cast<size_t>(stage)];
}

// Clearing the sign-up first makes a second call return at Counting(), so a stage is paid once.
// The coins and the log entry must be taken before the stage advances, or they would belong to the
// next one.
void JungleAdventureProxy::DoSettlement() {
    if (!Counting()) return;
    JungleAdventureVo& vo = *Vo();
    vo.signup = false;
    RewardDataWrapper reward(ItemList{{COIN_ITEM_ID, StageCoins(vo.stage)}}, false);
    reward.isHaveExtra = true;
    ChapRewardUI::Show(std::move(reward), REWARD_POS);
    GameLogManager::Instance().SendActivityCompleted(LOG_POS, 1, vo.id,
                                                     vo.winningStreakNumber + vo.stage * 100);
    vo.stage += 1;
    if (vo.stage >= static_cast<int32_t>(STAGE_TARGETS.size())) {
        Finish();
        return;
    }
    vo.totalWinningStreakNumber = TargetOf(vo.stage);
    // The next stage is stored at once: a restart before any other save must not replay this one.
    Save();
}

} // namespace merrowin
