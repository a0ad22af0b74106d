/*
 * Tells what the wheel's next ticket spin costs, which slots a spin draws from and with what
 * weights, and keeps the counters behind those answers. The counters live in the player record and
 * are saved with each change, while the ticket count last seen is held only in memory. Spending
 * tickets, counting a spin and clearing a pending super spin are separate calls, so the caller
 * must make each of them for a spin to be fully booked.
 */
#include "features/daily/LuckySpinProxy.h"

#include "engine/Log.h"
#include "features/daily/LuckySpinVo.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/ConstDefine.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

namespace merrowin {
namespace {

int32_t Tickets() {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->GetItemCount(ConstDefine::ItemId::Spin) : 0;
}

} // namespace

LuckySpinVo* LuckySpinProxy::Vo() const {
    UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().luckySpinVo : nullptr;
}

void LuckySpinProxy::Save() const {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

void LuckySpinProxy::FetchLastCollected() {
    mLastSpinCount = Tickets();
}

bool LuckySpinProxy::HasCollected() const {
    return mLastSpinCount != Tickets();
}

LuckySpinProxy::SpinInfo LuckySpinProxy::GetCurrentSpinInfo() const {
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    std::vector<std::vector<int32_t>> schedule;
    // A parse error leaves the schedule empty, so it ends at the same check as a missing config.
    try {
        if (global) schedule = StringTool::ParseItemList(global->LuckyspinFreeItemNeed);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("globalconfig LuckyspinFreeItemNeed: ") + e.what());
    }
    if (schedule.empty()) {
        engine::Log::Error("globalconfig LuckyspinFreeItemNeed: no entry");
        return {};
    }
    // The index is held within the schedule at both ends. With three entries, counts 0, 1 and 2
    // read entries 0, 1 and 2, and a count of 7 still reads entry 2, so the last price and group
    // stay in force from then on.
    const std::size_t used = static_cast<std::size_t>(std::max(0, GetNormalSpinCount()));
    const std::vector<int32_t>& entry = schedule[std::min(used, schedule.size() - 1)];
    if (entry.size() < 2) {
        engine::Log::Error("globalconfig LuckyspinFreeItemNeed: an entry is not [cost, group]");
        return {};
    }
    return {entry[0], entry[1]};
}

int32_t LuckySpinProxy::GetSpinGroupId(bool free) const {
    return free ? GetCurrentSpinInfo().groupId : SUPER_GROUP_ID;
}

std::vector<const Tab_Luckyspin*> LuckySpinProxy::GetGroupRows(int32_t groupId) {
    std::vector<const Tab_Luckyspin*> rows;
    if (const auto* table = TableManager::GetLuckyspin())
        for (const Tab_Luckyspin& row : *table)
            if (row.Id / 100 == groupId) rows.push_back(&row);
    return rows;
}

std::vector<int32_t> LuckySpinProxy::GetSlotWeights(bool free) const {
    const bool first = free ? GetNormalSpinCount() == 0 : GetSuperSpinCount() == 0;
    // Weights come out in the order of GetGroupRows, so weight i belongs to row i of the same
    // group.
    std::vector<int32_t> weights;
    for (const Tab_Luckyspin* row : GetGroupRows(GetSpinGroupId(free)))
        weights.push_back(first ? row->WeightFirst : row->Weight);
    return weights;
}

bool LuckySpinProxy::IsSpinAble() const {
    return Tickets() >= GetCurrentSpinInfo().cost;
}

void LuckySpinProxy::ConsumeSpin(int32_t count) {
    if (UserProxy* user = UserProxy::Instance()) user->ConsumeItem(ConstDefine::ItemId::Spin, count);
    // Taking the new count at once keeps HasCollected from reporting this spending as a change.
    FetchLastCollected();
}

void LuckySpinProxy::UpdateNormalUsedInfo() {
    if (LuckySpinVo* vo = Vo()) ++vo->usedNormalSpinCount;
    Save();
}

void LuckySpinProxy::UpdateRvUsedInfo() {
    if (LuckySpinVo* vo = Vo()) ++vo->usedRvSpinCount;
    Save();
}

void LuckySpinProxy::UpdateSuperUsedInfo() {
    if (LuckySpinVo* vo = Vo()) ++vo->usedSuperSpinCount;
    Save();
}

bool LuckySpinProxy::NeedResetToday() const {
    const LuckySpinVo* vo = Vo();
    if (!vo) return false;
    return vo->lastOpenWheelTime <= 0 ||
           TimeTool::SpanADay(vo->lastOpenWheelTime, TimeTool::GetCurTimeStamp());
}

void LuckySpinProxy::ResetToday() {
    LuckySpinVo* vo = Vo();
    if (!vo) return;
    // Only the day's counts are cleared. The ticket spin count stays because it drives the price
    // schedule, and pending super spins stay because they are already bought. The new time makes
    // NeedResetToday false until a day has passed.
    vo->usedRvSpinCount = 0;
    vo->usedSuperSpinCount = 0;
    vo->lastOpenWheelTime = TimeTool::GetCurTimeStamp();
    Save();
}

bool LuckySpinProxy::IsHaveFreeRv() const {
    return RvRemainingCount() > 0;
}

int32_t LuckySpinProxy::RvRemainingCount() const {
    const LuckySpinVo* vo = Vo();
    return ConstDefine::RV_LUCKY_SPIN_COUNT - (vo ? vo->usedRvSpinCount : 0);
}

int32_t LuckySpinProxy::GetNormalSpinCount() const {
    const LuckySpinVo* vo = Vo();
    return vo ? vo->usedNormalSpinCount : 0;
}

int32_t LuckySpinProxy::GetSuperSpinCount() const {
    const LuckySpinVo* vo = Vo();
    return vo ? vo->usedSuperSpinCount : 0;
}

void LuckySpinProxy::AddPendingSuperSpin() {
    if (LuckySpinVo* vo = Vo()) ++vo->pendingSuperSpins;
    Save();
}

int32_t LuckySpinProxy::PendingSuperSpins() const {
    const LuckySpinVo* vo = Vo();
    return vo ? vo->pendingSuperSpins : 0;
}

void LuckySpinProxy::ConsumePendingSuperSpin() {
    LuckySpinVo* vo = Vo();
    // Stops at zero, so an extra call neither changes nor saves the record.
    if (!vo || vo->pendingSuperSpins <= 0) return;
    --vo->pendingSuperSpins;
    Save();
}

void LuckySpinProxy::SetUnlockBubbleFlag() {
    if (LuckySpinVo* vo = Vo()) vo->showUnlockBubble = true;
    Save();
}

bool LuckySpinProxy::IsNeedShowUnlockBubble() const {
    const LuckySpinVo* vo = Vo();
    const UserProxy* user = UserProxy::Instance();
    // True only at the unlock level itself: a player who levels past it without the flag set no
    // longer gets the bubble.
    return vo && user && !vo->showUnlockBubble &&
           user->CurLevel() == UnlockHelper::GetLuckyWheelUnlockLevel();
}

} // namespace merrowin
