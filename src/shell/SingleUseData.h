#pragma once

#include "gameplay/LevelLoseParam.h"
#include "shell/ItemType.h"

#include <cstdint>
#include <map>
#include <span>

namespace merrowin {

// What happened during the level in play: boosters used by item id, revives, and the keys, lights and
// passenger-club points collected for the running events. Reset at every level start and never saved;
// between levels it still describes the level just played.
class SingleUseData {
public:
    void Reset();

    void AddOneKey(int32_t collected) { mCollectedKey += collected; }
    void AddOneLight(int32_t collected) { mCollectedLight += collected; }
    void AddPassengerClub(int32_t num) { mCollectedPassengerClub += num; }

    int32_t CollectedKey() const { return mCollectedKey; }
    int32_t CollectedLight() const { return mCollectedLight; }
    int32_t CollectedPassengerClub() const { return mCollectedPassengerClub; }
    int32_t NormalReviveUsedCount() const { return mNormalReviveUsedCount; }
    int32_t TotalReviveCount() const { return mTotalReviveCount; }
    // Revives paid with coins or taken for free (no video or bundle): the steps of the price ladders.
    int32_t ReviveUsedCount() const { return mReviveUsedCount; }
    int32_t ReviveAmbulanceCount() const { return mReviveAmbulanceCount; }

    // Counts a use; a revive (item 15) also counts towards the revive totals, and after a normal loss
    // towards the normal revives, whoever paid for it.
    void SaveItemConsume(int32_t itemId, int32_t num, LevelLoseType loseType, bool useAds);

    int32_t GetConsumeItemCount(int32_t itemId) const;
    // Over every used item of that kind in the item table. Throws std::runtime_error for a used item
    // the item table does not know.
    int32_t GetConsumeItemCount(ItemType itemType) const;
    int32_t GetItemUsedTotalCount(std::span<const ItemType> includeTypeList) const;

private:
    static constexpr int32_t REVIVE_ITEM_ID = 15;

    int32_t mCollectedKey = 0;
    int32_t mCollectedLight = 0;
    int32_t mCollectedPassengerClub = 0;
    std::map<int32_t, int32_t> mItemUsed2Count;
    int32_t mNormalReviveUsedCount = 0;
    int32_t mTotalReviveCount = 0;
    int32_t mReviveUsedCount = 0;
    int32_t mReviveAmbulanceCount = 0;
};

} // namespace merrowin
