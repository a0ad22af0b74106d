#include "ui/level/LoseBundleContent.h"

#include "framework/StringTool.h"

#include <algorithm>
#include <stdexcept>

namespace merrowin::LoseBundleContent {

int32_t ShopIdOfPage(bool second, float payTotal) {
    const bool neverPaid = payTotal <= 0;
    if (second) return neverPaid ? BIG_PACK : MEGA_PACK;
    return neverPaid ? BEGINNER_PACK : BIG_PACK;
}

int32_t StarterPackDay(int64_t now, int64_t regTimeStamp) {
    return static_cast<int32_t>((now - regTimeStamp) / 86400 + 1);
}

StarterPack StarterPackOnDay(int32_t day, const std::array<std::string, 4>& texts) {
    StarterPack pack;
    for (size_t k = 0; k < texts.size(); ++k) {
        ItemRows rows;
        try {
            rows = StringTool::ParseItemList(texts[k]);
        } catch (const std::exception& error) {
            throw std::invalid_argument("PaidActivityControlStarterpack" + std::to_string(k + 1) + ": " +
                                        error.what());
        }
        if (rows.empty()) continue;
        if (rows[0].size() < 3)
            throw std::invalid_argument("PaidActivityControlStarterpack" + std::to_string(k + 1) +
                                        ": the first row is not [fromDay, toDay, discount]");
        const int32_t fromDay = rows[0][0], toDay = rows[0][1];
        if (day < fromDay || (toDay >= 0 && toDay < day)) continue;
        pack.items.insert(pack.items.end(), rows.begin() + 1, rows.end());
        pack.discount = rows[0][2];
    }
    return pack;
}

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
