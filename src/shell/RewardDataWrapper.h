#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

using ItemList = std::vector<std::vector<int32_t>>;

// One reward grant, built by the caller from table texts or code and handed to the shared reward
// window, which shows and grants GetRewardTupples. Entries are [item id, count].
class RewardDataWrapper {
public:
    RewardDataWrapper() = default;
    // The entries are copied.
    RewardDataWrapper(ItemList items, bool doubleFlag) : canDouble(doubleFlag), items(std::move(items)) {}
    RewardDataWrapper(int32_t it, uint16_t num, bool canDouble);
    // One entry per (item id, count) pair, in order.
    static RewardDataWrapper FromPairs(const std::vector<std::pair<int32_t, uint16_t>>& pairs,
                                       bool doubleFlag);

    void AssignItemNum(int32_t itemId, uint16_t num) { items.push_back({itemId, num}); }
    void SetExtraInfo(std::string info) { extraInfo = std::move(info); }
    void SetVipFlag(bool flag) { showVipFlag = flag; }
    bool CanDouble() const { return canDouble; }
    void SetCanDouble(bool value) { canDouble = value; }
    void AddExtraReward(const std::vector<int32_t>& rewards) { mExtraItem = rewards; }
    void TwiceRewards();

    // The entries to show and grant, in display order: card packs turned into their items while the
    // card album does not hand them out, coins summed into one entry after the others, then sorted by
    // the global item priority; the extra entry first. Entries whose item the item table does not know
    // are logged and left out.
    std::vector<std::pair<int32_t, int32_t>> GetRewardTupples();

    // Whether card packs are to become the items they are worth: the album is locked or past the
    // rounds that hand out packs.
    static bool ShouldConvertCardPacks();
    // Replaces the card packs 30001..30005 in `rewards` by the items of the global setting
    // PackActivityItemValue, merged into the first entry of the same item or appended.
    static void ConvertCardPacks(ItemList& rewards);

    std::string extraInfo;
    bool isChapReward = false;
    bool canDouble = false;
    ItemList items;
    std::vector<int32_t> mExtraItem;
    bool isHaveExtra = false;
    bool showVipFlag = false;
    bool sendLog = true;
    // Credited by the caller already (kept even if the app dies before the window shows): the window
    // shows it and grants only what its own offers add.
    bool granted = false;
};

} // namespace merrowin
