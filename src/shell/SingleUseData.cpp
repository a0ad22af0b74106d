#include "shell/SingleUseData.h"

#include "tables/TableManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace merrowin {
namespace {

ItemType KindOf(int32_t itemId) {
    const Tab_Item* row = TableManager::GetItemByID(itemId);
    if (row == nullptr)
        throw std::runtime_error("item table: no row for used item " + std::to_string(itemId));
    return static_cast<ItemType>(row->ItemType);
}

} // namespace

void SingleUseData::Reset() {
    *this = SingleUseData();
}

void SingleUseData::SaveItemConsume(int32_t itemId, int32_t num, LevelLoseType loseType, bool useAds) {
    (void)useAds; // an ad-paid revive counts like any other
    mItemUsed2Count[itemId] += num;
    if (itemId != REVIVE_ITEM_ID) return;
    mTotalReviveCount += 1;
    if (loseType == LevelLoseType::Normal) mNormalReviveUsedCount += 1;
}

int32_t SingleUseData::GetConsumeItemCount(int32_t itemId) const {
    const auto found = mItemUsed2Count.find(itemId);
    return found == mItemUsed2Count.end() ? 0 : found->second;
}

int32_t SingleUseData::GetConsumeItemCount(ItemType itemType) const {
    return GetItemUsedTotalCount({itemType});
}

int32_t SingleUseData::GetItemUsedTotalCount(const std::vector<ItemType>& includeTypeList) const {
    int32_t total = 0;
    for (const auto& [itemId, count] : mItemUsed2Count)
        if (std::ranges::find(includeTypeList, KindOf(itemId)) != includeTypeList.end()) total += count;
    return total;
}

} // namespace merrowin
