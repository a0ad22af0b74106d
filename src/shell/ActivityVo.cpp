/*
 * Picks a cycle's reward group from the player's level and registration age, or the normal group
 * without a UserProxy.
 */
#include "shell/ActivityVo.h"

#include "shell/UserProxy.h"

namespace merrowin {

ActivityRewardGroup ActivityVo::GetRewardGroup() {
    const UserProxy* user = UserProxy::Instance();
    if (user == nullptr || user->CurLevel() > 50 || user->HasBeenRegisteredForDays(7))
        return ActivityRewardGroup::GroupNormal;
    return ActivityRewardGroup::GroupNew;
}

} // namespace merrowin
