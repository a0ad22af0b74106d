/*
 * Turns raw [item id, count] entries into the final list to show and grant. GetRewardTupples
 * converts card packs inside `items` itself, then filters, sums and sorts a copy. TwiceRewards
 * also edits `items`, so it has to run before GetRewardTupples to affect the result. The extra
 * item stays outside doubling, conversion and sorting.
 */
#include "shell/RewardDataWrapper.h"

#include "engine/Log.h"
#include "features/events/CollectionCardProxy.h"
#include "framework/StringTool.h"
#include "shell/ItemType.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace merrowin {
namespace {

constexpr int32_t COIN = 1;
constexpr int32_t FIRST_PACK = 30001;
constexpr int32_t LAST_PACK = 30005;

int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Entries come from table texts and may be too short; every read of entry[1] in this code relies
// on this check. Short entries are passed over, not removed.
bool IsEntry(const std::vector<int32_t>& entry) {
    return entry.size() >= 2;
}

} // namespace

RewardDataWrapper RewardDataWrapper::FromPairs(const std::vector<std::pair<int32_t, uint16_t>>& pairs,
                                               bool doubleFlag) {
    RewardDataWrapper wrapper({}, doubleFlag);
    for (const auto& [id, count] : pairs)
        wrapper.items.push_back({id, count});
    return wrapper;
}

RewardDataWrapper::RewardDataWrapper(int32_t it, uint16_t num, bool canDouble)
    : canDouble(canDouble), items{{it, num}} {}

void RewardDataWrapper::TwiceRewards() {
    // Widened before multiplying: 1,500,000,000 doubled is 3,000,000,000, which is then clamped to
    // 2,147,483,647 instead of overflowing.
    for (auto& entry : items)
        if (IsEntry(entry)) entry[1] = Saturated(int64_t{entry[1]} * 2);
}

// A missing album counts as locked. With an unlocked album, rounds up to 2 keep their packs and
// round 3 is the first to convert them.
bool RewardDataWrapper::ShouldConvertCardPacks() {
    const CollectionCardProxy* album = CollectionCardProxy::Instance();
    return !album || !album->IsUnlock() || album->GetActivityRound() > 2;
}

void RewardDataWrapper::ConvertCardPacks(ItemList& rewards) {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (!config) return;
    ItemList worth;
    // Parsing finishes before `rewards` is touched, so a malformed setting leaves the list exactly
    // as it was.
    try {
        worth = StringTool::ParseItemList(config->PackActivityItemValue);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error(std::string("globalconfig PackActivityItemValue: ") + e.what() +
                           "; card packs kept");
        return;
    }

    std::vector<std::pair<int32_t, int64_t>> totals; // item id -> amount, in order of first addition
    // Walks backwards because erasing entry i shifts only the entries after it, which have been
    // visited already. As a result, totals are collected from the last pack to the first.
    for (size_t i = rewards.size(); i-- > 0;) {
        const auto& entry = rewards[i];
        if (!IsEntry(entry) || entry[0] < FIRST_PACK || entry[0] > LAST_PACK) continue;
        // The setting is read by position: pack 30001 uses worth[0] and pack 30003 uses worth[2].
        const size_t pack = static_cast<size_t>(entry[0] - FIRST_PACK);
        if (pack >= worth.size() || !IsEntry(worth[pack])) {
            engine::Log::Error("globalconfig PackActivityItemValue has no entry for card pack " +
                               std::to_string(entry[0]) + "; the pack is kept");
            continue;
        }
        const int32_t itemId = worth[pack][0];
        auto total =
            std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == itemId; });
        if (total == totals.end()) total = totals.insert(totals.end(), {itemId, 0});
        // With worth[0] = {1, 50}, three packs of 30001 add 150 of item 1. The sum is 64-bit and
        // is clamped only when written back.
        total->second += int64_t{worth[pack][1]} * entry[1];
        rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Merging waits until the walk is over, so appended entries cannot disturb its indexes. A
    // total of 150 for an item already listed with 100 makes that entry 250.
    for (const auto& total : totals) {
        auto same = std::find_if(rewards.begin(), rewards.end(), [&](const auto& entry) {
            return IsEntry(entry) && entry[0] == total.first;
        });
        if (same != rewards.end())
            (*same)[1] = Saturated((*same)[1] + total.second);
        else
            rewards.push_back({total.first, Saturated(total.second)});
    }
}

std::vector<std::pair<int32_t, int32_t>> RewardDataWrapper::GetRewardTupples() {
    if (ShouldConvertCardPacks()) ConvertCardPacks(items);

    struct Shown {
        std::pair<int32_t, int32_t> entry;
        int32_t itemType;
    };
    std::vector<Shown> shown;
    // Empty means no coin entry was seen, which differs from a sum of 0: a coin entry with count 0
    // is still shown.
    std::optional<int64_t> coins;
    for (const auto& entry : items) {
        if (!IsEntry(entry)) continue;
        const Tab_Item* item = TableManager::GetItemByID(entry[0]);
        if (!item) {
            engine::Log::Error("reward item " + std::to_string(entry[0]) +
                               " is not in the item table; left out");
            continue;
        }
        if (entry[0] == COIN)
            coins = coins.value_or(0) + entry[1];
        else
            shown.push_back({{entry[0], entry[1]}, item->ItemType});
    }
    // The table lookup cannot give null here, since coins are only summed after the same lookup
    // succeeded in the loop.
    if (coins) shown.push_back({{COIN, Saturated(*coins)}, TableManager::GetItemByID(COIN)->ItemType});

    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    const std::vector<int32_t> noPriority;
    const std::vector<int32_t>& priority = config ? config->Priority : noPriority;
    const auto position = [&](const Shown& s) {
        auto at = std::find(priority.begin(), priority.end(), s.itemType);
        // A type missing from the priority list gets -1 and so sorts ahead of the listed ones.
        // With priority {5, 2}, types 9, 2, 5 come out as 9, 5, 2.
        const int64_t place = at == priority.end() ? -1 : at - priority.begin();
        // Card packs among themselves go by item id.
        const int32_t pack =
            s.itemType == static_cast<int32_t>(ItemType::Collection_Pack) ? s.entry.first : 0;
        return std::pair{place, pack};
    };
    // Stability matters: entries with equal keys keep their order in `items`, and coins, added
    // last, stay behind the others of their rank.
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const Shown& a, const Shown& b) { return position(a) < position(b); });

    std::vector<std::pair<int32_t, int32_t>> result;
    // Put in front without an item table lookup, and not added to the coin sum even if it holds
    // coins.
    if (IsEntry(mExtraItem)) result.emplace_back(mExtraItem[0], mExtraItem[1]);
    for (const Shown& s : shown)
        result.push_back(s.entry);
    return result;
}

} // namespace merrowin
