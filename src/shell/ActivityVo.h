#pragma once

#include <cstdint>

namespace merrowin {

enum class ActivityRewardGroup : int32_t { GroupNormal = 0, GroupNew = 1 };

// The saved cycle record of a timed activity, kept inside the player record. A new record is all zero;
// each activity's record derives from it and appends its own fields.
struct ActivityVo {
    int32_t id = 0;     // cycles started so far
    int64_t endAt = 0;  // end of the current or last cycle (unix seconds)
    int64_t period = 0; // 0: the activity table's value
    int64_t gap = 0;    // 0: the activity table's value
    bool showRedPoint = false;
    bool closed = false;
    ActivityRewardGroup rewardGroup = ActivityRewardGroup::GroupNormal;

    // The reward group of a cycle starting now: new players (level 50 or below and registered for at
    // most 7 days) get the new group.
    static ActivityRewardGroup GetRewardGroup();

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("endAt", self.endAt);
        visit("period", self.period);
        visit("gap", self.gap);
        visit("showRedPoint", self.showRedPoint);
        visit("closed", self.closed);
        visit("rewardGroup", self.rewardGroup);
    }
};

// The turn record of one group of activities that take turns.
struct ActivityGroupVo {
    int32_t id = 0;        // row of the exclusive-activity table
    int32_t loop = 0;      // turns taken so far
    int64_t nextStart = 0; // no activity of the group starts a cycle before this (unix seconds)

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("loop", self.loop);
        visit("nextStart", self.nextStart);
    }
};

} // namespace merrowin
