#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

struct Tab_Shopconfig;

// What a bundle page of the lose screens shows of a bundle: which bundle each page offers, its
// discount and items (the starter pack's by the player's day), and the coins and item icons of them.
namespace LoseBundleContent {

using ItemRows = std::vector<std::vector<int32_t>>; // [item id, count] rows

constexpr int32_t BEGINNER_PACK = 8;
constexpr int32_t BIG_PACK = 9;
constexpr int32_t MEGA_PACK = 11;
constexpr int32_t STARTER_PACK = 106001;
constexpr int32_t COIN_ITEM = 1;
constexpr int32_t TIMED_NO_ADS_ITEM = 26;

// The shop id of the "bundle_2" (second = false) or "bundle_3" (second = true) page: the smaller
// packs for a player who never paid.
int32_t ShopIdOfPage(bool second, float payTotal);

struct Offer {
    int32_t discount = 0;
    ItemRows items;
};
// The row's discount and content by the running campaign; the starter pack instead takes the items
// of every day window that holds `day` and the discount of the last of them (the row's own when none
// holds). Content that does not read is logged and shows no items.
Offer OfferOf(const Tab_Shopconfig& row, int32_t shopId, int32_t day);

struct Shown {
    std::optional<std::string> coins; // "x{count}" of the first coin row
    ItemRows items;                   // the other rows but timed no-ads, highest item id first
};
Shown Arrange(ItemRows items);

} // namespace LoseBundleContent

} // namespace merrowin
