/*
 * Decides which activity of a group may start next. The loop counter of the group's record, taken
 * modulo the length of the row's LoopOrder, picks the activity, and nextStart holds the start
 * back. IsWaitingStart reads both; CompletedActivity moves both on.
 */
#include "shell/ActivityExclusiveProxy.h"

#include "framework/TimeTool.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {
int32_t ActivityExclusiveProxy::GetActivityInWhichTabId(int32_t activityId) const {
    // Without the table the result is -1, so every activity counts as ungrouped and may start
    // freely.
    if (const auto* rows = TableManager::GetActivityExclusive())
        for (const Tab_ActivityExclusive& row : *rows)
            if (std::ranges::find(row.LoopOrder, activityId) != row.LoopOrder.end()) return row.Id;
    return -1;
}

ActivityGroupVo* ActivityExclusiveProxy::GetActivityGroup(int32_t groupId) {
    for (ActivityGroupVo& group : RegisteredProxy<UserProxy>().GetUserData().activityGroupVo)
        if (group.id == groupId) return &group;
    return nullptr;
}

ActivityGroupVo& ActivityExclusiveProxy::GroupRecord(int32_t groupId, bool& created) {
    created = false;
    if (ActivityGroupVo* group = GetActivityGroup(groupId)) return *group;
    created = true;
    // Saved with the next save of the player record.
    return RegisteredProxy<UserProxy>().GetUserData().activityGroupVo.emplace_back(
        ActivityGroupVo{groupId, 0, 0});
}

// Asking is not free of side effects: the first query for a group adds its record to the player
// record.
bool ActivityExclusiveProxy::IsWaitingStart(int32_t activityId) {
    const int32_t groupId = GetActivityInWhichTabId(activityId);
    if (groupId == -1) return true;
    const Tab_ActivityExclusive* row = TableManager::GetActivityExclusiveByID(groupId);
    bool created = false;
    const ActivityGroupVo& group = GroupRecord(groupId, created);
    if (!created && TimeTool::GetCurTimeStamp() < group.nextStart) return false;
    // The row lists the activity, so its order is not empty.
    const auto count = static_cast<int32_t>(row->LoopOrder.size());
    // Adding count keeps the index in range even for a negative loop: with three activities, loop
    // 4 gives 1 and loop -1 gives 2.
    const int32_t turn = ((group.loop % count) + count) % count;
    return row->LoopOrder[static_cast<std::size_t>(turn)] == activityId;
}

// The activity is not checked against the current turn, so call this once per finished or skipped
// turn; a second call would pass over the next activity.
void ActivityExclusiveProxy::CompletedActivity(int32_t activityId, int64_t nextStart, bool save) {
    const int32_t groupId = GetActivityInWhichTabId(activityId);
    if (groupId == -1) return;
    bool created = false;
    ActivityGroupVo& group = GroupRecord(groupId, created);
    group.nextStart = nextStart;
    group.loop += 1;
    if (save) RegisteredProxy<UserProxy>().SaveUserData2Local();
}

} // namespace merrowin
