/*
 * Picks the shop id for a bundle page, reads that bundle's discount and items, and splits the
 * items into a coin text and a list of icons. A caller goes through ShopIdOfPage, OfferOf and
 * Arrange in that order; they share no state.
 */
#include "ui/level/LoseBundleContent.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "shop/OfferRules.h"
#include "tables/TableHelper.h"

#include <algorithm>
#include <stdexcept>

namespace merrowin::LoseBundleContent {

int32_t ShopIdOfPage(bool second, float payTotal) {
    const bool neverPaid = payTotal <= 0;
    if (second) return neverPaid ? BIG_PACK : MEGA_PACK;
    return neverPaid ? BEGINNER_PACK : BIG_PACK;
}

Offer OfferOf(const Tab_Shopconfig& row, int32_t shopId, int32_t day) {
    Offer offer;
    offer.discount = TableHelper::GetDiscount(row);
    if (shopId == STARTER_PACK) {
        const OfferRules::DayOffer pack = OfferRules::StarterPackOnDay(OfferRules::StarterPackWindows(), day);
        offer.items = pack.items;
        if (pack.open) offer.discount = pack.discount;
        return offer;
    }
    try {
        offer.items = StringTool::ParseItemList(TableHelper::GetProductContent(row));
    } catch (const std::exception& error) {
        engine::Log::Error("shop row " + std::to_string(shopId) + ": contents unreadable: " + error.what() +
                           "; the bundle page shows no items");
    }
    return offer;
}

// Going backwards keeps the indexes still to be visited valid after an erase. Rows with fewer than
// two numbers are dropped first, because the code below reads both the id and the count. Rows
// {1,500}, {3,2}, {26,1}, {5,1} give coins "x500" and items {5,1}, {3,2}.
Shown Arrange(ItemRows items) {
    Shown shown;
    // Walked from the last row, so with several coin rows the first one is what stays written.
    for (size_t k = items.size(); k-- > 0;) {
        if (items[k].size() < 2) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        if (items[k][0] == COIN_ITEM) {
            shown.coins = "x" + std::to_string(items[k][1]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
        } else if (items[k][0] == TIMED_NO_ADS_ITEM) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    std::stable_sort(
        items.begin(), items.end(),
        [](const std::vector<int32_t>& a, const std::vector<int32_t>& b) { return a[0] > b[0]; });
    shown.items = std::move(items);
    return shown;
}

} // namespace merrowin::LoseBundleContent
