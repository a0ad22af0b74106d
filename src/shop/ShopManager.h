#pragma once

#include "framework/Singleton.h"
#include "platform/StoreService.h"
#include "shell/RewardDataWrapper.h"
#include "shop/PaymentInfo.h"
#include "tables/TableRecords.h"

#include <map>
#include <optional>
#include <string>

namespace merrowin {

// The shop side of purchasing: the shop table as the store's catalogue, the store's localized prices,
// price texts, and the grant of a bought product's contents.
class ShopManager : public Singleton<ShopManager> {
public:
    static constexpr const char* DEFAULT_REWARD_POS = "prefab_shop_view";

    // Registers the catalogue with the store; once, at the end of the main-scene start-up.
    void Init() override;
    void SetProductPrice(const platform::StoreProduct& product);
    // The store's localized price when it reported one, else "$" and the row's price.
    std::string GetProductPriceString(const Tab_Shopconfig& row) const;
    // Closes the wait window, records the payment and grants the contents (the caller's list when the
    // row has none). `applyNoAds` false: items 20 and 26 are left out instead of removing ads.
    void BuyItemSuccess(const PaymentInfo& info, int32_t shopId, const std::optional<ItemList>& items = {},
                        bool applyNoAds = true);
    // The same without contents.
    void BuyItemSuccessLog(const PaymentInfo& info, int32_t shopId);
    static int32_t GetItemCount(int32_t itemId, const ItemList& items);
    // The contents of a bought row: its no-ads content when ads are already removed, the starter pack's
    // day windows for 106001, merged by item.
    static ItemList GetContentList(const Tab_Shopconfig& row, int32_t shopId);
    // A table price text as a float; 0, logged, for a text that is not a number.
    static float ParsePrice(const std::string& price);
    // Opens the shared reward window with the items and the tag.
    static void OpenRewardWindow(RewardDataWrapper reward, const std::string& tag);

    bool HasBuy() const { return mHasBuy; }
    void SetHasBuy(bool value) { mHasBuy = value; }

    // Where the next purchase's rewards show; PaymentManager takes it with the purchase it starts.
    std::string CurrentRewardPos;
    std::map<std::string, std::string> StorePrice;

    // Back to a new run (tests).
    void Reset();

private:
    friend class Singleton<ShopManager>;
    ShopManager() = default;

    bool mHasBuy = false;
};

} // namespace merrowin
