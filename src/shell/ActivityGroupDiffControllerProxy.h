#pragma once

#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// One difficulty level (1 to 3) per activity group, shared by the task-based activities of the group
// and kept in the player record (UserData.activityGroupDiff).
class ActivityGroupDiffControllerProxy : public GameProxy<ActivityGroupDiffControllerProxy> {
public:
    static constexpr const char* NAME = "ActivityGroupDiffControllerProxy";

    // On the first start only (nothing stored yet): seeds the groups of the win streak, the rise-up and
    // the key challenge from their records.
    void Init();
    void SyncDiffLevel(int32_t groupId, int32_t nextLevel);
    // The stored level clamped to 1..3; 2 when nothing is stored.
    int32_t GetDiffLevel(int32_t groupId) const;
};

} // namespace merrowin
