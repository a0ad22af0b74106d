#pragma once

#include "shell/ActivityVo.h"
#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// Makes the activities listed together in a row of the exclusive-activity table take turns, in the
// row's order and cycling. The turn records live in the player record (UserData.activityGroupVo).
class ActivityExclusiveProxy : public GameProxy<ActivityExclusiveProxy> {
public:
    static constexpr const char* NAME = "ActivityExclusiveProxy";

    // The first exclusive row (in table order) that lists the activity, or -1.
    int32_t GetActivityInWhichTabId(int32_t activityId) const;
    // The turn record of the group, or null.
    ActivityGroupVo* GetActivityGroup(int32_t groupId);
    // Whether the activity may start a cycle now as far as its group goes; always true outside a group.
    bool IsWaitingStart(int32_t activityId);
    // The activity's cycle is over: the next turn of its group starts no earlier than nextStart.
    void CompletedActivity(int32_t activityId, int64_t nextStart, bool save);

private:
    // The group's record, created (and kept in the player record) when missing.
    ActivityGroupVo& GroupRecord(int32_t groupId, bool& created);
};

} // namespace merrowin
