/*
 * Runs the win-streak round on top of the saved record: it builds the stage ladder when a round
 * starts, moves the streak, and answers which stages are completed or paid. Beside the record it
 * holds the carried streak, the streak the UI showed and the set of completed stages, which Init
 * refills for a running round. Interrupt sets the stored streak to 0 but keeps it in the cache,
 * and UpdateWinStreak adds to that cache or FetchWinStreak sets a value outright. Completion is
 * worked out from the stored streak on demand, while payment is recorded in claimedIds.
 */
#include "features/events/WinStreakProxy.h"

#include "features/events/TaskLadderLookups.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {

const WinStreakActivityVo* WinStreakProxy::Record() const {
    return Vo();
}

int32_t WinStreakProxy::GroupId() const {
    return mTab != nullptr ? mTab->Group : 0;
}

void WinStreakProxy::Save() {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

void WinStreakProxy::Init() {
    ActivityProxyCore::Init();
    if (Record() == nullptr) return;
    // The ladder is trimmed before the completed stages are gathered below, so those come from the
    // trimmed range. An ended round with unpaid boxes is trimmed too.
    if (IsRunning() || (IsCompleted() && HasRewardsToClaim())) FetchTableChanged();
    if (IsRunning()) {
        FetchCompletedTasks();
        mWinStreakInUI = Record()->lastWinStreak;
        mCurrentCachedWinStreak = Record()->winStreak;
    }
}

bool WinStreakProxy::IsUnlock() {
    return UnlockHelper::IsWinStreakUnlock();
}

bool WinStreakProxy::IsShowIcon() {
    if (!IsUnlock()) return UnlockHelper::IsWinStreakShowWhenUnlocked();
    if (IsRunning()) return true;
    // A reached top stage keeps its icon until its boxes are paid, also past the round's end.
    return IsCompleted() && HasRewardsToClaim();
}

void WinStreakProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    WinStreakActivityVo& vo = *Vo();
    vo.lastWinStreak = 0;
    vo.winStreak = 0;
    ActivityGroupDiffControllerProxy& groups = RegisteredProxy<ActivityGroupDiffControllerProxy>();
    // The clamp matters because the level forms the stage ids: a value outside the range would
    // select no proper ladder.
    const int32_t d = std::clamp(groups.GetDiffLevel(GroupId()), MinLevel, MaxLevel);
    vo.curLevel = d;
    // A round that reaches no stage leaves the next one a step easier.
    UpdateNextLevelValue(d - 1);
    vo.claimedIds.clear();
    vo.taskTarget.clear();
    vo.maxTaskId = 0;
    if (const auto* rows = TableManager::GetWinstreak())
        for (const Tab_Winstreak& row : *rows)
            if (row.Id > d * 100 && row.Id < d * 100 + 100) {
                // With d = 2 the test above admits ids 201 to 299, so 200 and 300 stay out.
                vo.taskTarget[row.Id] = row.WinStreak;
                vo.maxTaskId = std::max(vo.maxTaskId, row.Id);
            }
    mCurrentCachedWinStreak = 0;
    mWinStreakInUI = 0;
    mCompletedTaskIds.clear();
    Save();
}

bool WinStreakProxy::IsCompleted() {
    return CurWinStreakCount() >= WinStreakUpLimit();
}

bool WinStreakProxy::IsNeedCloseWhenComplete() {
    return !HasRewardsToClaim();
}

int32_t WinStreakProxy::CurWinStreakCount() const {
    return Record() ? Record()->winStreak : 0;
}

int32_t WinStreakProxy::MaxWinStreak() const {
    // The map is ordered by stage id, not by target, so every target is compared; an empty ladder
    // gives 0.
    int32_t top = 0;
    if (Record())
        for (const auto& [id, target] : Record()->taskTarget)
            top = std::max(top, target);
    return top;
}

int32_t WinStreakProxy::MinTaskId() const {
    return Record() ? Record()->curLevel * 100 + 1 : 0;
}

int32_t WinStreakProxy::MaxTaskId() const {
    return Record() ? Record()->maxTaskId : 0;
}

int32_t WinStreakProxy::GetLastWinStreak() const {
    return Record() ? Record()->lastWinStreak : 0;
}

// Changes the record in memory only; unlike ClaimRewardById it does not call Save.
void WinStreakProxy::ResetLastWinStreak() {
    if (Vo()) Vo()->lastWinStreak = Vo()->winStreak;
}

void WinStreakProxy::FetchCurrentCachedWinStreak() {
    mCurrentCachedWinStreak = CurWinStreakCount();
}

void WinStreakProxy::Interrupt(bool save) {
    if (!IsRunning()) return;
    WinStreakActivityVo& vo = *Vo();
    // The cache must be filled before the streak is zeroed. A streak of 4 leaves 4 in the cache
    // and 0 in the record, and UpdateWinStreak(1) then stores 5, limit permitting. A second call
    // in between would cache 0.
    mCurrentCachedWinStreak = vo.winStreak;
    vo.lastWinStreak = vo.winStreak;
    vo.winStreak = 0;
    if (save) Save();
}

void WinStreakProxy::UpdateWinStreak(int32_t streak) {
    if (!IsRunning()) return;
    const int32_t limit = WinStreakUpLimit();
    WinStreakActivityVo& vo = *Vo();
    if (vo.winStreak >= limit) return;
    // The base is the streak carried into the level: the stored one is 0 while it is played.
    vo.winStreak = std::min(mCurrentCachedWinStreak + streak, limit);
    vo.lastWinStreak = mWinStreakInUI;
    // The sum restarts at each call, so stages completed earlier are not added twice. At level 2,
    // two completed stages with tags 1 and 0 give 1 + 1 + 0 = 2.
    int32_t next = vo.curLevel - 1;
    for (int32_t id = MinTaskId(); id <= vo.maxTaskId; ++id) {
        if (!IsTaskCompleted(id)) continue;
        if (const Tab_Winstreak* row = TableManager::GetWinstreakByID(id)) next += row->DifficultyTag;
        // insert reports true only for an id not yet in the set, so a stage is logged once
        // although the loop meets it after each later win.
        if (mCompletedTaskIds.insert(id).second)
            GameLogManager::Instance().SendActivityTaskCompleted(EVENT_NAME, vo.curLevel, vo.id, id);
    }
    UpdateNextLevelValue(next);
    Save();
}

void WinStreakProxy::FetchWinStreak(int32_t cached) {
    if (!IsRunning()) return;
    Vo()->winStreak = cached;
    mCurrentCachedWinStreak = cached;
    Save();
}

int32_t WinStreakProxy::GetTaskTarget(int32_t taskId) const {
    if (!Record()) return 0;
    const auto found = Record()->taskTarget.find(taskId);
    return found == Record()->taskTarget.end() ? 0 : found->second;
}

bool WinStreakProxy::IsTaskCompleted(int32_t taskId) const {
    // GetTaskTarget gives 0 for an unknown id, which any streak would meet, hence the contains
    // check first. While Interrupt holds the stored streak at 0, stages with a positive target
    // read as not completed.
    return Record() && Record()->taskTarget.contains(taskId) && CurWinStreakCount() >= GetTaskTarget(taskId);
}

bool WinStreakProxy::IsTaskClaimedById(int32_t taskId) const {
    return Record() && std::ranges::find(Record()->claimedIds, taskId) != Record()->claimedIds.end();
}

// Only records the payment: it neither checks completion nor hands out items. A repeated id is not
// added twice.
void WinStreakProxy::ClaimRewardById(int32_t taskId) {
    if (!Vo()) return;
    if (!IsTaskClaimedById(taskId)) Vo()->claimedIds.push_back(taskId);
    Save();
}

std::vector<std::vector<int32_t>> WinStreakProxy::GetRewardsById(int32_t taskId) const {
    const Tab_Winstreak* row = TableManager::GetWinstreakByID(taskId);
    if (row == nullptr || !Record()) return {};
    return StringTool::ParseItemList(
        Record()->rewardGroup == ActivityRewardGroup::GroupNew ? row->RewardControl1 : row->RewardList);
}

bool WinStreakProxy::HasRewardsToClaim() const {
    // With targets 1, 3 and 5 for stages 201 to 203, a streak of 3 and 201 claimed, the loop stops
    // at 202.
    for (int32_t id = MinTaskId(), top = MaxTaskId(); Record() && id <= top; ++id)
        if (IsTaskCompleted(id) && !IsTaskClaimedById(id)) return true;
    return false;
}

int32_t WinStreakProxy::GetTaskIdByWinStreak(int32_t winStreak) const {
    return Record() ? ladder::TaskIdByCount(Record()->taskTarget, winStreak) : 0;
}

int32_t WinStreakProxy::GetTaskNeed(int32_t taskId) const {
    return Record() ? ladder::TaskNeed(Record()->taskTarget, MinTaskId(), taskId) : 0;
}

int32_t WinStreakProxy::GetTaskProgress(int32_t winStreak) const {
    return Record() ? ladder::TaskProgress(Record()->taskTarget, MinTaskId(), winStreak) : 0;
}

bool WinStreakProxy::NeedWarningWhenExitGame() const {
    // Reads the cache because the stored streak is already 0 after Interrupt.
    return IsRunning() && mCurrentCachedWinStreak > 0;
}

void WinStreakProxy::UpdateNextLevelValue(int32_t nextLevel) {
    // The value goes to the activity group, not the record; UpdateActivityVo reads the group's
    // level when the next round starts.
    RegisteredProxy<ActivityGroupDiffControllerProxy>().SyncDiffLevel(GroupId(), nextLevel);
}

void WinStreakProxy::FetchTableChanged() {
    WinStreakActivityVo& vo = *Vo();
    int32_t top = 0;
    // Searches down from the stored top for the highest stage still configured. If 205 was the top
    // and rows now end at 203, then 204 and 205 are erased; a missing 202 would stay, being below
    // the new top.
    for (int32_t id = vo.maxTaskId; id >= MinTaskId(); --id) {
        if (TableManager::GetWinstreakByID(id) != nullptr) {
            top = id;
            break;
        }
    }
    // Stages the configuration no longer has are cut off the top of the running ladder.
    for (auto it = vo.taskTarget.begin(); it != vo.taskTarget.end();)
        if (it->first > top && TableManager::GetWinstreakByID(it->first) == nullptr)
            it = vo.taskTarget.erase(it);
        else
            ++it;
    vo.maxTaskId = top;
}

void WinStreakProxy::FetchCompletedTasks() {
    // Fills the set without logging, so stages completed before loading are not reported again.
    for (int32_t id = MinTaskId(), top = MaxTaskId(); id <= top; ++id)
        if (IsTaskCompleted(id)) mCompletedTaskIds.insert(id);
}

} // namespace merrowin
