#pragma once

#include "gameplay/LevelLoseType.h"
#include "shell/ItemType.h"

#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

// What happens during one level play: boosters used, revives, and what the running events collected.
// Reset at every level start; between levels it keeps the last level's values. Never saved.
class SingleUseData {
public:
    static constexpr int32_t REVIVE_ITEM_ID = 15;

    void Reset();

    void AddOneKey(int32_t collected) { mCollectedKey += collected; }
    void AddOneLight(int32_t collected) { mCollectedLight += collected; }
    void AddPassengerClub(int32_t num) { mCollectedPassengerClub += num; }
    int32_t CollectedKey() const { return mCollectedKey; }
    int32_t CollectedLight() const { return mCollectedLight; }
    int32_t CollectedPassengerClub() const { return mCollectedPassengerClub; }
    int32_t NormalReviveUsedCount() const { return mNormalReviveUsedCount; }
    int32_t TotalReviveCount() const { return mTotalReviveCount; }

    // A revive counts in the total, and after a normal loss also as a normal revive, whoever paid.
    void SaveItemConsume(int32_t itemId, int32_t num, LevelLoseType loseType, bool useAds);
    // Uses of the item in the level; 0 when unused.
    int32_t GetConsumeItemCount(int32_t itemId) const;
    // Uses of every item of that kind. Throws std::runtime_error for a used item the item table lacks.
    int32_t GetConsumeItemCount(ItemType itemType) const;
    // Uses of every item whose kind is listed.
    int32_t GetItemUsedTotalCount(const std::vector<ItemType>& includeTypeList) const;

private:
    int32_t mCollectedKey = 0;
    int32_t mCollectedLight = 0;
    int32_t mCollectedPassengerClub = 0;
    std::map<int32_t, int32_t> mItemUsed2Count; // item id -> uses in the level
    int32_t mNormalReviveUsedCount = 0;
    int32_t mTotalReviveCount = 0;
};

} // namespace merrowin
