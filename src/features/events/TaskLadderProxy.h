#pragma once

#include "features/events/KeyChallengeVo.h"
#include "features/events/TaskLadderVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/RewardDataWrapper.h"
#include "tables/TableIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace merrowin {

// One task of a ladder table, whatever the table names its columns.
struct LadderTask {
    int32_t id = 0;
    int32_t need = 0; // cumulative count that reaches the task
    std::string rewards;
    std::string rewardsNew; // paid instead in rounds of the new players' reward group
    int32_t difficultyTag = 0;
    int32_t packCharge = 0; // 1: the reward shows as a chest whose contents open in a bubble
};

// The tasks of a ladder table in table order (none before the tables load), and one row as a task.
template <class Row, class Of> std::vector<LadderTask> LadderTasksOf(const TableIndex<Row>* rows, Of of) {
    std::vector<LadderTask> tasks;
    if (rows)
        for (const Row& row : *rows)
            tasks.push_back(of(row));
    return tasks;
}
template <class Row, class Of> std::optional<LadderTask> LadderTaskOf(const Row* row, Of of) {
    if (!row) return std::nullopt;
    return of(*row);
}

// A timed event whose rounds climb a ladder of tasks with ids level x 100 + n. A round plays the ladder
// of its activity group's difficulty; until tasks are reached the next round is one level easier, and
// every task reached adds its tag to the level written for the group. The proxy counts and records
// claims; the caller pays.
class TaskLadderProxy : public ActivityProxyCore {
public:
    static constexpr int32_t MinLevel = 1;
    static constexpr int32_t MaxLevel = 3;

    bool IsCompleted() override;
    bool IsNeedCloseWhenComplete() override;
    // A new round on the ladder of the group's level, emptied; saves.
    void UpdateActivityVo() override;

    // Adds the count of a won level. Virtual, so a test can watch the level flow's reports.
    virtual void Collect(int32_t count);

    int32_t MinTaskId() const;
    int32_t MaxTaskId() const;
    // The top of the ladder; 0 when it has no task.
    int32_t CollectedUpLimit() const;
    int32_t GetTaskTarget(int32_t taskId) const;
    bool IsTaskCompleted(int32_t taskId) const;
    bool IsTaskClaimedById(int32_t taskId) const;
    // Reached and not yet claimed: what a pay or a claim would grant now.
    bool IsTaskDue(int32_t taskId) const { return IsTaskCompleted(taskId) && !IsTaskClaimedById(taskId); }
    // Records the claim and saves; a claimed task changes nothing.
    void ClaimRewardById(int32_t taskId);
    bool HasRewardsToClaim() const;
    int32_t GetRewardsCountToClaim() const;
    // The task's rewards for the round's reward group; a new list on every call.
    virtual ItemList GetRewardsById(int32_t taskId) const;
    // The count of that task alone.
    int32_t GetTaskNeed(int32_t taskId) const;
    // The task a count stands in: the first not reached, the last one when all are.
    int32_t GetTaskIdByCollected(int32_t count) const;
    // The count gathered inside that task; the last task's need when the ladder is done.
    int32_t GetTaskProgress(int32_t count) const;
    int32_t GetCurrentTaskId() const { return GetTaskIdByCollected(Collected()); }
    int32_t GetCurrentTaskProgress() const { return GetTaskProgress(Collected()); }
    int32_t Collected() const;
    // The task's reward shows as a chest (its table row's PackCharge is 1).
    bool IsChestTask(int32_t taskId) const;
    // The round runs and its top is not reached.
    bool IsCollectable();
    // Leaving the level in play would lose its count.
    virtual bool NeedWarningWhenExitGame() const { return IsRunning(); }
    void UpdateNextLevelValue(int32_t level);

    const std::string& EventName() const { return mEventName; }

protected:
    TaskLadderProxy(int32_t activityId, std::string proxyName, std::string eventName);

    template <class T> static T* RegisteredOrNull(const char* name) {
        engine::Facade* facade = engine::Facade::TryInstance();
        return facade ? facade->RetrieveProxy<T>(name) : nullptr;
    }

    // The rows of the event's table, in table order, and one row by id.
    virtual std::vector<LadderTask> LadderTasks() const = 0;
    virtual std::optional<LadderTask> FindTask(int32_t taskId) const = 0;

    // Whether the icon shows: running; completed while a reached task is unpaid; locked only as a teaser
    // once `lockedTeaser` holds.
    bool IconShownIn(bool lockedTeaser) const;
    // The event's own fields of a new round, set before the round start saves.
    virtual void OnRoundStart() {}

    TaskLadderVo* Ladder() const { return static_cast<TaskLadderVo*>(mVo); }
    // The collect of a won level once it may proceed: adds, reports the tasks newly reached and writes
    // the group's next level; saves.
    void AddCollected(int32_t count);
    // Tasks reached before this run are not reported again.
    void MarkReachedReported();
    // A table update that dropped the top tasks shrinks the running ladder to the rows left.
    void TrimToTable();
    static void Save();

private:
    int32_t GroupId() const;

    std::string mEventName;
    std::unordered_set<int32_t> mCompletedTaskIds; // reached tasks already reported in this run
};

// A ladder whose tasks the home page's icon pays after each win: it keeps the count last shown and
// pays at start-up what a quit left unpaid.
class PaidTaskLadderProxy : public TaskLadderProxy {
public:
    // The base start, then the reached tasks of a running round not yet paid are paid and claimed and
    // the shown count catches up, so no progress replays.
    void Init() override;
    // Card packs become their items while the album does not hand them out.
    ItemList GetRewardsById(int32_t taskId) const override;

    int32_t CollectedLast() const;
    bool HasCollected() const;
    int32_t GetCollectedCount() const;
    // Not saved by itself.
    void FetchLastCollected();
    bool NeedShowWelcome() const;
    void UpdateWelcomeFlag();

    // Pays one reached, unclaimed task through the player record (card packs may open their window)
    // and claims it: what the icon does at the end of each task's fill. The rewards paid; none for a
    // task not reached or already claimed, so a replayed fill never pays twice.
    std::optional<ItemList> PayTask(int32_t taskId);
    // The icon's whole payment without its animation: every reached task not yet claimed, in order,
    // then the shown count catches up. The tasks paid.
    std::vector<int32_t> PayReachedTasks();

protected:
    using TaskLadderProxy::TaskLadderProxy;
    void OnRoundStart() override;
    KeyChallengeVo* Paid() const { return static_cast<KeyChallengeVo*>(mVo); }
};

} // namespace merrowin
