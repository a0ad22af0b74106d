/*
 * Fills a pop-up from the global config and the player's ticket count, and turns its two buttons
 * into an ad request or a plain close. OnRegister reads the button references that OnBind fills,
 * so binding has to come first.
 */
#include "features/daily/WatchRvView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "tables/TableHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <string>

namespace merrowin {

void WatchRvView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    watchRvButton = &Child<engine::Button>("uiRoot/watchRvButton");
    RvButtonState::On(watchRvButton->GetGameObject());
    closeButton = &Child<engine::Button>("uiRoot/closeButton");
    txtRewardCoin = &Child<engine::FontText>("uiRoot/reward/txtRewardCoin");
    rvTicket = &Child("uiRoot/watchRvButton/rvTicket");
    rvIcon = &Child("uiRoot/watchRvButton/rvIcon");
}

void WatchRvView::OnOpen() {
    UIWindowBase::OnOpen();
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    // Without a global config the label reads "x0" and the window still opens.
    if (txtRewardCoin) txtRewardCoin->SetText("x" + std::to_string(global ? global->RewardvideoFreeCoin : 0));
    const UserProxy* user = UserProxy::Instance();
    // One owned ticket is enough to show the ticket icon in place of the video icon. A missing
    // user proxy counts as no tickets, so the two icons are never switched on together.
    const bool tickets = user && user->RvTicketItemNum() > 0;
    if (rvTicket) rvTicket->SetActive(tickets);
    if (rvIcon) rvIcon->SetActive(!tickets);
}

void WatchRvView::OnClose() {
    // Sent on every close, whether an ad was started or the offer was turned down.
    GameFacade::Instance().SendNotification(NotiName::REFRESH_BANNER);
}

void WatchRvView::OnWatchButton() {
    // The ad rules toast when nothing can play; the offer then stays open for another try.
    if (GameAdsManager::Instance().ShowRvAds(RV_POSITION)) UIManager::Instance().CloseUIWindow(this, true);
}

void WatchRvView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void WatchRvViewMediator::OnRegister() {
    WatchRvView* view = ViewAs<WatchRvView>();
    if (!view) return;
    BindPress(*view, view->watchRvButton.Get(), &WatchRvView::OnWatchButton);
    BindPress(*view, view->closeButton.Get(), &WatchRvView::OnCloseButton);
}

} // namespace merrowin
