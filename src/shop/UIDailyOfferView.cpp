/*
 * Runs the daily offer window: three deals with prices and contents, and a countdown to the end of
 * the round. OnOpen gives each deal a shop id from DailyOfferProxy and a callback into the window.
 * A tap goes from the deal to the window's Purchase and on to OfferWindow, and a successful
 * payment comes back to refresh that deal's button. Whether a deal is bought is not stored here
 * but asked of DailyOfferProxy each time.
 */
#include "shop/UIDailyOfferView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/TimeTool.h"
#include "shell/ConstDefine.h"
#include "shell/NotiName.h"
#include "shop/DailyOfferProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/OfferWindow.h"
#include "shop/ShopManager.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/WindowButtons.h"

#include <array>

namespace merrowin {
namespace {

// Does nothing when the label is gone or was never found, which is what lets txtDiscount be
// optional.
void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

} // namespace

// ---- deal ----

void UIDailyOfferItem::OnBind() {
    btnPurchase = &Child<engine::Image>("btnPurchase");
    txtPrice = &Child<engine::FontText>("btnPurchase/txtPrice");
    txtCoins = &Child<engine::FontText>("coins/txtCoins");
    // Looked up with Find so that a prefab without the badge leaves txtDiscount empty.
    if (engine::Transform* badge = GetGameObject().GetTransform().Find("discount/txtDiscount"))
        txtDiscount = badge->GetGameObject().GetComponent<engine::FontText>();
    // Cleared first so that binding again does not list the widgets twice. Their order is the
    // child order, and the items are filled in that order.
    mCommonItems.clear();
    const engine::Transform& items = Child("items").GetTransform();
    for (std::size_t i = 0; i < items.ChildCount(); ++i)
        mCommonItems.emplace_back(&CommonItem1::On(items.GetChild(i)->GetGameObject()));
}

// The id and callback are stored before the table lookup. For an id with no row the labels and
// button stay as they were.
void UIDailyOfferItem::Init(int32_t shopIdInTable, OnPurchase onPurchase) {
    mOnPurchase = std::move(onPurchase);
    mShopId = shopIdInTable;
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopIdInTable);
    if (row == nullptr) return;
    SetText(txtPrice, ShopManager::Instance().GetProductPriceString(*row));
    SetText(txtDiscount, OfferWindow::DiscountText(*row));
    // Coins get the big count; every other entry the next item widget. Widgets the content leaves
    // over are hidden, and entries beyond the widgets are not shown.
    OfferWindow::ItemList others;
    // An entry is an item id followed by a count: a Coin entry with 500 shows "x500" in txtCoins.
    // Shorter entries are skipped, and if coins occur twice the last count stays.
    for (const std::vector<int32_t>& entry : OfferWindow::Content(*row)) {
        if (entry.size() < 2) continue;
        if (entry[0] == ConstDefine::ItemId::Coin)
            SetText(txtCoins, "x" + std::to_string(entry[1]));
        else
            others.push_back(entry);
    }
    std::vector<CommonItem1*> widgets;
    for (const engine::WeakRef<CommonItem1>& widget : mCommonItems)
        widgets.push_back(widget.Get());
    OfferWindow::FillItems(widgets, others);
    // Comes last because it settles the price label: a bought deal shows the purchased text in
    // place of the price written above.
    UpdatePurchaseButton();
}

// Without a proxy the deal counts as not bought. A bought one turns gray and stops taking taps
// through its raycast target.
void UIDailyOfferItem::UpdatePurchaseButton() {
    const DailyOfferProxy* offer = DailyOfferProxy::Instance();
    const bool bought = offer != nullptr && offer->IsPurchased(mShopId);
    if (engine::Image* button = btnPurchase.Get()) {
        button->SetSprite(AssetLoader::LoadSprite(bought ? "ui_common_btn_gray" : "ui_common_btn_green"));
        button->SetRaycastTarget(!bought);
    }
    SetText(txtPrice, bought ? I18N::T("UI_MENU_PURCHASED") : OfferWindow::PriceText(mShopId));
}

void UIDailyOfferItem::OnPurchaseButton() {
    // Passes the deal itself so that the window can refresh this one after payment.
    if (mOnPurchase) mOnPurchase(*this, mShopId);
}

// ---- window ----

void UIDailyOfferView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    const std::string path = PrefabPath();
    item1 = &engine::UIView::AttachTo<UIDailyOfferItem>(Child("uiRoot/deals/item1"), path + ":item1");
    item2 = &engine::UIView::AttachTo<UIDailyOfferItem>(Child("uiRoot/deals/item2"), path + ":item2");
    item3 = &engine::UIView::AttachTo<UIDailyOfferItem>(Child("uiRoot/deals/item3"), path + ":item3");
}

void UIDailyOfferView::OnOpen() {
    UIWindowBase::OnOpen();
    // Fills the timer now; otherwise it would show the prefab's text until the next one-second
    // notification.
    UpdateTimer();
    const auto purchase = [this](UIDailyOfferItem& deal, int32_t shopId) { Purchase(deal, shopId); };
    const std::array<UIDailyOfferItem*, 3> deals = {item1.Get(), item2.Get(), item3.Get()};
    for (size_t k = 0; k < deals.size(); ++k)
        if (deals[k]) deals[k]->Init(DailyOfferProxy::DEALS[k], purchase);
    // The banner stays hidden while the offer is up; OnBackPressed asks for it again.
    GameAdsManager::Instance().HideBanner();
}

void UIDailyOfferView::UpdateTimer() {
    const DailyOfferProxy* offer = DailyOfferProxy::Instance();
    SetText(txtTimer, TimeTool::FormatDHorHMorMS(offer ? offer->GetRemainingSeconds() : 0));
}

void UIDailyOfferView::Purchase(UIDailyOfferItem& offerItem, int32_t shopIdInTable) {
    const DailyOfferProxy* offer = DailyOfferProxy::Instance();
    // Checked again at the tap, in case the button has not been refreshed since the deal was
    // bought.
    if (offer != nullptr && offer->IsPurchased(shopIdInTable)) return;
    // Payment may finish after the window has closed, so the callback holds the deal weakly and
    // skips the refresh if it is gone.
    const engine::WeakRef<UIDailyOfferItem> deal(&offerItem);
    OfferWindow::Purchase(shopIdInTable, REWARD_POS, [deal](const PaymentInfo&) {
        if (UIDailyOfferItem* item = deal.Get()) item->UpdatePurchaseButton();
    });
}

void UIDailyOfferView::OnBackPressed() {
    SendNotification(NotiName::REFRESH_BANNER);
    OfferWindow::CloseOverLoseScreen(*this);
}

std::vector<std::string> UIDailyOfferViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

// The notification is not examined, as only one is subscribed. An inactive window skips the
// update.
void UIDailyOfferViewMediator::HandleNotification(const engine::INotification&) {
    UIDailyOfferView* view = ViewAs<UIDailyOfferView>();
    if (view && view->GetGameObject().ActiveInHierarchy()) view->UpdateTimer();
}

void UIDailyOfferViewMediator::OnRegister() {
    UIDailyOfferView* view = ViewAs<UIDailyOfferView>();
    if (!view) return;
    // The call is virtual, so the close button runs this window's own OnBackPressed and refreshes
    // the banner just as the back key does.
    BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
    for (UIDailyOfferItem* deal : {view->item1.Get(), view->item2.Get(), view->item3.Get()})
        if (deal) BindPress(*deal, deal->btnPurchase.Get(), &UIDailyOfferItem::OnPurchaseButton);
}

} // namespace merrowin
