/*
 * Runs two no-ads gift windows from one base class, which binds the widgets, fills them, counts
 * down and starts the purchase, while the subclasses supply the content, the discount and the
 * offer's state. Opening fills the window once; after that the mediator calls Tick every second
 * and passes on the names of closed windows. Starting a purchase leaves the window open: it closes
 * once another window closes and the user record says remove-ads was purchased.
 */
#include "shop/GiftRemoveAdsView.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/TimeTool.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/CommonPurchasedView.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/OfferWindowKit.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>

namespace merrowin {
namespace {

using namespace OfferWindowKit;

// Gives 0 for a shop id with no table row, so callers need no null check.
int32_t RowDiscount(int32_t shopId) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    return row ? TableHelper::GetDiscount(*row) : 0;
}

} // namespace

void GiftNoAdsViewBase::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    btnPurchase = &Child<engine::Button>("uiRoot/btnPurchase");
    txtPrice = &Child<engine::FontText>("uiRoot/btnPurchase/txtPrice");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    txtDiscountOff = &Child<engine::FontText>("uiRoot/discount/txtDiscountOff");
    txtCoins = &Child<engine::FontText>("uiRoot/coins/txtCoins");
    itemsRoot = &Child("uiRoot/itemsRoot");
    // Collected through itemsRoot, so that binding has to come first.
    mCommonItems = ItemWidgets(*itemsRoot.Get());
}

void GiftNoAdsViewBase::OnOpen() {
    UIWindowBase::OnOpen();
    SetText(txtPrice.Get(), OfferWindow::PriceText(ShopId()));
    auto [items, discount] = Content();
    SetText(txtDiscountOff.Get(), DiscountText("UI_ACTIVITY_SALE_MORE", discount));
    const int32_t leftOut = LeftOutItem();
    // The empty test comes first because e[0] needs an element. With a left-out id of 20, the
    // entries {20, 1}, {1, 500}, {5, 2} become {1, 500}, {5, 2}; the coin step then shows "x500"
    // and leaves {5, 2} for the widgets.
    std::erase_if(items, [leftOut](const std::vector<int32_t>& e) { return e.empty() || e[0] == leftOut; });
    // Only the first entry with id 1 and an amount goes to the coin text; a further one would stay
    // among the items. Without such an entry txtCoins keeps the text it had.
    const auto coins = std::find_if(items.begin(), items.end(),
                                    [](const std::vector<int32_t>& e) { return e.size() >= 2 && e[0] == 1; });
    if (coins != items.end()) {
        SetText(txtCoins.Get(), "x" + std::to_string((*coins)[1]));
        items.erase(coins);
    }
    OfferWindow::FillItems(mCommonItems, items);
    // A content of coins alone leaves no empty item row behind.
    SetShown(itemsRoot.Get(), !items.empty());
    // Sets the countdown at once instead of waiting for the next one-second notification.
    Tick();
}

void GiftNoAdsViewBase::Tick() {
    // The text's parent is what gets hidden, so everything under it disappears together with the
    // countdown.
    engine::GameObject* timer = txtTimer ? txtTimer->GetGameObject().Parent() : nullptr;
    const bool running = OfferRunning();
    SetShown(timer, running);
    if (running) SetText(txtTimer.Get(), TimeTool::FormatDHorHMorMS(OfferRemainingSeconds()));
}

void GiftNoAdsViewBase::OnPurchasePressed() {
    // Set before the purchase starts, so the tag is already in place if the purchase completes at
    // once.
    ShopManager::Instance().CurrentRewardPos = RewardTag();
    // The notice follows the reward window's closing, not the purchase.
    PaymentManager::Instance().InitiatePurchase(
        ShopId(), [](const PaymentInfo&) {}, {}, "");
}

void GiftNoAdsViewBase::OnClosePressed() {
    OfferWindow::CloseOverLoseScreen(*this);
}

void GiftNoAdsViewBase::OnWindowClosed(const std::string& closedWindow) {
    const UserProxy* user = UserProxy::Instance();
    // Closing an unrelated window also leads here, so the purchase record decides: until it
    // reports remove-ads, the gift stays open.
    if (!user || !user->HasPurchasedRemoveAds()) return;
    if (closedWindow == ChapRewardUI::CLASS_NAME) CommonPurchasedView::Open(ShopId());
    UIManager::Instance().CloseUIWindow(this, true);
}

std::pair<ItemList, int32_t> GiftRemoveAdsView::Content() const {
    return {ContentOf(ShopId()), RowDiscount(ShopId())};
}

bool GiftRemoveAdsView::OfferRunning() const {
    // A missing proxy counts as no running offer, which keeps the timer hidden.
    const GiftRemoveAdsProxy* gift = GiftRemoveAdsProxy::Instance();
    return gift && gift->IsRunning();
}

int64_t GiftRemoveAdsView::OfferRemainingSeconds() const {
    const GiftRemoveAdsProxy* gift = GiftRemoveAdsProxy::Instance();
    return gift ? gift->GetRemainingSeconds() : 0;
}

std::pair<ItemList, int32_t> GiftIceBreakNoAdsView::Content() const {
    OfferRules::DayOffer pack = GiftIceBreakNoAdsProxy::TodayPack();
    // Today's pack sets the discount only while it is open; otherwise the shop row does. Moving
    // pack.items first is fine, as the later reads use other members.
    return {std::move(pack.items), pack.open ? pack.discount : RowDiscount(ShopId())};
}

bool GiftIceBreakNoAdsView::OfferRunning() const {
    const GiftIceBreakNoAdsProxy* gift = GiftIceBreakNoAdsProxy::Instance();
    return gift && gift->IsRunning();
}

int64_t GiftIceBreakNoAdsView::OfferRemainingSeconds() const {
    const GiftIceBreakNoAdsProxy* gift = GiftIceBreakNoAdsProxy::Instance();
    return gift ? gift->GetRemainingSeconds() : 0;
}

std::vector<std::string> GiftNoAdsViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void GiftNoAdsViewMediator::HandleNotification(const engine::INotification& notification) {
    auto* view = ViewAs<GiftNoAdsViewBase>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL) {
        view->Tick();
    } else if (notification.GetName() == NotiName::CLOSED_UI) {
        const auto* closed = notification.BodyAs<std::string>();
        // Its own closing is not a window closing around it.
        if (closed && *closed != view->UIClassName) view->OnWindowClosed(*closed);
    }
}

// The handlers are base-class methods, so one mediator serves both windows.
void GiftNoAdsViewMediator::OnRegister() {
    auto* view = ViewAs<GiftNoAdsViewBase>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &GiftNoAdsViewBase::OnClosePressed);
    BindPress(*view, view->btnPurchase.Get(), &GiftNoAdsViewBase::OnPurchasePressed);
}

} // namespace merrowin
