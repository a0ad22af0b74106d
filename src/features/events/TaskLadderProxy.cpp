/*
 * Runs the rounds of an event in which a growing count reaches one task after another. A round
 * start copies the chosen level's task targets into the saved record; from then on, which tasks
 * are reached is worked out from the count and those targets, while claims are stored as ids.
 * Adding to the count also rewrites the level the next round will use. The paid variant builds on
 * this by granting rewards, claiming them and moving a second, already shown count forward.
 */
#include "features/events/TaskLadderProxy.h"

#include "engine/Log.h"
#include "features/events/TaskLadderLookups.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {

TaskLadderProxy::TaskLadderProxy(int32_t activityId, std::string proxyName, std::string eventName)
    : ActivityProxyCore(activityId, std::move(proxyName)), mEventName(std::move(eventName)) {
    mCompletedTaskIds.reserve(20);
}

void TaskLadderProxy::Save() {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

int32_t TaskLadderProxy::GroupId() const {
    return mTab != nullptr ? mTab->Group : 0;
}

void TaskLadderProxy::UpdateNextLevelValue(int32_t level) {
    RegisteredProxy<ActivityGroupDiffControllerProxy>().SyncDiffLevel(GroupId(), level);
}

void TaskLadderProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    TaskLadderVo& vo = *Ladder();
    // The stored level may lie outside the range, since rounds write it unclamped: a level 1 round
    // writes 0 at its start, and this clamp turns that back into 1 when the next round reads it.
    const int32_t level = std::clamp(
        RegisteredProxy<ActivityGroupDiffControllerProxy>().GetDiffLevel(GroupId()), MinLevel, MaxLevel);
    vo.curLevel = level;
    // A round that reaches no task leaves the next one a level easier.
    UpdateNextLevelValue(level - 1);
    vo.claimedIds.clear();
    vo.taskTarget.clear();
    vo.collected = 0;
    vo.maxTaskId = 0;
    // Both bounds are exclusive, so level 2 takes ids 201 to 299 and leaves out 200 and 300.
    for (const LadderTask& task : LadderTasks())
        if (task.id > level * 100 && task.id < level * 100 + 100) {
            vo.taskTarget[task.id] = task.need;
            vo.maxTaskId = std::max(vo.maxTaskId, task.id);
        }
    // A new round can use the same task ids again; without this, their completions would not be
    // reported a second time.
    mCompletedTaskIds.clear();
    OnRoundStart();
    Save();
}

bool TaskLadderProxy::IsCompleted() {
    return Collected() >= CollectedUpLimit();
}

bool TaskLadderProxy::IsNeedCloseWhenComplete() {
    return !HasRewardsToClaim();
}

void TaskLadderProxy::Collect(int32_t count) {
    if (!IsCollectable()) return;
    AddCollected(count);
}

bool TaskLadderProxy::IsCollectable() {
    return IsRunning() && Ladder() != nullptr && Collected() < CollectedUpLimit();
}

// Needs a record, which Collect checks beforehand. The sum is made in 64 bits so that a large
// count cannot overflow before the clamp: with a top of 50, 45 plus 10 is stored as 50.
void TaskLadderProxy::AddCollected(int32_t count) {
    TaskLadderVo& vo = *Ladder();
    vo.collected =
        static_cast<int32_t>(std::clamp<int64_t>(int64_t{vo.collected} + count, 0, CollectedUpLimit()));
    // The next level is recomputed from all reached tasks on every call, so no tag is added twice.
    // In a level 2 round with two reached tasks tagged 1 each, it goes from 1 to 3.
    int32_t next = vo.curLevel - 1;
    for (int32_t id = MinTaskId(); id <= vo.maxTaskId; ++id) {
        if (!IsTaskCompleted(id)) continue;
        if (const std::optional<LadderTask> task = FindTask(id)) next += task->difficultyTag;
        // The insert succeeds just the first time an id is reached, which limits the log to one
        // event per task.
        if (mCompletedTaskIds.insert(id).second)
            GameLogManager::Instance().SendActivityTaskCompleted(mEventName, vo.curLevel, vo.id, id);
    }
    UpdateNextLevelValue(next);
    Save();
}

// The set of reported tasks lives in memory and not in the record, so it is refilled here without
// sending anything.
void TaskLadderProxy::MarkReachedReported() {
    for (int32_t id = MinTaskId(), top = MaxTaskId(); id <= top; ++id)
        if (IsTaskCompleted(id)) mCompletedTaskIds.insert(id);
}

// Walks down from the top and stops at the first id the table still has. If 205 and 204 are gone
// but 203 remains, both targets are erased and 203 becomes the top. The count is left alone, and
// nothing is saved here.
void TaskLadderProxy::TrimToTable() {
    TaskLadderVo& vo = *Ladder();
    for (int32_t id = vo.maxTaskId; id >= MinTaskId(); --id) {
        if (FindTask(id)) {
            vo.maxTaskId = id;
            break;
        }
        vo.taskTarget.erase(id);
    }
}

bool TaskLadderProxy::IconShownIn(bool lockedTeaser) const {
    switch (State()) {
    case ActivityState::Locked:
        return lockedTeaser;
    case ActivityState::Running:
        return true;
    case ActivityState::Completed:
        return HasRewardsToClaim();
    default:
        return false;
    }
}

int32_t TaskLadderProxy::Collected() const {
    return Ladder() ? Ladder()->collected : 0;
}

bool TaskLadderProxy::IsChestTask(int32_t taskId) const {
    const std::optional<LadderTask> task = FindTask(taskId);
    return task && task->packCharge == 1;
}

// Without a record this and MaxTaskId are both 0, so loops over the range test id 0 once and
// IsTaskCompleted rejects it.
int32_t TaskLadderProxy::MinTaskId() const {
    return Ladder() ? Ladder()->curLevel * 100 + 1 : 0;
}

int32_t TaskLadderProxy::MaxTaskId() const {
    return Ladder() ? Ladder()->maxTaskId : 0;
}

int32_t TaskLadderProxy::CollectedUpLimit() const {
    int32_t top = 0;
    if (Ladder())
        for (const auto& [id, need] : Ladder()->taskTarget)
            top = std::max(top, need);
    return top;
}

int32_t TaskLadderProxy::GetTaskTarget(int32_t taskId) const {
    if (!Ladder()) return 0;
    const auto found = Ladder()->taskTarget.find(taskId);
    return found == Ladder()->taskTarget.end() ? 0 : found->second;
}

// The lookup must come first: an unknown id has target 0, which any count would satisfy.
bool TaskLadderProxy::IsTaskCompleted(int32_t taskId) const {
    return Ladder() && Ladder()->taskTarget.contains(taskId) && Collected() >= GetTaskTarget(taskId);
}

bool TaskLadderProxy::IsTaskClaimedById(int32_t taskId) const {
    return Ladder() && std::ranges::find(Ladder()->claimedIds, taskId) != Ladder()->claimedIds.end();
}

void TaskLadderProxy::ClaimRewardById(int32_t taskId) {
    if (!Ladder() || IsTaskClaimedById(taskId)) return;
    Ladder()->claimedIds.push_back(taskId);
    Save();
}

bool TaskLadderProxy::HasRewardsToClaim() const {
    return GetRewardsCountToClaim() > 0;
}

int32_t TaskLadderProxy::GetRewardsCountToClaim() const {
    int32_t count = 0;
    for (int32_t id = MinTaskId(), top = MaxTaskId(); id <= top; ++id)
        if (IsTaskDue(id)) ++count;
    return count;
}

ItemList TaskLadderProxy::GetRewardsById(int32_t taskId) const {
    const std::optional<LadderTask> task = FindTask(taskId);
    if (!task || !Ladder()) return {};
    const std::string& text =
        Ladder()->rewardGroup == ActivityRewardGroup::GroupNew ? task->rewardsNew : task->rewards;
    // A malformed reward text is logged and yields an empty list, so the exception does not reach
    // the caller.
    try {
        return StringTool::ParseItemList(text);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error(mEventName + " task " + std::to_string(taskId) + ": " + e.what() + "; no reward");
        return {};
    }
}

int32_t TaskLadderProxy::GetTaskNeed(int32_t taskId) const {
    return Ladder() ? ladder::TaskNeed(Ladder()->taskTarget, MinTaskId(), taskId) : 0;
}

int32_t TaskLadderProxy::GetTaskIdByCollected(int32_t count) const {
    return Ladder() ? ladder::TaskIdByCount(Ladder()->taskTarget, count) : 0;
}

// With targets 201 at 10 and 202 at 25, a count of 18 stands in task 202 with progress 8, out of a
// need of 15.
int32_t TaskLadderProxy::GetTaskProgress(int32_t count) const {
    return Ladder() ? ladder::TaskProgress(Ladder()->taskTarget, MinTaskId(), count) : 0;
}

// ---- ladders the home page's icon pays ----

void PaidTaskLadderProxy::Init() {
    ActivityProxyCore::Init();
    if (!IsRunning()) return;
    // Marking comes before paying, so that later wins do not report these tasks again.
    MarkReachedReported();
    PayReachedTasks();
}

// UpdateActivityVo calls this just before it saves, so no save is needed here.
void PaidTaskLadderProxy::OnRoundStart() {
    Paid()->lastCollected = 0;
    Paid()->welcomeShowed = false;
}

ItemList PaidTaskLadderProxy::GetRewardsById(int32_t taskId) const {
    ItemList rewards = TaskLadderProxy::GetRewardsById(taskId);
    if (RewardDataWrapper::ShouldConvertCardPacks()) RewardDataWrapper::ConvertCardPacks(rewards);
    return rewards;
}

int32_t PaidTaskLadderProxy::CollectedLast() const {
    return Paid() ? Paid()->lastCollected : 0;
}

bool PaidTaskLadderProxy::HasCollected() const {
    return CollectedLast() < Collected();
}

int32_t PaidTaskLadderProxy::GetCollectedCount() const {
    return Collected() - CollectedLast();
}

void PaidTaskLadderProxy::FetchLastCollected() {
    if (Paid()) Paid()->lastCollected = Paid()->collected;
}

bool PaidTaskLadderProxy::NeedShowWelcome() const {
    return Paid() && !Paid()->welcomeShowed;
}

void PaidTaskLadderProxy::UpdateWelcomeFlag() {
    if (!Paid()) return;
    Paid()->welcomeShowed = true;
    Save();
}

std::optional<ItemList> PaidTaskLadderProxy::PayTask(int32_t taskId) {
    // This check also guarantees a record, which the lines below use without testing.
    if (!IsTaskDue(taskId)) return std::nullopt;
    ItemList rewards = GetRewardsById(taskId);
    RegisteredProxy<UserProxy>().ChapterRewardDataSaveAndLog(rewards, EventName(), true);
    // The shown count moves past the paid task before the claim saves, so a fill cut short here
    // starts after it next time.
    Paid()->lastCollected = std::max(Paid()->lastCollected, GetTaskTarget(taskId));
    ClaimRewardById(taskId);
    return rewards;
}

std::vector<int32_t> PaidTaskLadderProxy::PayReachedTasks() {
    std::vector<int32_t> paid;
    for (int32_t id = MinTaskId(), top = MaxTaskId(); id <= top; ++id)
        if (PayTask(id)) paid.push_back(id);
    // Covers the part of the count beyond the last paid task: with 18 collected and a target of 10
    // paid, the shown count goes from 10 to 18. This step changes the record without saving it.
    FetchLastCollected();
    return paid;
}

} // namespace merrowin
