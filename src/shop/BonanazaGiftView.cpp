/*
 * Shows the bonanza gift window and keeps its free half looking locked until the paid half is
 * bought. OnBind caches the prefab's children, the mediator connects the buttons, and OnOpen fills
 * both halves from the shop row and puts the locks back. The base class gets the remaining time
 * and the place of the owed free part from the two overrides here, and PlayLockOpen switches the
 * free half to its unlocked look.
 */
#include "shop/BonanazaGiftView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UserProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/OfferFreePart.h"
#include "shop/OfferWindowKit.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {
namespace {

using namespace OfferWindowKit;

// The first entry is the coin amount, shown as "x" and the count.
void ShowCoins(CommonItem1* widget, const ItemList& list) {
    // An empty list hides the widget, so no earlier amount stays visible.
    if (list.empty()) {
        SetShown(widget, false);
        return;
    }
    ShowEntry(widget, list[0]);
    // Done after ShowEntry to replace the count text: a first entry whose second number is 500
    // reads "x500". An entry without a second number keeps what ShowEntry wrote.
    if (widget && list[0].size() >= 2) SetText(widget->txtCount.Get(), "x" + std::to_string(list[0][1]));
}

} // namespace

void BonanazaGiftView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    btnPurchase = &Child<engine::Button>("uiRoot/paid/btnPurchase");
    txtPrice = &Child<engine::FontText>("uiRoot/paid/btnPurchase/txtPrice");
    coin = &CommonItem1::On(Child("uiRoot/paid/coin"));
    items = ItemWidgets(Child("uiRoot/paid/items"));
    btnFreeLeft = &Child<engine::Button>("uiRoot/free/btnFreeLeft");
    btnFreeRight = &Child<engine::Button>("uiRoot/free/btnFreeRight");
    freeCoin = &CommonItem1::On(Child("uiRoot/free/freeCoin"));
    freeItems = ItemWidgets(Child("uiRoot/free/freeItems"));
    lockLeft = &Child("uiRoot/free/lockLeft");
    lockRight = &Child("uiRoot/free/lockRight");
    lockOpenEffectLeft = &Child("uiRoot/free/lockOpenEffectLeft");
    lockOpenEffectRight = &Child("uiRoot/free/lockOpenEffectRight");
}

void BonanazaGiftView::OnOpen() {
    UIWindowBase::OnOpen();
    // A reopened window must not keep the state of its last showing, so the flag, the row id and
    // the lock visuals are all set afresh.
    Purchased = false;
    BonanazaId = BonanzaGiftProxy::SHOP_ID;
    const ItemList paid = ContentOf(BonanazaId);
    const ItemList free = OfferFreePart::Content(BonanazaId);
    ShowCoins(coin, paid);
    ShowCoins(freeCoin, free);
    // After the coin amount.
    OfferWindow::FillItems(items, paid.empty() ? paid : ItemList(paid.begin() + 1, paid.end()));
    // begin() + 1 is valid only for a non-empty list, so an empty one is passed on unchanged. Of
    // three entries, the first went to freeCoin and the other two land here.
    OfferWindow::FillItems(freeItems, free.empty() ? free : ItemList(free.begin() + 1, free.end()));
    SetText(txtPrice.Get(), OfferWindow::PriceText(BonanazaId));
    // The buttons are weak references, so each is tested before its Image is looked up.
    SetGray(btnFreeLeft.Get() ? btnFreeLeft->GetGameObject().GetComponent<engine::Image>() : nullptr, true);
    SetGray(btnFreeRight.Get() ? btnFreeRight->GetGameObject().GetComponent<engine::Image>() : nullptr, true);
    SetShown(lockLeft.Get(), true);
    SetShown(lockRight.Get(), true);
    SetShown(lockOpenEffectLeft.Get(), false);
    SetShown(lockOpenEffectRight.Get(), false);
    UpdateTimer();
}

// Exact reverse of the locked look set in OnOpen, plus the opening effects. It changes visuals
// only and grants nothing.
void BonanazaGiftView::PlayLockOpen() {
    SetShown(lockLeft.Get(), false);
    SetShown(lockRight.Get(), false);
    SetGray(btnFreeLeft.Get() ? btnFreeLeft->GetGameObject().GetComponent<engine::Image>() : nullptr, false);
    SetGray(btnFreeRight.Get() ? btnFreeRight->GetGameObject().GetComponent<engine::Image>() : nullptr,
            false);
    SetShown(lockOpenEffectLeft.Get(), true);
    SetShown(lockOpenEffectRight.Get(), true);
}

void BonanazaGiftView::OnClosePressed() {
    OfferWindow::CloseOverLoseScreen(*this);
}

// Without the proxy the offer counts as having no time left.
int64_t BonanazaGiftView::OfferRemainingSeconds() const {
    const BonanzaGiftProxy* gift = BonanzaGiftProxy::Instance();
    return gift ? gift->GetRemainingSeconds() : 0;
}

// Points into the player record itself, so writing through it changes the record that
// BonanzaGiftProxy::Init checks at the next start. Null when there is no user.
int32_t* BonanazaGiftView::OwedFreePart() const {
    UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().bonanzaGiftVo.owedFreeShopId : nullptr;
}

void BonanazaGiftViewMediator::OnRegister() {
    auto* view = ViewAs<BonanazaGiftView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &BonanazaGiftView::OnClosePressed);
    // The two free buttons start the same purchase as the paid one, because the free half can only
    // be had by buying.
    for (engine::Button* button :
         {view->btnPurchase.Get(), view->btnFreeLeft.Get(), view->btnFreeRight.Get()})
        BindPress(*view, button, &BonanazaGiftView::OnBuyPressed);
}

} // namespace merrowin
