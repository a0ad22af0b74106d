/*
 * Turns the shop table into the store's catalogue and a paid product into items. Init gives
 * PaymentManager the products together with the ShopPurchaseResult that handles their purchases;
 * that object calls back into BuyItemSuccess, which records the payment, reads the contents
 * through GetContentList, applies no-ads items and passes the rest to the reward window. Prices
 * take a separate path: SetProductPrice stores what the store reports, and GetProductPriceString
 * prefers that to the table's price.
 */
#include "shop/ShopManager.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/OfferRules.h"
#include "shop/PaymentManager.h"
#include "shop/ShopPurchaseResult.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

#include <charconv>
#include <memory>

namespace merrowin {
namespace {

// An unreadable text is logged and becomes an empty list, so a bad table row does not throw into
// the handling of a payment already made.
ItemList ParseOrWarn(const std::string& text, int32_t shopId) {
    try {
        return StringTool::ParseItemList(text);
    } catch (const std::exception& error) {
        engine::Log::Error("shop row " + std::to_string(shopId) + ": contents unreadable: " + error.what());
        return {};
    }
}

} // namespace

void ShopManager::Init() {
    Singleton::Init();
    ProductCatalogue catalogue;
    std::map<std::string, int32_t> productToShopId;
    if (const auto* rows = TableManager::GetShopconfig()) {
        for (const Tab_Shopconfig& row : *rows) {
            catalogue.emplace(row.GoogleProductId,
                              StoreProductEntity(row.GoogleProductId, platform::StoreProductType::Consumable,
                                                 {"GooglePlay", "AmazonApps"}));
            // Rows that share a product id leave a single shop id here, that of the last row.
            productToShopId[row.GoogleProductId] = row.Id;
        }
    }
    PaymentManager::Instance().InitProducts(
        {std::any(std::move(catalogue)),
         std::any(std::shared_ptr<IPaymentResult>(
             std::make_shared<ShopPurchaseResult>(std::move(productToShopId))))});
}

void ShopManager::Reset() {
    mHasBuy = false;
    CurrentRewardPos.clear();
    StorePrice.clear();
}

void ShopManager::SetProductPrice(const platform::StoreProduct& product) {
    // Products without an id or a price text are ignored, so an earlier price is not overwritten
    // with an empty one.
    if (product.definitionId.empty()) return;
    if (product.metadata.localizedPriceString.empty()) return;
    StorePrice[product.definitionId] = product.metadata.localizedPriceString;
}

std::string ShopManager::GetProductPriceString(const Tab_Shopconfig& row) const {
    auto price = StorePrice.find(row.GoogleProductId);
    if (price != StorePrice.end() && !price->second.empty()) return price->second;
    return "$" + row.Price;
}

float ShopManager::ParsePrice(const std::string& price) {
    float value = 0;
    auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), value);
    // The whole text has to be a number: "4.99" is accepted, but "4.99 USD" stops at the space and
    // gives 0.
    if (error != std::errc() || end != price.data() + price.size()) {
        engine::Log::Warning("shop price '" + price + "' is not a number");
        return 0;
    }
    return value;
}

// Returns the count of the first match, so a list that may repeat an item should be merged first:
// {{1, 5}, {1, 3}} gives 5 for item 1.
int32_t ShopManager::GetItemCount(int32_t itemId, const ItemList& items) {
    for (const auto& pair : items)
        if (pair.size() >= 2 && pair[0] == itemId) return pair[1];
    return 0;
}

ItemList ShopManager::GetContentList(const Tab_Shopconfig& row, int32_t shopId) {
    const std::string& noAds = TableHelper::GetNoAdsProductContent(row);
    ItemList list = ParseOrWarn(
        !noAds.empty() && OfferRules::AdsRemoved() ? noAds : TableHelper::GetProductContent(row), shopId);
    if (shopId == ConstDefine::ShopIdInTable::StarterPackNoAdsGift) {
        // Every configured day window that holds today adds its items.
        list = OfferRules::StarterPackOnDay(OfferRules::StarterPackWindows(), OfferRules::DayIndex()).items;
    }
    try {
        StringTool::MergerItems(list);
    } catch (const std::exception& error) {
        engine::Log::Error("shop row " + std::to_string(shopId) +
                           ": an entry without a count: " + error.what());
        // One bad entry drops the whole list; BuyItemSuccess then falls back to the caller's
        // items, if it was given some.
        list.clear();
    }
    return list;
}

void ShopManager::BuyItemSuccessLog(const PaymentInfo& info, int32_t shopId) {
    PaymentManager::CloseWaitWindow();
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    // A missing row still gets its payment logged, with a price of 0.
    float price = row ? ParsePrice(row->Price) : 0.0f;
    GameLogManager::Instance().SendPurchaseSuccessLog(info.productId, price, info.transactionId);
    if (UserProxy* user = UserProxy::Instance()) user->AddRecentlyConsume(price);
}

void ShopManager::BuyItemSuccess(const PaymentInfo& info, int32_t shopId,
                                 const std::optional<ItemList>& items, bool applyNoAds) {
    BuyItemSuccessLog(info, shopId);
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    // Read before the no-ads items below are applied, because GetContentList chooses the contents
    // by whether ads are already removed.
    ItemList list = row ? GetContentList(*row, shopId) : ItemList{};
    if (list.empty() && items) list = *items;
    if (list.empty()) return;
    // Runs from the end because erasing an entry shifts only those behind it, which are already
    // done: with three entries, erasing index 2 leaves 1 and 0 in place.
    for (std::size_t i = list.size(); i-- > 0;) {
        int32_t itemId = list[i].empty() ? 0 : list[i][0];
        if (itemId != ConstDefine::ItemId::IceBreakNoAds && itemId != ConstDefine::ItemId::RemoveAds)
            continue;
        // The item leaves the list whether or not it is applied, so the reward window is not
        // handed it.
        if (applyNoAds) {
            if (itemId == ConstDefine::ItemId::IceBreakNoAds)
                GameAdsManager::Instance().PurchaseIceBreakNoAds();
            else
                GameAdsManager::Instance().PurchaseRemoveAds();
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A product that held nothing but no-ads items ends here, without a reward window.
    if (list.empty()) return;
    std::string tag = PaymentManager::Instance().TakeRewardPos(info.productId);
    if (tag.empty()) tag = DEFAULT_REWARD_POS;
    OpenRewardWindow(RewardDataWrapper(std::move(list), false), tag);
}

void ShopManager::OpenRewardWindow(RewardDataWrapper reward, const std::string& tag) {
    // The reward window grants the items when it is refreshed.
    if (UIManager::TryInstance() != nullptr) {
        ChapRewardUI::Show(std::move(reward), tag);
        return;
    }
    // No window layer (a tool run): the items are still granted, under the same tag.
    if (UserProxy* user = UserProxy::Instance()) user->ChapterRewardDataSaveAndLog(reward.items, tag, true);
}

} // namespace merrowin
