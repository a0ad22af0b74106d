#pragma once

#include <cstdint>

namespace merrowin {

// The kind of an item: a column of the item table. Item ids themselves are rows of that table.
enum class ItemType : int32_t {
    All = -1,
    None = 0,
    Coin = 1,
    Undo = 2,
    Exchange = 3,
    Shuffle = 4,
    Expansion = 5,
    RVTicket = 6,
    Power = 8,
    PowerLimit = 9,
    Revival = 10,
    RemoveAds = 15,
    Spin = 16,
    DoubleX2 = 17,
    Hoe = 23,
    Shuffle_Free_Once = 24,
    Expansion_Free_Once = 25,
    Daily_Challenge_Medal = 26,
    Avatar_Frame = 27,
    Avatar_Badge = 28,
    Collection_Pack = 30,
};

} // namespace merrowin
