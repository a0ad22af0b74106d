/*
 * Shows the player's hearts against their maximum and sells the missing ones. The mediator binds
 * the buttons once and forwards three notifications to the view: the second tick, a completed
 * video and an enabled privilege. RefreshDisplay reads everything from the proxies on each call,
 * so the window keeps no heart count of its own that could go stale. Coins are paid and hearts
 * granted within one press, while a video press only starts the ad and its heart arrives later by
 * notification. OnBind has to run first, because the other methods and the mediator use the
 * references it fills.
 */
#include "shop/PowerInfoView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/TimeTool.h"
#include "services/GameLogManager.h"
#include "shell/ItemManager.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/OfferWindowKit.h"
#include "shop/RvButtonState.h"
#include "shop/ShopView.h"
#include "shop/UIPrivilegeView.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <string>

namespace merrowin {
namespace {

using OfferWindowKit::SetShown;
using OfferWindowKit::SetText;

constexpr int32_t HEART = 7;
constexpr int32_t BOUGHT_WITH_COINS = 2;
constexpr int32_t FROM_VIDEO = 3;

// Coins for a single heart. The label and the purchase both multiply this by their heart count, so
// they quote the same rate.
int32_t HeartPrice() {
    const Tab_Item* row = TableManager::GetItemByID(HEART);
    return row ? TableHelper::GetItemPrice(*row) : 0;
}

} // namespace

void PowerInfoView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    purchaseGroup = &Child("uiRoot/purchaseGroup");
    btnCoin = &Child<engine::Button>("uiRoot/purchaseGroup/btnCoin");
    btnRv = &Child<engine::Button>("uiRoot/purchaseGroup/btnRv");
    // Attached at bind time, so the button follows video readiness without further calls from this
    // window.
    RvButtonState::On(btnRv->GetGameObject());
    fullGroup = &Child("uiRoot/fullGroup");
    clockGroup = &Child("uiRoot/clockGroup");
    txtTimer = &Child<engine::FontText>("uiRoot/clockGroup/txtTimer");
    txtPrice = &Child<engine::FontText>("uiRoot/purchaseGroup/btnCoin/txtPrice");
    txtBuyCount = &Child<engine::FontText>("uiRoot/purchaseGroup/btnCoin/txtBuyCount");
    txtCurCount = &Child<engine::FontText>("uiRoot/heart/txtCurCount");
    vipGroup = &Child("uiRoot/vipGroup");
    btnVip = &Child<engine::Button>("uiRoot/vipGroup/btnVip");
    vipFlag = &Child("uiRoot/heart/vipFlag");
    rvTicket = &Child("uiRoot/purchaseGroup/btnRv/rvTicket");
    rvIcon = &Child("uiRoot/purchaseGroup/btnRv/rvIcon");
}

void PowerInfoView::OnOpen() {
    UIWindowBase::OnOpen();
    RefreshDisplay();
}

// Sets each group explicitly to shown or hidden, so nothing is left over from an earlier call and
// it can be repeated freely once the references are bound.
void PowerInfoView::RefreshDisplay() {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return;
    const int32_t hearts = user->PowerItemNum();
    const int32_t maximum = user->GetMaxPowerCount();
    SetText(txtCurCount.Get(), std::to_string(hearts));
    // Hearts at or above the maximum count as full, so the difference used below is at least 1.
    const bool missing = hearts < maximum;
    SetShown(clockGroup.Get(), missing);
    SetShown(purchaseGroup.Get(), missing);
    // The full-state text takes the clock's place instead of leaving the middle of the window empty.
    SetShown(fullGroup.Get(), !missing);
    if (missing) {
        const PowerProxy* power = PowerProxy::Instance();
        const int64_t seconds = power ? power->GetRemainingSeconds() : 0;
        // The proxy gives seconds and the formatter takes milliseconds: 90 seconds go in as 90000.
        // A negative remainder is shown as zero.
        SetText(txtTimer.Get(), TimeTool::FormatMS2MS(std::max<int64_t>(0, seconds) * 1000));
        SetText(txtBuyCount.Get(), "+" + std::to_string(maximum - hearts));
        // With 2 of 5 hearts and a price of 100 each, the button reads "+3" and 300.
        SetText(txtPrice.Get(), std::to_string(HeartPrice() * (maximum - hearts)));
    }
    const bool vip = !user->IsPrivilegeExpired();
    SetShown(vipFlag.Get(), vip);
    SetShown(vipGroup.Get(), !vip);
    const bool tickets = user->RvTicketItemNum() > 0;
    SetShown(rvTicket.Get(), tickets);
    SetShown(rvIcon.Get(), !tickets);
}

// Buys all missing hearts at once. The count is asked of PowerProxy at the press rather than taken
// from the label, and a count of zero ends the press without a charge.
void PowerInfoView::OnCoinPressed() {
    UserProxy* user = UserProxy::Instance();
    const PowerProxy* power = PowerProxy::Instance();
    if (!user || !power) return;
    const int32_t count = power->LeakCount();
    if (count <= 0) return;
    const int32_t cost = HeartPrice() * count;
    UIManager& ui = UIManager::Instance();
    // With too few coins the shop is opened for coins instead; nothing is spent and this window is
    // not closed here.
    if (user->Coins() < cost) {
        if (ShopView* shop = ui.OpenUIWindow<ShopView>({}, false)) shop->Refresh({ItemType::Coin});
        return;
    }
    ItemManager& items = ItemManager::Instance();
    // The coins must be taken before the hearts are added: a refused payment leaves here with
    // nothing granted or logged.
    if (!items.ConsumeCoins(cost)) return;
    items.AddItem(HEART, static_cast<uint16_t>(count));
    PowerProxy::Instance()->ResetBeatTimeStamp();
    GameLogManager& log = GameLogManager::Instance();
    log.SendUseCoinsLog(cost, HEART, USE_COINS_POS);
    log.SendGetPowerLog(count, BOUGHT_WITH_COINS);
    ui.CloseUIWindow(this, true);
}

// Only asks for the video. The heart is granted in OnRvCompleted, once RV_COMPLETED_POWER arrives.
void PowerInfoView::OnRvPressed() {
    GameAdsManager::Instance().ShowRvAds(PowerInfoViewMediator::RV_POS);
}

void PowerInfoView::OnVipPressed() {
    UIManager::Instance().OpenUIWindow<UIPrivilegeView>({}, true);
}

void PowerInfoView::OnClosePressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void PowerInfoView::OnRvCompleted() {
    ItemManager::Instance().AddItem(HEART, 1);
    PowerProxy* power = PowerProxy::Instance();
    // Asked after the heart is added: going from 4 to 5 of 5 resets the time stamp and closes the
    // window, while 3 to 4 keeps it open with a new count and price.
    const bool full = power && power->IsFull();
    if (full) power->ResetBeatTimeStamp();
    GameLogManager::Instance().SendGetPowerLog(1, FROM_VIDEO);
    if (full)
        UIManager::Instance().CloseUIWindow(this, true);
    else
        RefreshDisplay();
}

std::vector<std::string> PowerInfoViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::RV_COMPLETED_POWER, NotiName::PRIVILEGE_ENABLE};
}

void PowerInfoViewMediator::HandleNotification(const engine::INotification& notification) {
    PowerInfoView* view = ViewAs<PowerInfoView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::ONE_SECOND_INTERVAL) {
        const PowerProxy* power = PowerProxy::Instance();
        if (power && !power->IsFull()) view->RefreshDisplay();
        // Outside the check above, so the icon follows the ticket count even while the hearts are
        // full.
        const UserProxy* user = UserProxy::Instance();
        const bool tickets = user && user->RvTicketItemNum() > 0;
        SetShown(view->rvTicket.Get(), tickets);
        SetShown(view->rvIcon.Get(), !tickets);
    } else if (name == NotiName::RV_COMPLETED_POWER) {
        view->OnRvCompleted();
    } else if (name == NotiName::PRIVILEGE_ENABLE) {
        view->RefreshDisplay();
    }
}

void PowerInfoViewMediator::OnRegister() {
    PowerInfoView* view = ViewAs<PowerInfoView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &PowerInfoView::OnClosePressed);
    BindPress(*view, view->btnCoin.Get(), &PowerInfoView::OnCoinPressed);
    BindPress(*view, view->btnRv.Get(), &PowerInfoView::OnRvPressed);
    BindPress(*view, view->btnVip.Get(), &PowerInfoView::OnVipPressed);
}

} // namespace merrowin
