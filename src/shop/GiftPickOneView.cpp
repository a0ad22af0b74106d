/*
 * Fills and sells the pick-one offer: three packs, or all of them in one purchase. Opening sets
 * four shop ids, from which the prices and pack contents are looked up. Each pack hands its item
 * list to a GiftPickItemsPosController, which puts the coins in a widget of their own and deals
 * the other items over GiftPickOneItemPair widgets that show one or two each. The mediator
 * refreshes the timer every second, and a successful purchase closes the window.
 */
#include "shop/GiftPickOneView.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/NotiName.h"
#include "shop/OfferWindowKit.h"
#include "shop/PickOneActivityProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>

namespace merrowin {
namespace {

using namespace OfferWindowKit;

constexpr int32_t COIN = 1;
constexpr int32_t REMOVE_ADS = 20;
constexpr int TIMED_EFFECT = 1;

// A pack's content: its no-ads content when the row has one, else its content.
ItemList PackContent(int32_t shopId) {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(shopId);
    if (!row) return {};
    const std::string& noAds = TableHelper::GetNoAdsProductContent(*row);
    if (noAds.empty()) return ContentOf(shopId);
    // The parser can throw; the pack then shows its ordinary content instead of the exception
    // reaching OnOpen.
    try {
        return StringTool::ParseItemList(noAds);
    } catch (const std::exception&) {
        return ContentOf(shopId);
    }
}

// The count text of an item in a pair: further left for timed items, whose text is longer.
void PlaceCount(CommonItem1* widget, int32_t itemId) {
    if (!widget || !widget->txtCount) return;
    auto* rect = widget->txtCount->GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const Tab_Item* row = TableManager::GetItemByID(itemId);
    const float x = row && row->EffectType == TIMED_EFFECT ? -50.0f : -10.0f;
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

} // namespace

void GiftPickOneItemPair::OnBind() {
    horizontalLayoutGroup = GetGameObject().GetComponent<engine::HorizontalLayoutGroup>();
    commonItem1 = &CommonItem1::On(Child("item1"));
    // The second item is optional in the layout: a pair without it keeps null here.
    engine::Transform* second = GetGameObject().GetTransform().Find("item2");
    commonItem2 = second ? &CommonItem1::On(second->GetGameObject()) : nullptr;
}

void GiftPickOneItemPair::SetItems(const std::vector<int32_t>& item1, const std::vector<int32_t>* item2,
                                   float) {
    ShowEntry(commonItem1, item1);
    // An entry starts with its item id; one shorter than two numbers has no count to place.
    if (item1.size() >= 2) PlaceCount(commonItem1, item1[0]);
    if (item2 && commonItem2) {
        ShowEntry(commonItem2, *item2);
        if (item2->size() >= 2) PlaceCount(commonItem2, (*item2)[0]);
    } else {
        SetShown(commonItem2, false);
    }
}

void GiftPickOneItemPair::SetForIcon(const std::vector<int32_t>& item1, const std::string& iconName) {
    ShowEntry(commonItem1, item1, iconName);
    SetShown(commonItem2, false);
}

void GiftPickItemsPosController::OnBind() {
    coinItemPair = &engine::UIView::AttachTo<GiftPickOneItemPair>(Child("coinPair"), PrefabPath());
    // Emptied first so that a second bind does not list the pairs twice.
    itemPairs.clear();
    // Numbering must start at 0 and have no gaps: with pair0, pair1 and pair3 the search ends at
    // pair2 and binds two widgets.
    for (int k = 0;; ++k) {
        engine::Transform* pair = GetGameObject().GetTransform().Find("pair" + std::to_string(k));
        if (!pair) break;
        itemPairs.push_back(
            &engine::UIView::AttachTo<GiftPickOneItemPair>(pair->GetGameObject(), PrefabPath()));
    }
}

// Works on its own copy of the list, which it thins out step by step. With five entries left and n
// = 3, the dealing gives groups {0, 3}, {1, 4} and {2}; the widgets take them from the last, so
// pair0 shows entry 2, pair1 entries 1 and 4, and pair2 entries 0 and 3.
void GiftPickItemsPosController::SetItems(ItemList items, int maxPairs, const std::string& iconSpriteName) {
    // Searches afresh at each call, as an erase makes earlier iterators invalid. Entries may still
    // be empty at this point, hence the check.
    const auto first = [&items](int32_t id) {
        return std::find_if(items.begin(), items.end(),
                            [id](const std::vector<int32_t>& e) { return !e.empty() && e[0] == id; });
    };
    if (auto coins = first(COIN); coins != items.end()) {
        coinItemPair->SetForIcon(*coins, iconSpriteName);
        items.erase(coins);
    }
    // The remove-ads entry gets no item widget, so it must go before n is counted.
    if (auto noAds = first(REMOVE_ADS); noAds != items.end()) items.erase(noAds);
    // After this each entry has at least two numbers, so entry[0] below needs no check.
    std::erase_if(items, [](const std::vector<int32_t>& e) { return e.size() < 2; });

    // More pairs than widgets, or than entries to deal, leave the rest hidden.
    const size_t n = std::min({static_cast<size_t>(std::max(0, maxPairs)), items.size(), itemPairs.size()});
    std::vector<std::vector<const std::vector<int32_t>*>> groups(n);
    size_t next = 0;
    for (const auto& entry : items) {
        // Leaves before the modulo by n, which would divide by zero.
        if (n == 0) break;
        // The first coin entry already has its own widget; a further one is passed over.
        if (entry[0] == COIN) continue;
        groups[next].push_back(&entry);
        next = (next + 1) % n;
    }
    for (size_t i = 0; i < itemPairs.size(); ++i) {
        // The i < n test has to come first: n - 1 - i is unsigned and would wrap past the groups.
        // A group can be empty when coin entries were passed over in the dealing.
        const bool used = i < n && !groups[n - 1 - i].empty();
        SetShown(itemPairs[i], used);
        if (!used) continue;
        const auto& group = groups[n - 1 - i];
        itemPairs[i]->SetItems(*group[0], group.size() == 2 ? group[1] : nullptr, twoWidth);
    }
}

void GiftPickOneView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    btnClose = &Child<engine::Button>("uiRoot/btnClose");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    btnPurchaseAll = &Child<engine::Button>("uiRoot/all/btnPurchaseAll");
    txtPriceAll = &Child<engine::FontText>("uiRoot/all/btnPurchaseAll/txtPrice");
    txtDiscountOff = &Child<engine::FontText>("uiRoot/all/discount/txtDiscountOff");
    pickOneImage = &Child("uiRoot/all/pickOneImage");
    onlyOnceTag = &Child("uiRoot/onlyOnceTag");
    adsRemoveObj = &Child("uiRoot/adsRemoveObj");
    const auto pack = [this](const char* name, engine::WeakRef<engine::Button>& button,
                             engine::WeakRef<engine::FontText>& price) {
        // For packA the button path becomes uiRoot/packs/packA/btnPurchase, so the three packs
        // need the same node names inside.
        const std::string root = std::string("uiRoot/packs/") + name;
        button = &Child<engine::Button>(root + "/btnPurchase");
        price = &Child<engine::FontText>(root + "/btnPurchase/txtPrice");
        return &engine::UIView::AttachTo<GiftPickItemsPosController>(Child(root + "/items"), PrefabPath());
    };
    packAPosController = pack("packA", btnPurchaseA, txtPriceA);
    packBPosController = pack("packB", btnPurchaseB, txtPriceB);
    packCPosController = pack("packC", btnPurchaseC, txtPriceC);
}

void GiftPickOneView::OnOpen() {
    UIWindowBase::OnOpen();
    // Must precede the price texts and pack contents, which read these ids.
    pickOneAll = 103004;
    pickOneA = 103001;
    pickOneB = 103002;
    pickOneC = 103003;
    SetShown(onlyOnceTag.Get(), false);
    SetText(txtPriceAll.Get(), OfferWindow::PriceText(pickOneAll));
    SetText(txtPriceA.Get(), OfferWindow::PriceText(pickOneA));
    SetText(txtPriceB.Get(), OfferWindow::PriceText(pickOneB));
    SetText(txtPriceC.Get(), OfferWindow::PriceText(pickOneC));
    UpdateTimer();
    packAPosController->SetItems(PackContent(pickOneA), 2, "ui_coin_3");
    packBPosController->SetItems(PackContent(pickOneB), 2, "ui_coin_4");
    packCPosController->SetItems(PackContent(pickOneC), 3, "ui_coin_5");
    SetShown(adsRemoveObj.Get(), false);
    if (const Tab_Shopconfig* all = TableManager::GetShopconfigByID(pickOneAll))
        SetText(txtDiscountOff.Get(), OfferWindow::DiscountText(*all, "UI_ACTIVITY_PICKONE_BUYALL"));
    if (engine::GameObject* image = pickOneImage.Get()) {
        engine::Transform& transform = image->GetTransform();
        // An earlier opening may have left its pulse running. Stopping it and returning to scale 1
        // keeps the new one from starting at a half-grown size.
        engine::Tweens::Kill(&transform);
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::Tweens::Scale(transform, glm::vec3(scale, scale, 1.0f), duration)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Done on opening, whether or not the player buys.
    if (PickOneActivityProxy* offer = PickOneActivityProxy::Instance()) {
        offer->CloseRedPointFlag();
        offer->SetPopupOnceFlag();
    }
}

void GiftPickOneView::UpdateTimer() {
    const PickOneActivityProxy* offer = PickOneActivityProxy::Instance();
    SetText(txtTimer.Get(), TimeTool::FormatDHorHMorMS(offer ? offer->GetRemainingSeconds() : 0));
}

void GiftPickOneView::Purchase(int32_t id) {
    // The payment may answer after the window is gone; the weak reference then gives null and
    // nothing is closed.
    const engine::WeakRef<GiftPickOneView> self(this);
    OfferWindow::Purchase(id, REWARD_TAG, [self](const PaymentInfo&) {
        if (GiftPickOneView* view = self.Get()) UIManager::Instance().CloseUIWindow(view, true);
    });
}

void GiftPickOneView::OnClosePressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

std::vector<std::string> GiftPickOneViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

// Only one notice is subscribed, so its name is not checked; adding another interest calls for a
// check here.
void GiftPickOneViewMediator::HandleNotification(const engine::INotification&) {
    auto* view = ViewAs<GiftPickOneView>();
    if (view && view->GetGameObject().ActiveInHierarchy()) view->UpdateTimer();
}

void GiftPickOneViewMediator::OnRegister() {
    auto* view = ViewAs<GiftPickOneView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &GiftPickOneView::OnClosePressed);
    BindPress(*view, view->btnPurchaseAll.Get(), &GiftPickOneView::OnBuyAll);
    BindPress(*view, view->btnPurchaseA.Get(), &GiftPickOneView::OnBuyA);
    BindPress(*view, view->btnPurchaseB.Get(), &GiftPickOneView::OnBuyB);
    BindPress(*view, view->btnPurchaseC.Get(), &GiftPickOneView::OnBuyC);
}

} // namespace merrowin
