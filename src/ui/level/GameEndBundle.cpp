/*
 * Fills one paid bundle page from its shop row and starts the payment for it. OnBind has to find
 * the widgets before Init can fill them; Init then stores the shop id and the revive mark, and
 * LoseBundleContent turns the row into a discount, a coin text and item entries. A press on the
 * buy button works with the id and mark of the latest Init, and the mark picks the reward position
 * that is set before the payment begins.
 */
#include "ui/level/GameEndBundle.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/OfferRules.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/WindowButtons.h"
#include "ui/level/LoseBundleContent.h"

namespace merrowin {
namespace {

void SetText(const engine::WeakRef<engine::FontText>& ref, const std::string& text) {
    if (engine::FontText* component = ref.Get()) component->SetText(text);
}

engine::GameObject* Optional(engine::GameObject& root, const char* path) {
    engine::Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

} // namespace

void GameEndBundle::OnBind() {
    txtBundleName = &Child<engine::FontText>("txtBundleName");
    txtCoinNum = &Child<engine::FontText>("coins/txtCoinNum");
    txtSale = &Child<engine::FontText>("moreObj/txtSale");
    btnPurchase = &Child<engine::Image>("btnPurchase");
    txtPrice = &Child<engine::FontText>("btnPurchase/txtPrice");
    // Cleared first, so binding again cannot leave more than ITEM_WIDGETS entries.
    itemList.clear();
    for (int k = 0; k < ITEM_WIDGETS; ++k)
        itemList.emplace_back(&CommonItem1::On(Child("items/item" + std::to_string(k))));
    // Both markers may be left out of a layout.
    reviveTitle = Optional(GetGameObject(), "reviveTitle");
    moreObj = Optional(GetGameObject(), "moreObj");
}

void GameEndBundle::Init(int32_t shopId, bool revive) {
    mShopIdInTable = shopId;
    mRevive = revive;
    // Init can run again on the same page, so the press is bound once. The handler reads
    // mShopIdInTable at the moment of the press and so follows the latest id.
    if (!mButtonBound) {
        mButtonBound = true;
        BindPress(*this, btnPurchase.Get(), &GameEndBundle::OnPurchaseClicked);
    }
    if (engine::GameObject* mark = reviveTitle.Get()) mark->SetActive(revive);

    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    if (!row) {
        engine::Log::Error("lose bundle page: shop id " + std::to_string(shopId) +
                           " is not in the shop table; the page is left as it was");
        return;
    }
    SetText(txtPrice, ShopManager::Instance().GetProductPriceString(*row));
    SetText(txtBundleName, row->ProductName);
    const LoseBundleContent::Offer offer = LoseBundleContent::OfferOf(*row, shopId, OfferRules::DayIndex());
    SetText(txtSale, I18N::T("UI_ACTIVITY_SALE_MORE", {{"n", std::to_string(offer.discount)}}));
    if (engine::GameObject* badge = moreObj.Get()) badge->SetActive(offer.discount > 0);

    const LoseBundleContent::Shown shown = LoseBundleContent::Arrange(offer.items);
    // An offer without coins leaves the coin text unchanged.
    if (shown.coins) SetText(txtCoinNum, *shown.coins);
    for (size_t k = 0; k < itemList.size(); ++k) {
        CommonItem1* widget = itemList[k].Get();
        if (!widget) continue;
        // With two entries, widgets 0 and 1 are filled while 2 and 3 are hidden. An entry beyond
        // the last widget is not shown.
        const bool used = k < shown.items.size();
        widget->GetGameObject().SetActive(used);
        if (!used) continue;
        // An exception from one widget is logged here, so the widgets after it are still filled or
        // hidden.
        try {
            widget->SetData(shown.items[k][0], shown.items[k][1], "");
        } catch (const std::exception& error) {
            engine::Log::Error("lose bundle page " + std::to_string(shopId) + ": " + error.what());
        }
    }
}

void GameEndBundle::Purchase(int32_t shopIdInTable) {
    // The purchase takes its reward position with it; its grant shows the rewards there.
    ShopManager::Instance().CurrentRewardPos = mRevive ? REVIVE_REWARD_POS : REWARD_POS;
    PaymentManager::Instance().InitiatePurchase(
        shopIdInTable, [](const PaymentInfo&) {}, {}, "");
}

} // namespace merrowin
