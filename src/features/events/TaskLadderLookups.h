#pragma once

#include <cstdint>
#include <map>

namespace merrowin::ladder {

// Where a count stands on a ladder of tasks (task id -> cumulative count that reaches it; ids from
// `minTaskId` without gaps), shared by every ladder event.

inline int32_t Target(const std::map<int32_t, int32_t>& targets, int32_t taskId) {
    const auto found = targets.find(taskId);
    return found == targets.end() ? 0 : found->second;
}

// The first task the count does not reach; the last task when it reaches them all; 0 without tasks.
inline int32_t TaskIdByCount(const std::map<int32_t, int32_t>& targets, int32_t count) {
    if (targets.empty()) return 0;
    for (const auto& [id, need] : targets)
        if (need > count) return id;
    return targets.rbegin()->first;
}

// The count of that task alone.
inline int32_t TaskNeed(const std::map<int32_t, int32_t>& targets, int32_t minTaskId, int32_t taskId) {
    if (taskId == minTaskId) return Target(targets, taskId);
    return Target(targets, taskId) - Target(targets, taskId - 1);
}

// The count gathered inside the task it stands in; the last task's need when the ladder is done.
inline int32_t TaskProgress(const std::map<int32_t, int32_t>& targets, int32_t minTaskId, int32_t count) {
    if (targets.empty()) return 0;
    for (const auto& [id, need] : targets) {
        if (need <= count) continue;
        if (id == minTaskId) return count;
        return count - Target(targets, id - 1);
    }
    return TaskNeed(targets, minTaskId, targets.rbegin()->first);
}

} // namespace merrowin::ladder
