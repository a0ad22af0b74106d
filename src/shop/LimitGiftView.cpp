/*
 * Shows the limited gift's window with its price, discount, countdown and items. OnOpen fills
 * everything once and picks one row or two by the item count, using the widget lists gathered in
 * OnBind; afterwards the mediator refreshes only the countdown. Buying uses the shop id stored at
 * opening, and the success callback closes the window.
 */
#include "shop/LimitGiftView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/TimeTool.h"
#include "shell/NotiName.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/OfferWindowKit.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {
namespace {

using namespace OfferWindowKit;

constexpr size_t ONE_ROW = 4;

} // namespace

void LimitGiftView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    btnPurchaseAll = &Child<engine::Button>("uiRoot/btnPurchaseAll");
    txtPriceAll = &Child<engine::FontText>("uiRoot/btnPurchaseAll/txtPrice");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    txtDiscountOff = &Child<engine::FontText>("uiRoot/discount/txtDiscountOff");
    onlyOnceTag = &Child("uiRoot/onlyOnceTag");
    group4List = &Child("uiRoot/group4List");
    group8ListOne = &Child("uiRoot/group8ListOne");
    group8ListTwo = &Child("uiRoot/group8ListTwo");
    group4Items = ItemWidgets(*group4List.Get());
    group8OneItems = ItemWidgets(*group8ListOne.Get());
    group8TwoItems = ItemWidgets(*group8ListTwo.Get());
}

void LimitGiftView::OnOpen() {
    UIWindowBase::OnOpen();
    LimitGiftActivityProxy* gift = LimitGiftActivityProxy::Instance();
    SetShown(onlyOnceTag.Get(), gift && gift->IsPayNew());
    // Kept in the member because OnBuyPressed sells this same id; without a proxy the constant
    // stands in.
    limitGift = gift ? gift->GetShopId() : LimitGiftActivityProxy::SHOP_ID;
    SetText(txtPriceAll.Get(), OfferWindow::PriceText(limitGift));
    UpdateTimer();
    if (const Tab_Shopconfig* row = TableManager::GetShopconfigByID(limitGift))
        SetText(txtDiscountOff.Get(), OfferWindow::DiscountText(*row));
    if (gift) {
        gift->CloseRedPointFlag();
        // Opening the window counts as the pop-up, so NeedPopup stays false until UpdateActivityVo
        // clears the flag.
        gift->SetPopupOnceFlag();
    }
    const ItemList items = ContentOf(limitGift);
    // Four items still fit the single row, five switch to two. An empty list also takes the single
    // row, with its widgets all hidden.
    const bool oneRow = items.size() <= ONE_ROW;
    SetShown(group4List.Get(), oneRow);
    SetShown(group8ListOne.Get(), !oneRow);
    SetShown(group8ListTwo.Get(), !oneRow);
    if (oneRow) {
        SetRewards(items, 0, ONE_ROW - 1, group4Items);
    } else {
        SetRewards(items, 0, ONE_ROW - 1, group8OneItems);
        // With six items, entries 0 to 3 go to the first list and 4 and 5 to this one. size() - 1
        // cannot wrap here, as this branch has at least five items.
        SetRewards(items, ONE_ROW, items.size() - 1, group8TwoItems);
    }
}

void LimitGiftView::SetRewards(const ItemList& items, size_t index, size_t maxIndex,
                               const std::vector<CommonItem1*>& commonItemList) {
    for (size_t k = 0; k < commonItemList.size(); ++k) {
        const size_t entry = index + k;
        // Both limits matter: three items in the single row come with maxIndex 3, but entry 3 does
        // not exist, so the size test hides the fourth widget.
        if (entry <= maxIndex && entry < items.size())
            ShowEntry(commonItemList[k], items[entry], "ui_coin_2");
        else
            SetShown(commonItemList[k], false);
    }
}

void LimitGiftView::UpdateTimer() {
    const LimitGiftActivityProxy* gift = LimitGiftActivityProxy::Instance();
    SetText(txtTimer.Get(), TimeTool::FormatDHorHMorMS(gift ? gift->GetRemainingSeconds() : 0));
}

void LimitGiftView::OnBuyPressed() {
    // The purchase may finish after the window is gone, so the callback holds a weak reference and
    // closes the window only if it still resolves.
    const engine::WeakRef<LimitGiftView> self(this);
    OfferWindow::Purchase(limitGift, REWARD_TAG, [self](const PaymentInfo&) {
        if (LimitGiftView* view = self.Get()) UIManager::Instance().CloseUIWindow(view, true);
    });
}

void LimitGiftView::OnClosePressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

std::vector<std::string> LimitGiftViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

// The name goes unchecked because the one-second interval is the only notification subscribed to.
void LimitGiftViewMediator::HandleNotification(const engine::INotification&) {
    auto* view = ViewAs<LimitGiftView>();
    if (view && view->GetGameObject().ActiveInHierarchy()) view->UpdateTimer();
}

void LimitGiftViewMediator::OnRegister() {
    auto* view = ViewAs<LimitGiftView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &LimitGiftView::OnClosePressed);
    BindPress(*view, view->btnPurchaseAll.Get(), &LimitGiftView::OnBuyPressed);
}

} // namespace merrowin
