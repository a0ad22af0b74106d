/*
 * Sells the privilege for seven days or for good. OnOpen fills both prices, the mediator binds the
 * buttons, and either buy button leads to Purchase with its own shop id. Payment success arrives
 * in a static method that also works once the window is gone.
 */
#include "shop/UIPrivilegeView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shop/CommonPurchasedView.h"
#include "shop/OfferWindowKit.h"
#include "shop/PaymentManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {

void UIPrivilegeView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    btn7Days = &Child<engine::Button>("uiRoot/btn7Days");
    txtPrice7Days = &Child<engine::FontText>("uiRoot/btn7Days/txtPrice");
    btnForever = &Child<engine::Button>("uiRoot/btnForever");
    txtPriceForever = &Child<engine::FontText>("uiRoot/btnForever/txtPrice");
}

void UIPrivilegeView::OnOpen() {
    UIWindowBase::OnOpen();
    // Prices are read at each opening, not at binding, so a reopened window shows the current
    // ones.
    OfferWindowKit::SetText(txtPrice7Days.Get(), OfferWindow::PriceText(PRIVILEGE_7));
    OfferWindowKit::SetText(txtPriceForever.Get(), OfferWindow::PriceText(PRIVILEGE_FOREVER));
}

void UIPrivilegeView::Purchase(int32_t shopId) {
    // The payment can outlast the window, so the callback captures a weak reference and the id,
    // never this.
    const engine::WeakRef<UIPrivilegeView> self(this);
    PaymentManager::Instance().InitiatePurchase(
        shopId, [self, shopId](const PaymentInfo&) { OnPurchaseSucceed(self.Get(), shopId); }, {}, "");
}

void UIPrivilegeView::OnPurchaseSucceed(UIPrivilegeView* openWindow, int32_t shopId) {
    CommonPurchasedView::Open(shopId);
    // A null window only skips the close; the notice, event and notification still go out.
    if (openWindow) UIManager::Instance().CloseUIWindow(openWindow, true);
    EventManager::Send(GamePlayEvent::ActivePrivilege{});
    // Sent through the facade because a static method has no window to send from.
    GameFacade::Instance().SendNotification(NotiName::PRIVILEGE_ENABLE);
}

void UIPrivilegeView::OnClosePressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// Needs the buttons OnBind has looked up.
void UIPrivilegeViewMediator::OnRegister() {
    UIPrivilegeView* view = ViewAs<UIPrivilegeView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &UIPrivilegeView::OnClosePressed);
    BindPress(*view, view->btn7Days.Get(), &UIPrivilegeView::On7DaysPressed);
    BindPress(*view, view->btnForever.Get(), &UIPrivilegeView::OnForeverPressed);
}

} // namespace merrowin
