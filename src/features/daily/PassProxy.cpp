/*
 * Works out the state of the pass from one saved points total. The task in progress, the claim
 * range and the loop rewards due are not stored but computed from collectedCount and the pass_new
 * rows at each call; the record keeps the total, the claim marks and the owed grants. Collect
 * raises the total, and ClaimAll and ClaimLoopRewards set their marks and hand back item lists
 * without saving. Owed grants are paid in Init before the base class runs. A set held in memory
 * keeps Collect from reporting a reached task twice in a run.
 */
#include "features/daily/PassProxy.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "services/GameLogManager.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <limits>

namespace merrowin {
namespace {

int32_t RowCount() {
    const TableIndex<Tab_PassNew>* rows = TableManager::GetPassNew();
    return rows ? static_cast<int32_t>(rows->size()) : 0;
}

// Points a task needs; 0 for an id the table lacks.
int32_t Need(int32_t taskId) {
    const Tab_PassNew* row = TableManager::GetPassNewByID(taskId);
    return row ? row->Num : 0;
}

// Points of tasks 1..taskId - 1.
int64_t NeedBefore(int32_t taskId) {
    // Summed in 64 bits, so that many large needs cannot overflow; callers subtract from it or
    // clamp it.
    int64_t sum = 0;
    for (int32_t id = PassProxy::MinId(); id < taskId; ++id)
        sum += Need(id);
    return sum;
}

// Saturates instead of wrapping: a total of 2147483640 plus 10 points stays at 2147483647 rather
// than turning negative.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A malformed list costs only its own row: the error is logged and an empty list returned, so a
// claim over several tasks goes on with the rest.
ItemList Parse(const std::string& text, int32_t taskId) {
    try {
        return StringTool::ParseItemList(text);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error("pass_new row " + std::to_string(taskId) + ": " + e.what() + "; no reward");
        return {};
    }
}

void Append(ItemList& to, const ItemList& from) {
    to.insert(to.end(), from.begin(), from.end());
}

void Substitute(ItemList& items) {
    if (RewardDataWrapper::ShouldConvertCardPacks()) RewardDataWrapper::ConvertCardPacks(items);
}

// Substitution goes first because a converted pack can yield an item the list already holds;
// merging before it would leave the two as separate entries.
void SubstituteAndMerge(ItemList& items) {
    Substitute(items);
    StringTool::MergerItems(items);
}

// One track's reward of the loop row, n times over.
ItemList LoopReward(const Tab_PassNew& loop, bool free, int32_t n) {
    ItemList items = Parse(free ? loop.RewardFree : loop.RewardCharge, loop.Id);
    // entry[1] is the amount, so three loop rewards of 50 become one entry of 150. Entries with
    // fewer than two numbers stay as they are.
    for (auto& entry : items)
        if (entry.size() >= 2) entry[1] = Clamped(int64_t{entry[1]} * n);
    return items;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void PassProxy::Init() {
    // Rewards claimed by an earlier run that ended before their grant; before a new round is set up.
    const std::vector<PassOwedGrant> owed = GetActivityVo()->owedGrants;
    // The loop runs over a copy, since PayOwed erases from owedGrants and would invalidate the
    // iteration.
    for (const PassOwedGrant& grant : owed) {
        engine::Log::Info("pass: granting a claimed reward (" + grant.tag + ") an earlier run did not");
        PayOwed(grant, false);
    }
    ActivityBaseProxy::Init();
    if (!IsRunning()) return;
    CollectedLast = GetActivityVo()->collectedCount;
    FetchCompletedTasks();
}

// The entry leaves the owed list before the items are granted, and one save follows both steps. A
// second call with the same grant finds no entry and does nothing. The argument must not refer to
// an element of owedGrants, because it is read after the erase.
void PassProxy::PayOwed(const PassOwedGrant& grant, bool openPack) {
    std::vector<PassOwedGrant>& owed = GetActivityVo()->owedGrants;
    auto found = std::find(owed.begin(), owed.end(), grant);
    if (found == owed.end()) return;
    owed.erase(found);
    ItemList rewards = grant.rewards;
    if (UserProxy* user = UserProxy::Instance()) {
        user->ChapterRewardDataSaveAndLog(rewards, grant.tag, openPack);
        user->SaveUserData2Local();
    }
}

bool PassProxy::IsUnlock() {
    return UnlockHelper::IsPassNewUnlock();
}

void PassProxy::UpdateActivityVo() {
    ActivityBaseProxy::UpdateActivityVo();
    PassActivityVo& vo = *GetActivityVo();
    // owedGrants is not reset here: those rewards were already claimed and still have to be paid
    // after the round changes.
    vo.collectedCount = 0;
    vo.freeClaimed.clear();
    vo.goldClaimed.clear();
    vo.goldPassUnlocked = false;
    vo.welcomePopup = false;
    vo.loopClaimedCount = 0;
    CollectedLast = 0;
    mCompletedTaskIds.clear();
    Save();
}

bool PassProxy::CheckCondition() {
    if (mTab == nullptr || mTab->StartTime.empty()) return true;
    try {
        return TimeTool::ConvertDateStringToTimeStampForABTest(mTab->StartTime) < TimeTool::GetCurTimeStamp();
    } catch (const DateFormatError&) {
        if (!mStartTimeErrorLogged) {
            mStartTimeErrorLogged = true;
            engine::Log::Error("activity table: row " + std::to_string(ACTIVITY_ID) + " StartTime '" +
                               mTab->StartTime + "' is not yyyy-MM-dd HH:mm:ss; the pass stays closed");
        }
        return false;
    }
}

void PassProxy::Collect(int32_t points) {
    if (!IsRunning()) return;
    PassActivityVo& vo = *GetActivityVo();
    // Taken before the addition, so GetCollectedCount gives what this call added: 40 points plus 5
    // leaves CollectedLast at 40 and a difference of 5.
    CollectedLast = vo.collectedCount;
    vo.collectedCount = Clamped(int64_t{vo.collectedCount} + points);
    // Every normal task is checked, as one gain can complete several. insert().second is false for
    // an id already in the set, which limits the report to tasks newly reached.
    for (int32_t id = MinId(), last = MaxId(); id <= last; ++id) {
        if (!IsTaskCompleted(id) || !mCompletedTaskIds.insert(id).second) continue;
        GameLogManager::Instance().SendActivityTaskCompleted(EVENT_NAME, 1, vo.id, id);
    }
    Save();
}

// Fills the set without sending a report, so the next Collect reports only tasks reached after the
// start.
void PassProxy::FetchCompletedTasks() {
    for (int32_t id = MinId(), last = MaxId(); id <= last; ++id)
        if (IsTaskCompleted(id)) mCompletedTaskIds.insert(id);
}

void PassProxy::ActivateGoldPass() {
    GetActivityVo()->goldPassUnlocked = true;
    Save();
}

void PassProxy::UpdateWelcomeFlag() {
    GetActivityVo()->welcomePopup = true;
    Save();
}

void PassProxy::Save() {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

// Row counts serve as ids here, so the table's ids must run from 1 without gaps. With three rows,
// tasks 1 and 2 are normal and 3 is the loop task.
int32_t PassProxy::MaxId() {
    return RowCount() - 1;
}

int32_t PassProxy::LoopTaskId() {
    return RowCount();
}

int32_t PassProxy::NormalTaskNeed() {
    const int32_t last = MaxId();
    return last <= 0 ? 0 : Clamped(NeedBefore(last + 1));
}

// With needs of 10 and 20, task 2 is complete at 30 points: 30 - 10 leaves 20, which meets its
// need.
bool PassProxy::IsTaskCompletedByCollected(int32_t taskId, int32_t collected) {
    return collected - NeedBefore(taskId) >= Need(taskId);
}

int32_t PassProxy::GetTaskIdByCollected(int32_t collected) {
    int64_t left = collected;
    for (int32_t id = MinId(), last = MaxId(); id <= last; ++id) {
        left -= Need(id);
        // Strictly below zero, so a task filled exactly counts as done. With needs of 10 and 20, 9
        // points give task 1, 10 give task 2 and 30 give the loop task.
        if (left < 0) return id;
    }
    return LoopTaskId();
}

std::pair<int32_t, int32_t> PassProxy::GetTaskIdProgressByCollected(int32_t taskId, int32_t collected) {
    const int32_t need = Need(taskId);
    if (taskId == LoopTaskId()) {
        // Guards the modulo below against a zero need, which Need also returns for a missing row.
        if (need <= 0) return {0, need};
        // C++ division truncates, so the remainder keeps the sign of the dividend.
        return {static_cast<int32_t>((int64_t{collected} - NormalTaskNeed()) % need), need};
    }
    // Capped at the need but not at zero: with needs of 10 and 20, 5 points give task 2 a progress
    // of -5, and 50 points give it 20.
    return {Clamped(std::min<int64_t>(need, collected - NeedBefore(taskId))), need};
}

bool PassProxy::IsClaimedFree(int32_t taskId) {
    return Contains(GetActivityVo()->freeClaimed, taskId);
}

bool PassProxy::IsClaimedGold(int32_t taskId) {
    return Contains(GetActivityVo()->goldClaimed, taskId);
}

// The task in progress is normally left out: with needs of 10 and 20, 15 points are in task 2 and
// the range ends at 1. At 30 points the loop task is replaced by task 2, which is complete and so
// included.
int32_t PassProxy::ClaimRangeEnd(int32_t collected) {
    int32_t current = GetTaskIdByCollected(collected);
    if (current == LoopTaskId()) current = MaxId();
    return IsTaskCompletedByCollected(current, collected) ? std::max(1, current) : std::max(1, current - 1);
}

int32_t PassProxy::GetClaimableCountByCollected(int32_t collected) {
    const bool gold = IsGoldPassUnlock();
    int32_t count = 0;
    for (int32_t id = MinId(), last = ClaimRangeEnd(collected); id <= last; ++id) {
        if (!IsClaimedFree(id)) ++count;
        if (gold && !IsClaimedGold(id)) ++count;
    }
    const int32_t loopNeed = Need(LoopTaskId());
    // With normal needs of 30 and a loop need of 15, 65 points have earned (65 - 30) / 15 = 2 loop
    // rewards; one already claimed leaves 1 to count.
    if (GetTaskIdByCollected(collected) == LoopTaskId() && gold && loopNeed > 0)
        count += static_cast<int32_t>((int64_t{collected} - NormalTaskNeed()) / loopNeed) -
                 GetActivityVo()->loopClaimedCount;
    return count;
}

int32_t PassProxy::GetClaimLoopCount() {
    const int32_t loopNeed = Need(LoopTaskId());
    if (loopNeed <= 0) return 0;
    const PassActivityVo& vo = *GetActivityVo();
    const int64_t earned = (int64_t{vo.collectedCount} - NormalTaskNeed()) / loopNeed;
    // Before the normal tasks are filled the earned number can be negative, and the floor turns it
    // into 0.
    return Clamped(std::max<int64_t>(0, earned - vo.loopClaimedCount));
}

ItemList PassProxy::RewardsOf(const Tab_PassNew* row, bool free) {
    if (row == nullptr) return {};
    ItemList items = Parse(free ? row->RewardFree : row->RewardCharge, row->Id);
    Substitute(items);
    return items;
}

ItemList PassProxy::ClaimLoopRewards() {
    const int32_t n = GetClaimLoopCount();
    if (n == 0 || !IsGoldPassUnlock()) return {};
    const Tab_PassNew* loop = TableManager::GetPassNewByID(LoopTaskId());
    ItemList items;
    if (loop) {
        items = LoopReward(*loop, true, n);
        Append(items, LoopReward(*loop, false, n));
    }
    // Raised by the n read at the top, so a repeated call finds nothing left until more points
    // come in.
    GetActivityVo()->loopClaimedCount += n;
    SubstituteAndMerge(items);
    return items;
}

std::pair<ItemList, ItemList> PassProxy::ClaimAll() {
    const int32_t current = GetCurrentTaskId();
    const bool gold = IsGoldPassUnlock();
    ItemList freeList, goldList;
    // Starts at the first task each time, so gold rewards of tasks whose free side was claimed
    // before the gold track was bought are picked up too.
    for (int32_t id = MinId(), last = ClaimRangeEnd(GetActivityVo()->collectedCount); id <= last; ++id) {
        const Tab_PassNew* row = TableManager::GetPassNewByID(id);
        if (!IsClaimedFree(id)) {
            if (row) Append(freeList, Parse(row->RewardFree, id));
            ClaimFree(id);
        }
        if (gold && !IsClaimedGold(id)) {
            if (row) Append(goldList, Parse(row->RewardCharge, id));
            ClaimGold(id);
        }
    }
    // Loop rewards need the gold track even for their free half; without it, loopClaimedCount
    // stays put and the earned ones remain claimable later.
    if (current == LoopTaskId() && gold) {
        if (const int32_t n = GetClaimLoopCount(); n > 0) {
            if (const Tab_PassNew* loop = TableManager::GetPassNewByID(current)) {
                Append(freeList, LoopReward(*loop, true, n));
                Append(goldList, LoopReward(*loop, false, n));
            }
            GetActivityVo()->loopClaimedCount += n;
        }
    }
    SubstituteAndMerge(freeList);
    SubstituteAndMerge(goldList);
    return {std::move(freeList), std::move(goldList)};
}

int32_t PassProxy::GetTheFirstPosTaskId() {
    const bool gold = IsGoldPassUnlock();
    for (int32_t id = MinId(), last = ClaimRangeEnd(GetActivityVo()->collectedCount); id <= last; ++id)
        if (!IsClaimedFree(id) || (gold && !IsClaimedGold(id))) return id;
    // Nothing is left to claim, so the task in progress is used; this can be the loop task's id,
    // which is past MaxId.
    return GetCurrentTaskId();
}

} // namespace merrowin
