/*
 * Sells hoes for the dig in two ways, a rewarded video or coins, and shows a help window that only
 * closes. Both ways follow one order: the hoes are first added to the event's record through
 * HiddenTreasureProxy, and then a notification goes out carrying the number gained. While the buy
 * window is enabled, a one-second timer keeps the coin bar and the ticket or video mark current.
 * Callbacks that can run later hold a weak reference and check it, because the window may be gone
 * by then.
 */
#include "features/events/HiddenTreasureBuy.h"

#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/HiddenTreasureProxy.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "shop/ShopView.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"

#include <string>

namespace merrowin {

void HiddenTreasureBuy::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    closeBtn = &Child<engine::Image>("uiRoot/closeBtn");
    freeBtn = &Child<engine::Image>("uiRoot/freeBtn");
    RvButtonState::On(freeBtn->GetGameObject());
    rvTicket = &Child("uiRoot/freeBtn/rvTicket");
    rvIcon = &Child("uiRoot/freeBtn/rvIcon");
    buyBtn = &Child<engine::Image>("uiRoot/buyBtn");
    priceTxt = &Child<engine::FontText>("uiRoot/buyBtn/priceTxt");
    engine::GameObject& bar = Child("uiRoot/coinWnd");
    CoinAndTicketBarUI& coins = bar.AddComponent<CoinAndTicketBarUI>();
    coins.Bind(PrefabPath() + "#uiRoot/coinWnd");
    coinWnd = &coins;
    BindPress(*this, freeBtn.Get(), &HiddenTreasureBuy::OnFreeButton);
    BindPress(*this, buyBtn.Get(), &HiddenTreasureBuy::OnBuyButton);
    // The base type is spelled out because the handler is a member of UIWindowBase, not of this
    // class.
    BindPress<UIWindowBase>(*this, closeBtn.Get(), &UIWindowBase::OnBackPressed);
}

int32_t HiddenTreasureBuy::TenHoesPrice() {
    const Tab_Item* hoe = TableManager::GetItemByID(HOE_ITEM_ID);
    // The price of one hoe times the size of the batch: at 30 coins a hoe, ten hoes cost 300. The
    // label and the purchase both call this, so they follow the same table row.
    return hoe ? TableHelper::GetItemPrice(*hoe) * HiddenTreasureProxy::COIN_BUY_HOE_NUM : 0;
}

void HiddenTreasureBuy::RefreshMarks() {
    const UserProxy* user = UserProxy::Instance();
    // Without a user the ticket counts as missing. The two marks get opposite states, so one at
    // most is lit.
    const bool ticket = user && user->GetItemCount(RV_TICKET_ITEM_ID) >= 1;
    if (engine::GameObject* mark = rvTicket.Get()) mark->SetActive(ticket);
    if (engine::GameObject* mark = rvIcon.Get()) mark->SetActive(!ticket);
}

void HiddenTreasureBuy::OnEnable() {
    UIWindowBase::OnEnable();
    if (engine::FontText* text = priceTxt.Get()) text->SetText(std::to_string(TenHoesPrice()));
    // Drops a timer left from an earlier showing, so enabling the window twice does not leave two
    // of them running.
    _mDisp.Cancel();
    const engine::WeakRef<HiddenTreasureBuy> self(this);
    _mDisp.Add(engine::Interval(1.0f).Subscribe([self](std::int64_t) {
        HiddenTreasureBuy* window = self.Get();
        if (!window) return;
        if (CoinAndTicketBarUI* coins = window->coinWnd.Get()) coins->UpdateCoins();
        window->RefreshMarks();
    }));
    // Sets the marks directly, without waiting for the timer.
    RefreshMarks();
}

void HiddenTreasureBuy::OnDisable() {
    _mDisp.Cancel();
    UIWindowBase::OnDisable();
}

void HiddenTreasureBuy::OnFreeButton() {
    const int32_t limit = TableHelper::GetFreeRewardRvLimit();
    const UserProxy* user = UserProxy::Instance();
    const int32_t watched = user ? user->RvTodayWatchedControl() : 0;
    // A negative limit turns the check off. With a limit of 5, the fifth video is still offered at
    // 4 watched and refused at 5.
    if (limit >= 0 && watched >= limit) {
        std::string text = I18N::T("UI_RV_LIMIT_TIPS");
        // Each pass fills the first marker still in the text, so the order matters: the count
        // watched goes in first, then the limit. A translation with fewer markers just ends the
        // loop early.
        for (const int32_t value : {watched, limit}) {
            const auto at = text.find("%n%");
            if (at == std::string::npos) break;
            text.replace(at, 3, std::to_string(value));
        }
        UIManager::Instance().PushMessage(text);
        return;
    }
    const engine::WeakRef<HiddenTreasureBuy> self(this);
    GameAdsManager::Instance().ShowRvAds(HiddenTreasureProxy::RV_POS, [self] {
        // The hoe is the event's the moment the video completes, whatever becomes of the windows.
        if (HiddenTreasureProxy* hidden = HiddenTreasureProxy::Instance()) hidden->AddBoughtHoes(int32_t{0});
        // Sent whether or not this window still exists; only the closing below depends on it.
        GameFacade::Instance().SendNotification(NotiName::HIDDEN_TREASURE_RV_COMPLETED_HOE,
                                                static_cast<int32_t>(HiddenTreasureProxy::RV_GET_HOE_NUM));
        if (HiddenTreasureBuy* window = self.Get()) UIManager::Instance().CloseUIWindow(window, true);
    });
}

void HiddenTreasureBuy::OnBuyButton() {
    const int32_t price = TenHoesPrice();
    const UserProxy* user = UserProxy::Instance();
    // Checked before spending so that a player short of coins is led to the shop instead of
    // getting no response.
    if (!user || user->Coins() < price) {
        UIManager::Instance().OpenUIWindow<ShopView>({}, false);
        return;
    }
    // The spending can still be refused; returning here keeps the log, the hoes and the
    // notification tied to coins really taken.
    if (!ItemManager::Instance().ConsumeCoins(price)) return;
    GameLogManager::Instance().SendUseCoinsLog(price, HOE_ITEM_ID, HiddenTreasureProxy::RV_POS);
    // Counted with the spending: a stop before the reward window closes loses nothing.
    if (HiddenTreasureProxy* hidden = HiddenTreasureProxy::Instance()) hidden->AddBoughtHoes(int32_t{1});
    UIManager::Instance().CloseUIWindow(this, true);
    // Nothing from here on touches the window, so the order of closing first and notifying second
    // does not depend on it staying alive.
    GameFacade::Instance().SendNotification(NotiName::HIDDEN_TREASURE_GET_HUMMER,
                                            HiddenTreasureProxy::COIN_BUY_HOE_NUM);
}

void HiddenTreasureHelp::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    BindPress<UIWindowBase>(*this, btnClose.Get(), &UIWindowBase::OnBackPressed);
}

} // namespace merrowin
