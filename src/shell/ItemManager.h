#pragma once

#include "framework/Singleton.h"

#include <cstdint>
#include <string>

namespace merrowin {

// The single entry point through which the game grants and spends items: it writes the counts through
// UserProxy and tells the views with "update.item.info" (body: the item id) and "update.coin.view".
class ItemManager : public Singleton<ItemManager> {
public:
    // Counts handed to the item operations are 16-bit; larger ones are capped, never wrapped.
    static uint16_t ToCount(int64_t count);

    void ReceviveCoins(int32_t num, const std::string& pos = {});
    // False, with nothing granted, for an id the item table does not know.
    bool AddItem(int32_t itemId, uint16_t num);
    // Opens the shop and returns false when the coins are lacking.
    bool ConsumeCoins(int32_t num);
    // False, with nothing spent, when fewer than num are held.
    bool ConsumeItem(int32_t itemId, uint16_t num);
    // `itemType` is an item id: spends one of it when at least `count` are held.
    bool UseItem(int32_t itemType, int32_t count);
    void NotEnoughItemHandler(int32_t itemType);
    // Every held item at its price; items missing from the item table count nothing.
    int32_t GetItemTotalValue() const;
    // The same over coins and the four boosters only.
    int32_t GetItemTotalValueWithoutRVTicket() const;

private:
    friend class Singleton<ItemManager>;
    ItemManager() = default;

    int32_t TotalValue(bool boostersAndCoinsOnly) const;
};

} // namespace merrowin
