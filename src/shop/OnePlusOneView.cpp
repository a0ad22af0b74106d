/*
 * Fills the one-plus-one window from the shop row that the activity currently sells. OnBind looks
 * the widgets up and keeps the grid's laid-out measures, so it has to run before OnOpen. OnOpen
 * picks the row, fills the paid and free sides and puts the free side back to its locked look,
 * which PlayLockOpen later undoes. The row id stays in onePlusOne, where the purchase and the base
 * class read it.
 */
#include "shop/OnePlusOneView.h"

#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "shell/UserProxy.h"
#include "shop/OfferFreePart.h"
#include "shop/OfferWindowKit.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

namespace merrowin {
namespace {

using namespace OfferWindowKit;

// Widget i shows entry i; a coin icon takes its picture's size times `coinScale`, any other icon the
// square `iconSize`.
void ShowPart(const std::vector<CommonItem1*>& widgets, const ItemList& entries, const char* coinSprite,
              float coinScale, float iconSize) {
    // Runs before the loop, because the loop sizes a coin icon from the sprite it holds by then.
    OfferWindow::FillItems(widgets, entries, coinSprite);
    for (size_t i = 0; i < widgets.size() && i < entries.size(); ++i) {
        engine::Image* icon = widgets[i]->icon.Get();
        if (!icon) continue;
        // A coin icon without a sprite has no picture size to scale and takes the square instead.
        // With a scale of 0.5, a 200 by 180 coin picture is shown at 100 by 90.
        if (entries[i].size() >= 2 && entries[i][0] == 1 && icon->GetSprite())
            icon->SetSize(icon->GetSprite()->Size() * coinScale);
        else
            icon->SetSize({iconSize, iconSize});
    }
}

} // namespace

void OnePlusOneView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    btnPurchase = &Child<engine::Button>("uiRoot/paid/btnPurchase");
    txtPurchasePrice = &Child<engine::FontText>("uiRoot/paid/btnPurchase/txtPrice");
    onlyOnceTag = &Child("uiRoot/onlyOnceTag");
    purchaseLayoutGroup = &Child("uiRoot/paid/purchaseLayoutGroup");
    purchasedLayoutGroup2 = &Child("uiRoot/paid/purchasedLayoutGroup2");
    purchaseItems = ItemWidgets(*purchaseLayoutGroup.Get());
    purchaseItems2 = ItemWidgets(*purchasedLayoutGroup2.Get());
    btnFree = &Child<engine::Button>("uiRoot/free/btnFree");
    freeLayoutGroup = &Child<engine::GridLayoutGroup>("uiRoot/free/freeLayoutGroup");
    freeItems = ItemWidgets(freeLayoutGroup->GetGameObject());
    lock = &Child("uiRoot/free/lock");
    lockOpenEffect = &Child("uiRoot/free/lockOpenEffect");
    // As laid out in the asset, before any opening shrinks it.
    mRightCellSize = freeLayoutGroup->CellSize();
    mRightSpace = freeLayoutGroup->Spacing();
}

void OnePlusOneView::OnOpen() {
    UIWindowBase::OnOpen();
    Purchased = false;
    const OnePlusOneActivityProxy* offer = OnePlusOneActivityProxy::Instance();
    SetShown(onlyOnceTag.Get(), offer && offer->IsPayNew());
    // Fixed for the whole opening: the price, both parts and the purchase use this one id, even if
    // Finish raises the activity's level meanwhile.
    onePlusOne = offer ? offer->GetShopId() : 104001;
    UpdateTimer();
    SetText(txtPurchasePrice.Get(), OfferWindow::PriceText(onePlusOne));

    const ItemList paid = ContentOf(onePlusOne);
    // The paid side has two alternative layouts and shows one of them. Exactly two entries use the
    // second group; one, three or more use the first.
    const bool two = paid.size() == 2;
    SetShown(purchasedLayoutGroup2.Get(), two);
    SetShown(purchaseLayoutGroup.Get(), !two);
    ShowPart(two ? purchaseItems2 : purchaseItems, paid, "ui_coin_6", 0.5f, 135.0f);

    const ItemList free = OfferFreePart::Content(onePlusOne);
    ShowPart(freeItems, free, "ui_coin_5", 0.7f, 180.0f);
    // Five or more free entries shrink items and cells to 0.75 and halve the vertical gap, so a
    // 200-wide cell becomes 150. The sizes are worked out from the measures kept in OnBind and not
    // from the grid's present ones, so opening again never shrinks it twice and a shorter list
    // gets full size back.
    const bool small = free.size() >= SMALL_FREE_FROM;
    const float scale = small ? 0.75f : 1.0f;
    for (CommonItem1* widget : freeItems)
        widget->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (engine::GridLayoutGroup* grid = freeLayoutGroup.Get()) {
        grid->SetCellSize(small ? mRightCellSize * 0.75f : mRightCellSize);
        grid->SetSpacing(small ? glm::vec2(mRightSpace.x, mRightSpace.y * 0.5f) : mRightSpace);
    }

    // The same window object may have played its unlocking before, so the lock, the gray button
    // and the hidden effect are set again at each opening.
    SetShown(lock.Get(), true);
    SetGray(btnFree.Get() ? btnFree->GetGameObject().GetComponent<engine::Image>() : nullptr, true);
    SetShown(lockOpenEffect.Get(), false);
}

void OnePlusOneView::PlayLockOpen() {
    SetShown(lock.Get(), false);
    SetGray(btnFree.Get() ? btnFree->GetGameObject().GetComponent<engine::Image>() : nullptr, false);
    SetShown(lockOpenEffect.Get(), true);
}

void OnePlusOneView::OnClosePressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// Without the activity there is no time left to report, so the answer is 0.
int64_t OnePlusOneView::OfferRemainingSeconds() const {
    const OnePlusOneActivityProxy* offer = OnePlusOneActivityProxy::Instance();
    return offer ? offer->GetRemainingSeconds() : 0;
}

// Points into the player record itself, so a write through it changes the debt that the activity's
// Init reads at its next start. Null without a user proxy.
int32_t* OnePlusOneView::OwedFreePart() const {
    UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().onePlusOneActivityVo.owedFreeShopId : nullptr;
}

void OnePlusOneViewMediator::OnRegister() {
    auto* view = ViewAs<OnePlusOneView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &OnePlusOneView::OnClosePressed);
    BindPress(*view, view->btnPurchase.Get(), &OnePlusOneView::OnBuyPressed);
}

} // namespace merrowin
