/*
 * Shows the festival sale window and starts its purchases. Opening reads the saved festival id,
 * takes the product ids from its table row, picks the single or double layout by their number and
 * fills only that one. The buy buttons pass an index into the same id list to the payment manager.
 * The purchase callback does nothing: the mediator waits for the notice that the reward window has
 * closed and then closes this one.
 */
#include "shop/FestivalSaleView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "shell/NotiName.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/OfferWindow.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {
namespace {

constexpr const char* COIN_SPRITE = "ui_coin_3";

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

// A festival without its own picture keeps the layout's.
void SetSprite(const engine::WeakRef<engine::Image>& image, const std::string& sprite) {
    engine::Image* i = image.Get();
    if (!i) return;
    if (const engine::Sprite* found = AssetLoader::LoadSprite(sprite, FestivalSaleView::ATLAS))
        i->SetSprite(found);
}

// Takes as many widgets as the list has children, in child order, so the number of slots is set by
// the layout alone.
std::vector<engine::WeakRef<CommonItem1>> ItemsUnder(engine::GameObject& list) {
    std::vector<engine::WeakRef<CommonItem1>> items;
    const engine::Transform& t = list.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        items.emplace_back(&CommonItem1::On(t.GetChild(i)->GetGameObject()));
    return items;
}

// A reference that no longer resolves goes on as null in its own place, so the later slots keep
// their order. An unknown shop id gives an empty content list, and FillItems still runs over the
// widgets.
void Fill(const std::vector<engine::WeakRef<CommonItem1>>& widgets, int32_t shopId) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    std::vector<CommonItem1*> raw;
    for (const engine::WeakRef<CommonItem1>& w : widgets)
        raw.push_back(w.Get());
    OfferWindow::FillItems(raw, row ? OfferWindow::Content(*row) : OfferWindow::ItemList{}, COIN_SPRITE);
}

// Empty for an id the table lacks, which blanks the label instead of leaving its former text.
std::string Discount(int32_t shopId) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    return row ? OfferWindow::DiscountText(*row) : std::string();
}

} // namespace

// The paths must match the layout's node names: the one-product form sits under singleShow, the
// two-product form under doubleShow.
void FestivalSaleView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    singleShow = &Child("uiRoot/singleShow");
    doubleShow = &Child("uiRoot/doubleShow");
    singleBG = &Child<engine::Image>("uiRoot/singleShow/singleBG");
    btnClose = &Child<engine::Image>("uiRoot/singleShow/btnClose");
    titleText = &Child<engine::FontText>("uiRoot/singleShow/titleText");
    discountText = &Child<engine::FontText>("uiRoot/singleShow/discount/discountText");
    singleCoinBG = &Child<engine::Image>("uiRoot/singleShow/offer/singleCoinBG");
    singleItems = ItemsUnder(Child("uiRoot/singleShow/offer/singleItems"));
    btnBuy = &Child<engine::Image>("uiRoot/singleShow/offer/btnBuy");
    singlePriceText = &Child<engine::FontText>("uiRoot/singleShow/offer/btnBuy/singlePriceText");
    doubleBG = &Child<engine::Image>("uiRoot/doubleShow/doubleBG");
    btnClose2 = &Child<engine::Image>("uiRoot/doubleShow/btnClose2");
    titleText2 = &Child<engine::FontText>("uiRoot/doubleShow/titleText2");
    discountText2 = &Child<engine::FontText>("uiRoot/doubleShow/discount/discountText2");
    leftCoinBG = &Child<engine::Image>("uiRoot/doubleShow/left/leftCoinBG");
    leftItems = ItemsUnder(Child("uiRoot/doubleShow/left/leftItems"));
    btnLeftBuy = &Child<engine::Image>("uiRoot/doubleShow/left/btnLeftBuy");
    leftPriceText = &Child<engine::FontText>("uiRoot/doubleShow/left/btnLeftBuy/leftPriceText");
    rightCoinBG = &Child<engine::Image>("uiRoot/doubleShow/right/rightCoinBG");
    rightItems = ItemsUnder(Child("uiRoot/doubleShow/right/rightItems"));
    btnRightBuy = &Child<engine::Image>("uiRoot/doubleShow/right/btnRightBuy");
    rightPriceText = &Child<engine::FontText>("uiRoot/doubleShow/right/btnRightBuy/rightPriceText");
}

void FestivalSaleView::OnOpen() {
    UIWindowBase::OnOpen();
    const FestivalSaleActivityProxy* festival = FestivalSaleActivityProxy::Instance();
    const int32_t rowId = festival ? festival->GetFestivalSaleID() : 0;
    const Tab_FestivalSaleConfig* row = TableManager::GetFestivalSaleConfigByID(rowId);
    shopProductID = row ? row->ShopProductID : std::vector<int32_t>{};
    // One id gives the single layout, two the double one. An empty list also falls to single, so
    // the double branch can read indexes 0 and 1 without a check.
    const bool single = shopProductID.size() < 2;
    if (engine::GameObject* s = singleShow.Get()) s->SetActive(single);
    if (engine::GameObject* d = doubleShow.Get()) d->SetActive(!single);
    const std::string title = row ? I18N::T(row->FestivalName) : std::string();
    const std::string bg = "ui_festival_sale_bg" + std::to_string(rowId);
    const std::string coinBg = "ui_festival_sale_coinbg" + std::to_string(rowId);
    if (single) {
        // Shop id 0 takes the place of a missing product: texts and items are still written, so an
        // earlier opening's do not stay.
        const int32_t shopId = shopProductID.empty() ? 0 : shopProductID[0];
        SetText(titleText, title);
        SetText(discountText, Discount(shopId));
        SetText(singlePriceText, OfferWindow::PriceText(shopId));
        Fill(singleItems, shopId);
        // Without a row the layout's pictures stay. For row 3 the names are ui_festival_sale_bg3
        // and ui_festival_sale_coinbg3.
        if (row) {
            SetSprite(singleBG, bg);
            SetSprite(singleCoinBG, coinBg);
        }
        return;
    }
    SetText(titleText2, title);
    // The double layout has one discount label, and it shows the second product's discount.
    SetText(discountText2, Discount(shopProductID[1]));
    SetText(leftPriceText, OfferWindow::PriceText(shopProductID[0]));
    SetText(rightPriceText, OfferWindow::PriceText(shopProductID[1]));
    Fill(leftItems, shopProductID[0]);
    Fill(rightItems, shopProductID[1]);
    // No row check is needed here: two ids can only have come from a row.
    SetSprite(doubleBG, bg);
    SetSprite(leftCoinBG, coinBg);
    SetSprite(rightCoinBG, coinBg);
}

void FestivalSaleView::Buy(size_t index) {
    // OnOpen may have left the list empty; a press on the buy button then does nothing.
    if (index >= shopProductID.size()) return;
    ShopManager::Instance().CurrentRewardPos = REWARD_POS;
    // This form of the purchase sends the click analytics itself.
    PaymentManager::Instance().InitiatePurchase(
        shopProductID[index], [](const PaymentInfo&) {}, {}, "");
}

void FestivalSaleView::BuyFirst() {
    Buy(0);
}

void FestivalSaleView::BuySecond() {
    Buy(1);
}

// The close buttons of both layouts lead here too, so button and back key leave in the same way.
void FestivalSaleView::OnBackPressed() {
    OfferWindow::CloseOverLoseScreen(*this);
}

void FestivalSaleView::ChapRewardUIClosed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

std::vector<std::string> FestivalSaleViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void FestivalSaleViewMediator::HandleNotification(const engine::INotification& notification) {
    FestivalSaleView* view = ViewAs<FestivalSaleView>();
    // A hidden window takes no part, so a reward window closing elsewhere does not close it.
    if (!view || !view->GetGameObject().ActiveInHierarchy() || notification.GetName() != NotiName::CLOSED_UI)
        return;
    // The pointer form of any_cast gives null for a body of another type instead of throwing.
    if (const auto* closed = std::any_cast<std::string>(&notification.GetBody());
        closed && *closed == ChapRewardUI::CLASS_NAME)
        view->ChapRewardUIClosed();
}

void FestivalSaleViewMediator::OnRegister() {
    FestivalSaleView* view = ViewAs<FestivalSaleView>();
    if (!view) return;
    // The member named is the base class's, but the call is virtual and still reaches
    // FestivalSaleView's override.
    BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
    BindPress<UIWindowBase>(*view, view->btnClose2.Get(), &UIWindowBase::OnBackPressed);
    BindPress(*view, view->btnBuy.Get(), &FestivalSaleView::BuyFirst);
    // The left button sells the same index as the single layout's button; only one of the two
    // layouts is active at a time.
    BindPress(*view, view->btnLeftBuy.Get(), &FestivalSaleView::BuyFirst);
    BindPress(*view, view->btnRightBuy.Get(), &FestivalSaleView::BuySecond);
}

} // namespace merrowin
