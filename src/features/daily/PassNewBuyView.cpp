/*
 * Runs three pop-up windows of the pass: one sells the gold track, one greets the player with the
 * time left, and one only needs a close button. OnBind finds the widgets by path, and each
 * mediator's OnRegister then connects the presses, so binding has to come first. The one-second
 * notification refreshes the countdown of the first two windows while they are active. A purchase
 * leaves through OnPurchaseButton and comes back in the static OnPurchaseSucceed, which works with
 * or without an open window.
 */
#include "features/daily/PassNewBuyView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/daily/PassProxy.h"
#include "features/daily/PassWidgets.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shop/CommonPurchasedView.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {
namespace {

using pass_widgets::SetText;

// Sets view even when the result is false, for instance for a hidden window, so callers must go by
// the returned value and not by the pointer.
template <class V> bool ActiveView(const engine::Mediator& mediator, V*& view) {
    view = mediator.ViewAs<V>();
    return view && view->GetGameObject().ActiveInHierarchy();
}

} // namespace

std::string PassRemainingText() {
    const PassProxy* pass = PassProxy::Instance();
    // Without a proxy the text is that of zero seconds, so callers need no check of their own.
    return TimeTool::FormatDHorHMorMS(pass ? pass->GetRemainingSeconds() : 0);
}

// ---- purchase ----

void PassNewBuyView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnPurchase = &Child<engine::Image>("uiRoot/btnPurchase");
    txtPrice = &Child<engine::FontText>("uiRoot/btnPurchase/txtPrice");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
}

void PassNewBuyView::OnOpen() {
    UIWindowBase::OnOpen();
    // A missing shop row leaves the price text as the prefab has it; the window still opens.
    if (const Tab_Shopconfig* row = TableManager::GetShopconfigByID(ConstDefine::ShopIdInTable::JourneyPass))
        SetText(txtPrice, ShopManager::Instance().GetProductPriceString(*row));
    // Fills the timer at once, since the next one-second tick may be almost a second away.
    UpdateTimer();
}

void PassNewBuyView::UpdateTimer() {
    SetText(txtTimer, PassRemainingText());
}

void PassNewBuyView::OnPurchaseButton() {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(ConstDefine::ShopIdInTable::JourneyPass);
    if (row == nullptr) return;
    // Logged before the store is asked, so the log counts presses and not completed purchases.
    GameLogManager::Instance().SendPurchaseClickLog(row->GoogleProductId,
                                                    ShopManager::ParsePrice(row->Price));
    // The callback can run after the window is destroyed, so it holds a weak reference; Get then
    // gives null, which OnPurchaseSucceed accepts.
    const engine::WeakRef<PassNewBuyView> self(this);
    PaymentManager::Instance().InitiatePurchase(
        row->GoogleProductId,
        // The window may have gone while the store worked: the notices still follow the purchase.
        [self](const PaymentInfo&) { OnPurchaseSucceed(self.Get()); }, {}, "");
}

void PassNewBuyView::OnPurchaseSucceed(PassNewBuyView* openWindow) {
    if (openWindow) UIManager::Instance().CloseUIWindow(openWindow, true);
    GameFacade& facade = GameFacade::Instance();
    // The main pass window answers this by reading the gold state from the proxy again, so the
    // unlock must already be in place when it is sent.
    facade.SendNotification(NotiName::NEW_PASS_GOLD_UNLOCKED);
    facade.SendNotification(NotiName::NEW_PASS_CLAIMED_ONCE);
    CommonPurchasedView::Open(ConstDefine::ShopIdInTable::JourneyPass);
}

std::vector<std::string> PassNewBuyViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

void PassNewBuyViewMediator::HandleNotification(const engine::INotification&) {
    PassNewBuyView* view = nullptr;
    // A hidden window skips the tick; OnOpen brings its text up to date when it is opened again.
    if (ActiveView(*this, view)) view->UpdateTimer();
}

void PassNewBuyViewMediator::OnRegister() {
    PassNewBuyView* view = ViewAs<PassNewBuyView>();
    if (!view) return;
    BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
    BindPress(*view, view->btnPurchase.Get(), &PassNewBuyView::OnPurchaseButton);
}

// ---- welcome ----

void PassNewWelcomeView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
}

void PassNewWelcomeView::OnOpen() {
    UIWindowBase::OnOpen();
    UpdateTimer();
}

void PassNewWelcomeView::UpdateTimer() {
    SetText(txtTimer, PassRemainingText());
}

std::vector<std::string> PassNewWelcomeViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

void PassNewWelcomeViewMediator::HandleNotification(const engine::INotification&) {
    PassNewWelcomeView* view = nullptr;
    if (ActiveView(*this, view)) view->UpdateTimer();
}

void PassNewWelcomeViewMediator::OnRegister() {
    PassNewWelcomeView* view = ViewAs<PassNewWelcomeView>();
    if (!view) return;
    BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
    // Continue does the same as close: both take the window's normal way back.
    BindPress<UIWindowBase>(*view, view->btnContinue.Get(), &UIWindowBase::OnBackPressed);
}

// ---- help ----

void PassNewHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void PassNewHelpViewMediator::OnRegister() {
    PassNewHelpView* view = ViewAs<PassNewHelpView>();
    if (!view) return;
    BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
}

} // namespace merrowin
