/*
 * Passes difficulty levels per activity group between the activities and UserProxy, which stores
 * them; this class keeps no copy. Init fills the empty store once, and afterwards SyncDiffLevel
 * writes and GetDiffLevel reads.
 */
#include "shell/ActivityGroupDiffControllerProxy.h"

#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <stdexcept>
#include <string>

namespace merrowin {
namespace {

// A missing row throws instead of yielding a default, so no level gets stored under a wrong group.
int32_t GroupOfActivity(int32_t activityId) {
    const Tab_Activity* row = TableManager::GetActivityByID(activityId);
    if (row == nullptr)
        throw std::runtime_error("activity table: no row " + std::to_string(activityId) +
                                 " for the activity group difficulty");
    return row->Group;
}

} // namespace

void ActivityGroupDiffControllerProxy::Init() {
    UserProxy& user = RegisteredProxy<UserProxy>();
    // One stored level is enough to skip the seeding, so levels synced later are not overwritten
    // at the next start.
    if (!user.IsActivityGroupDiffListEmpty()) return;
    const UserData& data = user.GetUserData();
    user.UpdateActivityGroupDiffLevel(GroupOfActivity(3), data.winStreakVo.nextLevelValue);
    user.UpdateActivityGroupDiffLevel(GroupOfActivity(4), data.riseUpVo.nextLevelValue);
    // Only this activity may have no group: 0 or less leaves it unseeded.
    if (const int32_t keyChallengeGroup = GroupOfActivity(11); keyChallengeGroup > 0)
        user.UpdateActivityGroupDiffLevel(keyChallengeGroup, data.keyChallengeVo.nextLevelValue);
}

void ActivityGroupDiffControllerProxy::SyncDiffLevel(int32_t groupId, int32_t nextLevel) {
    RegisteredProxy<UserProxy>().UpdateActivityGroupDiffLevel(groupId, nextLevel);
}

int32_t ActivityGroupDiffControllerProxy::GetDiffLevel(int32_t groupId) const {
    return RegisteredProxy<UserProxy>().GetActivityGroupDiffLevel(groupId);
}

} // namespace merrowin
