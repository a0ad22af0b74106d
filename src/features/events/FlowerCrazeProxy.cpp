/*
 * Keeps the flower-craze round: a chain of tasks worked through in order, with a point for each
 * and reward boxes along the way. Queries go through Record, which also answers from the saved
 * player data when there is no live round, while changes go through the live record and mostly
 * save at once. A purchase is noted by StartPurchase, matched to its task by PurchasedTaskId and
 * closed by SettlePurchase, which advances the chain.
 */
#include "features/events/FlowerCrazeProxy.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <string>

namespace merrowin {

// Null only when there is neither a live round nor a user proxy; the getters below then return
// their defaults.
const FlowerCrazeVo* FlowerCrazeProxy::Record() const {
    if (Vo() != nullptr) return Vo();
    const UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().flowerCrazeVo : nullptr;
}

void FlowerCrazeProxy::Save() {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

bool FlowerCrazeProxy::IsUnlock() {
    return UnlockHelper::IsFlowerCrazeUnlock();
}

// The base update runs first, as the live record is used right after it; then the chain goes back
// to task 1 with nothing completed.
void FlowerCrazeProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    FlowerCrazeVo& vo = *Vo();
    vo.scores = 0;
    vo.currentTaskId = 1;
    vo.lastCompletedTaskId = 0;
    vo.stageClaimList.clear();
    // Saved at once: a restart before the next save would otherwise find the old round's chain under
    // the new round's id.
    Save();
}

int32_t FlowerCrazeProxy::GetCurrentScore() const {
    return Record() ? Record()->scores : 0;
}

int32_t FlowerCrazeProxy::GetCurrentTaskId() const {
    return Record() ? Record()->currentTaskId : -1;
}

int32_t FlowerCrazeProxy::GetLastCompletedTaskId() const {
    return Record() ? Record()->lastCompletedTaskId : 0;
}

// The row count serves as the highest task id, which relies on the table's ids running from 1
// without gaps.
int32_t FlowerCrazeProxy::GetMaxId() {
    const auto* rows = TableManager::GetEndlessTreasureItem();
    return rows ? static_cast<int32_t>(rows->size()) : 0;
}

// Moves the chain on by one task. With 30 rows, completing 29 makes 30 current; completing 30 sets
// the current task to -1, and any further call returns at once.
void FlowerCrazeProxy::CompletedTaskById() {
    FlowerCrazeVo& vo = *GetActivityVo();
    const int32_t c = vo.currentTaskId;
    if (c < 1) return;
    vo.lastCompletedTaskId = c;
    vo.currentTaskId = c + 1;
    vo.scores += 1;
    if (c >= GetMaxId()) {
        vo.currentTaskId = -1;
        // Only a live round can be finished; otherwise the ended chain is just saved below.
        if (mVo != nullptr) {
            Finish(); // saves
            return;
        }
    }
    Save();
}

// Neither checks for a duplicate nor saves; both are left to the caller.
void FlowerCrazeProxy::ClaimStageRewards(int32_t stageId) {
    GetActivityVo()->stageClaimList.push_back(stageId);
}

bool FlowerCrazeProxy::IsStageRewardClaimed(int32_t stageId) const {
    const FlowerCrazeVo* vo = Record();
    return vo && std::find(vo->stageClaimList.begin(), vo->stageClaimList.end(), stageId) !=
                     vo->stageClaimList.end();
}

// Returns pairs of position and row id for rows with a box. Rows without one still count, so a box
// on the third row has position 3, the score reached after three tasks.
std::vector<std::pair<int32_t, int32_t>> FlowerCrazeProxy::GetStageScores() {
    std::vector<std::pair<int32_t, int32_t>> boxes;
    const auto* rows = TableManager::GetEndlessTreasureItem();
    if (rows == nullptr) return boxes;
    int32_t position = 0;
    for (const Tab_EndlessTreasureItem& row : *rows) {
        ++position;
        if (!row.BarReward.empty()) boxes.emplace_back(position, row.Id);
    }
    return boxes;
}

// An id below 1, such as the -1 of an ended chain, gives no rewards silently; a missing or
// malformed row is logged as well.
std::optional<std::vector<std::vector<int32_t>>> FlowerCrazeProxy::GetTaskRewards(int32_t taskId) {
    if (taskId < 1) return std::nullopt;
    const Tab_EndlessTreasureItem* row = TableManager::GetEndlessTreasureItemByID(taskId);
    if (row == nullptr) {
        engine::Log::Error("endless_treasure_item: no row " + std::to_string(taskId));
        return std::nullopt;
    }
    try {
        return StringTool::ParseItemList(row->ItemReward);
    } catch (const ItemListFormatError& error) {
        engine::Log::Error("endless_treasure_item: row " + std::to_string(taskId) +
                           " ItemReward: " + error.what());
        return std::nullopt;
    }
}

// Saved before the purchase completes, so the task it was meant for survives a restart.
void FlowerCrazeProxy::StartPurchase(int32_t shopId) {
    FlowerCrazeVo& vo = *GetActivityVo();
    vo.purchaseTaskId = vo.currentTaskId;
    vo.purchaseShopId = shopId;
    Save();
}

// The noted task wins over the current one: bought at task 4, the purchase still yields 4 after
// the chain has reached 5. Another shop id falls back to the current task, or -1 when the chain
// has ended.
int32_t FlowerCrazeProxy::PurchasedTaskId(int32_t shopId) const {
    const FlowerCrazeVo* vo = Record();
    if (vo == nullptr) return -1;
    if (vo->purchaseShopId == shopId && vo->purchaseTaskId >= 1) return vo->purchaseTaskId;
    return vo->currentTaskId >= 1 ? vo->currentTaskId : -1;
}

// The note is cleared first so that either save below stores it cleared. A task the chain has
// already passed does not advance it again, and the lower bound keeps -1 from matching an ended
// chain.
void FlowerCrazeProxy::SettlePurchase(int32_t taskId) {
    FlowerCrazeVo& vo = *GetActivityVo();
    vo.purchaseTaskId = -1;
    vo.purchaseShopId = 0;
    if (taskId >= 1 && taskId == vo.currentTaskId) {
        CompletedTaskById(); // saves
        return;
    }
    Save();
}

} // namespace merrowin
