/*
 * Runs the remove-ads window: OnBind finds the widgets, the mediator ties the two buttons to the
 * press handlers, and a successful purchase closes the window and opens the purchased view.
 */
#include "shop/NoAdsViewUI.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/CommonPurchasedView.h"
#include "shop/OfferWindowKit.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {

void NoAdsViewUI::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnBuy = &Child<engine::Button>("uiRoot/btnBuy");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
}

void NoAdsViewUI::OnBuyPressed() {
    // The payment may finish after the window is gone, so the callback holds a weak reference. The
    // close is then skipped, but the purchased view still opens.
    const engine::WeakRef<NoAdsViewUI> self(this);
    OfferWindow::Purchase(REMOVE_ADS, "", [self](const PaymentInfo&) {
        if (NoAdsViewUI* window = self.Get()) UIManager::Instance().CloseUIWindow(window, true);
        CommonPurchasedView::Open(REMOVE_ADS);
    });
}

void NoAdsViewUI::OnClosePressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void NoAdsViewUIMediator::OnRegister() {
    NoAdsViewUI* view = ViewAs<NoAdsViewUI>();
    if (!view) return;
    BindPress(*view, view->btnBuy.Get(), &NoAdsViewUI::OnBuyPressed);
    BindPress(*view, view->btnClose.Get(), &NoAdsViewUI::OnClosePressed);
}

} // namespace merrowin
