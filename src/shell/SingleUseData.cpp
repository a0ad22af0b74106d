/*
 * Tallies item uses by id and answers by id or by item type. Types are looked up in the item table
 * only when asked for, so an unknown id is accepted by SaveItemConsume and throws later, in the
 * queries by type.
 */
#include "shell/SingleUseData.h"

#include "tables/TableManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace merrowin {

void SingleUseData::Reset() {
    *this = SingleUseData();
}

void SingleUseData::SaveItemConsume(int32_t itemId, int32_t num, LevelLoseType loseType, bool useAds) {
    mItemUsed2Count[itemId] += num;
    if (itemId != REVIVE_ITEM_ID) return;
    ++mTotalReviveCount;
    if (loseType == LevelLoseType::Normal) ++mNormalReviveUsedCount;
    // Uses paid by ads stop here. A revive by ad after a normal loss raises the total and normal
    // counts but not mReviveUsedCount. These counters rise by one per call, whatever num is.
    if (useAds) return;
    if (loseType == LevelLoseType::Normal) ++mReviveUsedCount;
    if (loseType == LevelLoseType::AmbulanceDead) ++mReviveAmbulanceCount;
}

int32_t SingleUseData::GetConsumeItemCount(int32_t itemId) const {
    const auto found = mItemUsed2Count.find(itemId);
    return found == mItemUsed2Count.end() ? 0 : found->second;
}

int32_t SingleUseData::GetConsumeItemCount(ItemType itemType) const {
    return GetItemUsedTotalCount(std::span(&itemType, 1));
}

int32_t SingleUseData::GetItemUsedTotalCount(std::span<const ItemType> includeTypeList) const {
    int32_t total = 0;
    for (const auto& [itemId, count] : mItemUsed2Count) {
        const Tab_Item* item = TableManager::GetItemByID(itemId);
        // Thrown for any unknown id in the map, even when the caller asked about other types.
        if (item == nullptr)
            throw std::runtime_error("item " + std::to_string(itemId) +
                                     " used in the level is not in the item table");
        if (std::ranges::find(includeTypeList, static_cast<ItemType>(item->ItemType)) !=
            includeTypeList.end())
            total += count;
    }
    return total;
}

} // namespace merrowin
