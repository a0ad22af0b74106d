#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace merrowin {

// What a bundle page of the lose screens shows of a bundle: which bundle each page offers, the
// starter pack's items by the player's day, and the coins and item icons of a bundle's content.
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
// The day of the player's life in the game, the registration day being day 1 (UTC seconds).
int32_t StarterPackDay(int64_t now, int64_t regTimeStamp);

struct StarterPack {
    ItemRows items;
    std::optional<int32_t> discount; // set by the last text whose days hold
};
// Each text is [[fromDay, toDay, discount], [item id, count], ...], toDay < 0 open-ended; the items
// of every text whose days hold `day` add up. Throws std::invalid_argument for a text that does not
// read as such a list, naming it by its position.
StarterPack StarterPackOnDay(int32_t day, const std::array<std::string, 4>& texts);

struct Shown {
    std::optional<std::string> coins; // "x{count}" of the first coin row
    ItemRows items;                   // the other rows but timed no-ads, highest item id first
};
Shown Arrange(ItemRows items);

} // namespace LoseBundleContent

} // namespace merrowin
