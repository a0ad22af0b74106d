/*
 * Ties the paid task ladder to the passenger club's record, unlock rule and table, and picks a
 * target colour when a round starts. That colour stays in the record and is handed out while the
 * icon shows.
 */
#include "features/events/PassengerClubProxy.h"

#include "shell/UnlockHelper.h"
#include "shell/UserData.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {
namespace {

LadderTask TaskOf(const Tab_PassengerClub& row) {
    return {row.Id, row.Need, row.Rewards, row.RewardControl1, row.DifficultyTag, row.PackCharge};
}

} // namespace

PassengerClubVo* PassengerClubProxy::GetActivityVo() {
    return &PlayerRecord().passengerClubVo;
}

bool PassengerClubProxy::IsUnlock() {
    return UnlockHelper::IsPassengerClubUnlock();
}

bool PassengerClubProxy::IsShowIcon() {
    return IconShownIn(false);
}

int32_t PassengerClubProxy::TargetSpecie() const {
    const auto* vo = static_cast<const PassengerClubVo*>(Ladder());
    return vo && IconShownIn(false) ? vo->specie : -1;
}

void PassengerClubProxy::OnRoundStart() {
    PaidTaskLadderProxy::OnRoundStart();
    PassengerClubVo& vo = *static_cast<PassengerClubVo*>(Ladder());
    // Needs the round's id, counted from 1: ids 1 to 4 take indices 0 to 3, and id 5 wraps to
    // index 0, colour 2. An id of 0 gives -1 % 4 = -1, which the clamp lifts to 0.
    vo.specie = Species[static_cast<size_t>(std::clamp((vo.id - 1) % 4, 0, 3))];
}

std::vector<LadderTask> PassengerClubProxy::LadderTasks() const {
    return LadderTasksOf(TableManager::GetPassengerClub(), TaskOf);
}

std::optional<LadderTask> PassengerClubProxy::FindTask(int32_t taskId) const {
    return LadderTaskOf(TableManager::GetPassengerClubByID(taskId), TaskOf);
}

} // namespace merrowin
