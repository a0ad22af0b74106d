/*
 * Offers one more slot for a stocked item, coins or a rewarded video, and sends the choice to the
 * gameplay as an Expansion event. OnOpen picks which buttons show from the stock, the daily watch
 * limit and the unlock state. The mediator then routes both pay buttons to OnUnlockClick and both
 * watch buttons to OnWatchClick. Neither handler changes the stock or the coins here; they check,
 * send the event and close the window. While the window is visible, a one-second notification
 * keeps the ticket icons current.
 */
#include "ui/level/GameItemExpansionUseView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/widgets/RvTicketBarUI.h"

namespace merrowin {

namespace {

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}
void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}
void SetText(const engine::WeakRef<engine::TextGraphic>& text, int32_t value) {
    if (engine::TextGraphic* label = text.Get()) label->SetText(std::to_string(value));
}

int32_t WatchLimit() {
    return TableHelper::GetFreeRewardRvLimit();
}
// Without a user the count is 0, so a limit above zero still allows watching.
int32_t Watched() {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->RvTodayWatchedControl() : 0;
}
// A negative limit means no limit at all. With a limit of 5, a count of 4 still allows a video and
// 5 does not; a limit of 0 allows none.
bool WatchAllowed() {
    return WatchLimit() < 0 || Watched() < WatchLimit();
}

// The flag is true for the first use and for a watched video, and false when the player pays with
// stock or coins.
void SendExpansion(bool free) {
    EventManager::Send(GamePlayEvent::Expansion{free, false, false});
}

} // namespace

void GameItemExpansionUseView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    btnUnlock = &Child<engine::Button>("uiRoot/btnUnlock");
    itemRoot = &Child("uiRoot/btnUnlock/itemRoot");
    txtItemCount = &Child<engine::TextGraphic>("uiRoot/btnUnlock/itemRoot/txtItemCount");
    priceRoot = &Child("uiRoot/btnUnlock/priceRoot");
    txtPrice = &Child<engine::TextGraphic>("uiRoot/btnUnlock/priceRoot/txtPrice");
    smallGrp = &Child("uiRoot/smallGrp");
    purchase = &Child<engine::Button>("uiRoot/smallGrp/purchase");
    itemRootSmall = &Child("uiRoot/smallGrp/purchase/itemRootSmall");
    txtItemCountSmall =
        &Child<engine::TextGraphic>("uiRoot/smallGrp/purchase/itemRootSmall/txtItemCountSmall");
    priceRootSmall = &Child("uiRoot/smallGrp/purchase/priceRootSmall");
    txtPriceSmall = &Child<engine::TextGraphic>("uiRoot/smallGrp/purchase/priceRootSmall/txtPriceSmall");
    purchaseRV = &Child<engine::Button>("uiRoot/smallGrp/purchaseRV");
    RvButtonState::On(purchaseRV->GetGameObject());
    rvTicket = &Child("uiRoot/smallGrp/purchaseRV/rvTicket");
    rvIcon = &Child("uiRoot/smallGrp/purchaseRV/rvIcon");
    purchaseRVBig = &Child<engine::Button>("uiRoot/purchaseRVBig");
    RvButtonState::On(purchaseRVBig->GetGameObject());
    rvTicket2 = &Child("uiRoot/purchaseRVBig/rvTicket2");
    rvIcon2 = &Child("uiRoot/purchaseRVBig/rvIcon2");
    engine::GameObject& bar = Child("uiRoot/rvTicketBar");
    // The counter is not part of the bound layout's own components: it is added here and has to be
    // bound by hand, with a path that names its place inside this prefab.
    RvTicketBarUI& counter = bar.AddComponent<RvTicketBarUI>();
    counter.Bind(PrefabPath() + "#uiRoot/rvTicketBar");
    rvTicketBar = &bar;
}

// Exactly one of the two icons shows on each watch button; without a user it is the video icon.
void GameItemExpansionUseView::RefreshRvIcons() {
    const UserProxy* user = UserProxy::Instance();
    const bool ticket = user && user->RvTicketItemNum() > 0;
    SetActive(rvTicket, ticket);
    SetActive(rvTicket2, ticket);
    SetActive(rvIcon, !ticket);
    SetActive(rvIcon2, !ticket);
}

void GameItemExpansionUseView::OnOpen() {
    UIWindowBase::OnOpen();
    const UserProxy* user = UserProxy::Instance();
    // Stock and price are read once per opening. The one-second refresh touches just the icons, so
    // a stock change while the window is open does not show here.
    const int32_t stock = user ? user->ExpansionItemNum() : 0;
    const Tab_Item* row = TableManager::GetItemByID(EXPANSION_ITEM);
    const int32_t price = row ? TableHelper::GetItemPrice(*row) : 0;
    SetText(txtItemCount, stock);
    // The pay buttons show the item count while there is stock and the coin price once it is 0,
    // the same on the large and the small button.
    SetActive(itemRoot, stock > 0);
    SetActive(priceRoot, stock == 0);
    SetText(txtPrice, price);
    SetText(txtItemCountSmall, stock);
    SetActive(itemRootSmall, stock > 0);
    SetActive(priceRootSmall, stock == 0);
    SetText(txtPriceSmall, price);

    // This is the default layout, the small pay and watch pair. The two checks below change it in
    // turn, and their order matters because the second builds on what the first left visible.
    SetActive(purchaseRVBig.Get(), false);
    SetActive(btnUnlock.Get(), false);
    SetActive(smallGrp, true);
    SetActive(rvTicketBar, true);
    RefreshRvIcons();
    // Without a video to offer, the pair gives way to the large pay button.
    if (!WatchAllowed() || !UnlockHelper::Instance().IsUnlock("expansion_ad")) {
        SetActive(smallGrp, false);
        SetActive(btnUnlock.Get(), true);
        SetActive(rvTicketBar, false);
    }
    // While the item is locked the large watch button appears. If the check above did not apply,
    // it stands alone; if it did, the large pay button stays visible beside it.
    if (!UnlockHelper::IsItemUnlocked(EXPANSION_ITEM)) {
        SetActive(smallGrp, false);
        SetActive(purchaseRVBig.Get(), true);
    }
    // The large watch button stands above the pay button when both show, else in its place.
    if (engine::Button* big = purchaseRVBig.Get())
        if (auto* rect = engine::RectTransform::Of(big->GetGameObject().GetTransform())) {
            // Read after both checks, when the pay button's state is final. With the pay button
            // visible the watch button goes to y 230, otherwise to y 60.
            const bool stacked = btnUnlock.Get() && btnUnlock->GetGameObject().ActiveSelf();
            rect->SetAnchoredPosition({0.0f, stacked ? BIG_WATCH_Y_STACKED : BIG_WATCH_Y});
        }
}

void GameItemExpansionUseView::OnUnlockClick() {
    UserProxy* user = UserProxy::Instance();
    if (!user) return;
    // The first use is free whatever the stock or coins, so the checks below are skipped for it.
    const bool free = user->GetItemUsedCount(ItemType::Expansion) == 0;
    // Either one item in stock or the means to buy one is enough. When both are missing the window
    // stays open and no event is sent.
    if (!free && !user->IsItemEnough(EXPANSION_ITEM, 1) && !user->IsPurchasable(EXPANSION_ITEM, 1)) {
        ItemManager::Instance().NotEnoughItemHandler(EXPANSION_ITEM);
        return;
    }
    SendExpansion(free);
    UIManager::Instance().CloseUIWindow(this, true);
}

void GameItemExpansionUseView::OnWatchClick() {
    // Checked again at the press, because the count may have reached the limit since OnOpen chose
    // the buttons.
    if (!WatchAllowed()) {
        std::string text = I18N::T("UI_RV_LIMIT_TIPS");
        // Each pass replaces the first marker still left, so the order of the values matters:
        // "%n%/%n%" with 3 watched and a limit of 5 becomes "3/5". A text with fewer markers ends
        // the loop early.
        for (const int32_t value : {Watched(), WatchLimit()}) {
            const auto at = text.find("%n%");
            if (at == std::string::npos) break;
            text.replace(at, 3, std::to_string(value));
        }
        UIManager::Instance().PushMessage(text);
        return;
    }
    // The expansion is sent even if the window is gone when the ad ends; the weak reference guards
    // just the closing.
    const engine::WeakRef<GameItemExpansionUseView> self(this);
    GameAdsManager::Instance().ShowRvAds(RV_POS, [self] {
        SendExpansion(true);
        if (GameItemExpansionUseView* window = self.Get()) UIManager::Instance().CloseUIWindow(window, false);
    });
}

std::vector<std::string> GameItemExpansionUseViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

void GameItemExpansionUseViewMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    auto* view = ViewAs<GameItemExpansionUseView>();
    // A hidden window ignores the tick; OnOpen refreshes the icons when it opens again.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL) view->RefreshRvIcons();
}

void GameItemExpansionUseViewMediator::OnRegister() {
    auto* view = ViewAs<GameItemExpansionUseView>();
    if (!view) return;
    const engine::WeakRef<GameItemExpansionUseView> ref(view);
    engine::GameObject& owner = view->GetGameObject();
    VantorelAPIExtension::BindClickWithSound(view->btnClose.Get(), owner, [ref] {
        if (GameItemExpansionUseView* window = ref.Get()) UIManager::Instance().CloseUIWindow(window, true);
    });
    // The large and the small pay button share one handler, so the rules for free use and stock
    // cannot differ between them.
    for (engine::Button* button : {view->btnUnlock.Get(), view->purchase.Get()})
        VantorelAPIExtension::BindClickWithSound(button, owner, [ref] {
            if (GameItemExpansionUseView* window = ref.Get()) window->OnUnlockClick();
        });
    for (engine::Button* button : {view->purchaseRV.Get(), view->purchaseRVBig.Get()})
        VantorelAPIExtension::BindClickWithSound(button, owner, [ref] {
            if (GameItemExpansionUseView* window = ref.Get()) window->OnWatchClick();
        });
}

} // namespace merrowin
