/*
 * Runs the rise-up event on the task ladder, with its record in the player record. Beside the
 * saved count it keeps an unsaved earlier count, from which a gain can be told.
 */
#include "features/events/RiseUpProxy.h"

#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserData.h"
#include "tables/TableManager.h"

namespace merrowin {
namespace {

LadderTask TaskOf(const Tab_Circusquest& row) {
    // No pack charge is given here, so that member keeps its default.
    return {row.Id, row.NeedLevel, row.RewardList, row.RewardControl1, row.DifficultyTag};
}

} // namespace

void RiseUpProxy::Init() {
    ActivityProxyCore::Init();
    if (!Record()) return;
    if (IsRunning() || (IsCompleted() && HasRewardsToClaim())) TrimToTable();
    if (!IsRunning()) return;
    MarkReachedReported();
    // The earlier count starts at 0 in memory; without this, a restored count of 7 would look like
    // a fresh gain of 7.
    mCollectedLast = Collected();
}

RiseUpVo* RiseUpProxy::GetActivityVo() {
    return &PlayerRecord().riseUpVo;
}

bool RiseUpProxy::IsUnlock() {
    return UnlockHelper::IsRiseUpUnlock();
}

bool RiseUpProxy::IsShowIcon() {
    return IconShownIn(State() == ActivityState::Locked && UnlockHelper::IsRiseUpShowWhenUnlocked());
}

void RiseUpProxy::Collect(int32_t count) {
    if (!IsCollectable()) return;
    // Must precede the add: going from 3 to 5 leaves 3 here, a gain of 2.
    mCollectedLast = Collected();
    AddCollected(count);
}

bool RiseUpProxy::IsNeedPopupAtFirst() const {
    return Record() && !Record()->showFirstPopup;
}

void RiseUpProxy::SetPopupOnceFlag() {
    if (!Record()) return;
    Record()->showFirstPopup = true;
    Save();
}

void RiseUpProxy::OnRoundStart() {
    // Clearing the flag makes the pop-up due again for the new round.
    Record()->showFirstPopup = false;
    mCollectedLast = 0;
}

std::vector<LadderTask> RiseUpProxy::LadderTasks() const {
    return LadderTasksOf(TableManager::GetCircusquest(), TaskOf);
}

std::optional<LadderTask> RiseUpProxy::FindTask(int32_t taskId) const {
    return LadderTaskOf(TableManager::GetCircusquestByID(taskId), TaskOf);
}

} // namespace merrowin
