/*
 * Ties the paid task ladder to the key challenge: its record inside the player record, its unlock
 * rule, and its table rows turned into ladder tasks.
 */
#include "features/events/KeyChallengeProxy.h"

#include "shell/UnlockHelper.h"
#include "shell/UserData.h"
#include "tables/TableManager.h"

namespace merrowin {
namespace {

// The values fill LadderTask by position, so their order must follow its members.
LadderTask TaskOf(const Tab_KeyChallenge& row) {
    return {row.Id, row.Need, row.Rewards, row.RewardControl1, row.DifficultyTag, row.PackCharge};
}

} // namespace

KeyChallengeVo* KeyChallengeProxy::GetActivityVo() {
    return &PlayerRecord().keyChallengeVo;
}

bool KeyChallengeProxy::IsUnlock() {
    return UnlockHelper::IsKeyChallengeUnlock();
}

bool KeyChallengeProxy::IsShowIcon() {
    // The argument is true just for a locked challenge whose show level is reached.
    return IconShownIn(State() == ActivityState::Locked && UnlockHelper::IsKeyChallengeShowWhenUnlocked());
}

std::vector<LadderTask> KeyChallengeProxy::LadderTasks() const {
    return LadderTasksOf(TableManager::GetKeyChallenge(), TaskOf);
}

std::optional<LadderTask> KeyChallengeProxy::FindTask(int32_t taskId) const {
    return LadderTaskOf(TableManager::GetKeyChallengeByID(taskId), TaskOf);
}

} // namespace merrowin
