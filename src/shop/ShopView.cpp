/*
 * Builds and runs the coin shop window: product cards, a button for free coins, restore buttons
 * and the coin counter. OnBind gathers the layout's parts and turns each "shopItem_" object into a
 * ShopViewItem; OnOpen refreshes the window and fills the cards, and a card's Buy hands the
 * product to PaymentManager. The mediator subscribes the buttons in OnRegister, so OnBind must
 * have run by then, and it turns notifications into refresh calls on the view. Parts are held as
 * weak references and tested before later use, since an absent layout leaves them empty.
 */
#include "shop/ShopView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/StringTool.h"
#include "framework/VantorelAPIExtension.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/CommonPurchasedView.h"
#include "shop/GameAdsManager.h"
#include "shop/PaymentManager.h"
#include "shop/RvButtonState.h"
#include "shop/ShopManager.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIAnimationHelper.h"
#include "ui/framework/UIManager.h"

#include <charconv>

namespace merrowin {
namespace {

constexpr std::string_view CARD_PREFIX = "shopItem_";

// Gives null both when the path is absent and when the object lacks the component, so a card with
// a missing part still binds. The window itself uses Child for the parts it cannot do without.
template <class T> T* Find(engine::GameObject& root, std::string_view path) {
    engine::Transform* found = root.GetTransform().Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

engine::GameObject* FindObject(engine::GameObject& root, std::string_view path) {
    engine::Transform* found = root.GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Cards are found by name anywhere under the list: "shopItem_<shop id>".
void CollectCards(engine::Transform& node, std::vector<engine::WeakRef<ShopViewItem>>& cards) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        engine::Transform* child = node.GetChild(i);
        const std::string& name = child->GetGameObject().Name();
        if (name.starts_with(CARD_PREFIX)) {
            int32_t id = 0;
            const char* begin = name.data() + CARD_PREFIX.size();
            auto [end, error] = std::from_chars(begin, name.data() + name.size(), id);
            // The whole rest of the name must be a number: "shopItem_12" gives 12, while
            // "shopItem_", "shopItem_12b" and a number too large for int32_t throw, so no card is
            // left with a wrong id.
            if (error != std::errc() || end != name.data() + name.size())
                throw engine::ViewBindError(ShopView::PREFAB_PATH, name, "is not named after a shop id");
            auto& card = child->GetGameObject().AddComponent<ShopViewItem>();
            card.productionId = id;
            card.Bind();
            cards.emplace_back(&card);
            continue;
        }
        // Containers are searched to any depth, so cards may be grouped in rows; RefreshRemoveAds
        // hides its card by way of such a parent.
        CollectCards(*child, cards);
    }
}

// May be null, so each caller picks a fallback: no coins, no tickets, nothing purchased, no videos
// watched.
UserProxy* User() {
    return UserProxy::Instance();
}

} // namespace

// ---- ShopViewItem ----

void ShopViewItem::Bind() {
    engine::GameObject& root = GetGameObject();
    priceText = Find<engine::FontText>(root, "buyBtn/priceText");
    coinText = Find<engine::FontText>(root, "coinRow/coinText");
    nameText = Find<engine::FontText>(root, "nameText");
    label1 = FindObject(root, "label1");
    label2 = FindObject(root, "label2");
    buyBtn = Find<engine::Image>(root, "buyBtn");
    if (engine::GameObject* list = FindObject(root, "items")) {
        for (std::size_t i = 0; i < list->GetTransform().ChildCount(); ++i) {
            engine::GameObject& widget = list->GetTransform().GetChild(i)->GetGameObject();
            CommonItem1* item = widget.GetComponent<CommonItem1>();
            if (item == nullptr) {
                item = &widget.AddComponent<CommonItem1>();
                item->icon = Find<engine::Image>(widget, "icon");
                item->txtCount = Find<engine::FontText>(widget, "txtCount");
            }
            items.emplace_back(item);
        }
    }
}

void ShopViewItem::Fill() {
    // Set before any work, so a card whose row is missing is hidden once and not looked up and
    // logged again on each open.
    mFilled = true;
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(productionId);
    if (row == nullptr) {
        engine::Log::Error("shop card " + std::to_string(productionId) + ": no such shop row");
        GetGameObject().SetActive(false);
        return;
    }
    if (engine::FontText* price = priceText.Get())
        price->SetText(ShopManager::Instance().GetProductPriceString(*row));
    ItemList content;
    // A malformed item list leaves content empty: the coin row and the item widgets end up hidden,
    // but price, name and labels are still set.
    try {
        content = StringTool::ParseItemList(TableHelper::GetProductContent(*row));
    } catch (const std::exception& error) {
        engine::Log::Error("shop card " + std::to_string(productionId) + ": " + error.what());
    }
    int32_t coins = ShopManager::GetItemCount(ConstDefine::ItemId::Coin, content);
    int32_t tickets = ShopManager::GetItemCount(ConstDefine::ItemId::RVTicket, content);
    if (engine::FontText* text = coinText.Get()) {
        engine::GameObject* parent = text->GetGameObject().GetTransform().Parent()
                                         ? &text->GetGameObject().GetTransform().Parent()->GetGameObject()
                                         : nullptr;
        // Coins win the counter, and tickets take it only when the product has no coins. With 500
        // coins and 3 tickets it reads "x 500" and the tickets go to an item widget; with 3
        // tickets alone it reads "x 3" and they take no widget.
        bool shown = coins > 0 || tickets > 0;
        if (parent) parent->SetActive(shown);
        if (coins > 0)
            text->SetText("x " + UIAnimationHelper::WithSeparators(coins));
        else if (tickets > 0)
            text->SetText("x " + std::to_string(tickets));
    }
    // Counts used widgets apart from the position in content, since skipped entries must not leave
    // a gap in the row.
    std::size_t next = 0;
    for (const auto& pair : content) {
        if (pair.size() < 2) continue;
        // Leaves out what the counter above already shows. The test mirrors the counter's choice
        // and has to change together with it, or an item would show twice or not at all.
        if (pair[0] == ConstDefine::ItemId::Coin || (coins <= 0 && pair[0] == ConstDefine::ItemId::RVTicket))
            continue;
        if (next >= items.size()) {
            engine::Log::Warning("shop card " + std::to_string(productionId) + " has too few item widgets");
            break;
        }
        if (CommonItem1* item = items[next].Get()) {
            item->GetGameObject().SetActive(true);
            try {
                item->SetData(pair[0], pair[1], "");
            } catch (const std::exception& error) {
                engine::Log::Error(error.what());
            }
        }
        ++next;
    }
    // Hides the spare widgets: two items on a card with four widgets fill 0 and 1 and switch off 2
    // and 3.
    for (; next < items.size(); ++next)
        if (CommonItem1* item = items[next].Get()) item->GetGameObject().SetActive(false);
    if (engine::FontText* name = nameText.Get()) name->SetText(row->ProductName);
    SetActive(label1, row->ProductLabelShow == 1);
    SetActive(label2, row->ProductLabelShow == 2);
}

void ShopViewItem::Buy() {
    const Tab_Shopconfig* row = TableManager::GetShopconfigByID(productionId);
    if (row == nullptr) return;
    GameLogManager::Instance().SendPurchaseClickLog(row->GoogleProductId,
                                                    ShopManager::ParsePrice(row->Price));
    // The callback may run after the window and its card are gone, so it takes the id by value and
    // does not touch this.
    const int32_t shopId = productionId;
    PaymentManager::Instance().InitiatePurchase(
        row->GoogleProductId,
        [shopId](const PaymentInfo&) {
            // The pass meets both tests: first the notification, on which ShopViewMediator
            // refreshes the remove-ads card and resets the panel, then the purchased view.
            // Remove-ads opens only that view, and other products do nothing here.
            if (shopId == ConstDefine::ShopIdInTable::JourneyPass)
                GameFacade::Instance().SendNotification(NotiName::UPDATE_BUY_PASS_NODE);
            if (shopId == ConstDefine::ShopIdInTable::RemoveAds ||
                shopId == ConstDefine::ShopIdInTable::JourneyPass)
                CommonPurchasedView::Open(shopId);
        },
        {}, "");
}

// ---- ShopView ----

void ShopView::OnBind() {
    // Without its layout at all (a run without the asset tree) the shop opens as an empty window, as
    // every window whose layout is missing does; a layout that lacks a part still fails its load.
    if (GetGameObject().GetTransform().Find("uiRoot") == nullptr) return;
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    normalPanel = &Child("uiRoot/normalPanel");
    coinText = &Child<engine::FontText>("uiRoot/normalPanel/top/coinBar/coinText");
    closeBtn = &Child<engine::Image>("uiRoot/normalPanel/top/closeBtn");
    scrollView = &Child<engine::ScrollRect>("uiRoot/normalPanel/scrollView");
    const std::string content = "uiRoot/normalPanel/scrollView/viewport/content/";
    passEntry = &Child(content + "passEntry");
    rvCoinText = &Child<engine::FontText>(content + "rvCard/rvCoinText");
    rvButton = &Child<engine::Image>(content + "rvCard/rvBtn");
    RvButtonState::On(rvButton->GetGameObject());
    ticketIcon = &Child(content + "rvCard/rvBtn/ticketIcon");
    videoIcon = &Child(content + "rvCard/rvBtn/videoIcon");
    restoreImageBtn = &Child<engine::Image>(content + "restoreRow/restoreImageBtn");
    restoreBtn = &Child<engine::Image>(content + "restoreRow/restoreBtn");
    CollectCards(Child("uiRoot/normalPanel/scrollView/viewport/content").GetTransform(), cards);
    for (const auto& card : cards)
        if (card.Get() && card.Get()->productionId == ConstDefine::ShopIdInTable::RemoveAds)
            removeAdsItem = card;
    if (!removeAdsItem.Get())
        throw engine::ViewBindError(PREFAB_PATH, "shopItem_1", "is missing (the remove-ads card)");
}

void ShopView::OnOpen() {
    UIWindowBase::OnOpen();
    // Its title stands where the reward window's coin bar would: that bar covers this counter instead.
    if (engine::FontText* text = coinText.Get())
        if (engine::Transform* bar = text->GetTransform().Parent())
            ChapRewardUI::SetCoinCounterBelow(engine::RectTransform::Of(*bar));
    GameLogManager::Instance().SendPopupLog("ShowShop");
    RefreshCoins();
    RefreshRemoveAds();
    SetActive(passEntry, false);
    ResetPanel();
    if (engine::Image* image = restoreImageBtn.Get()) image->GetGameObject().SetActive(false);
    SendNotification(NotiName::PLAY_SOUND, std::string(OPEN_SOUND));
    // OnClosePressed and OnBackPressed both send REFRESH_BANNER to make up for this.
    GameAdsManager::Instance().HideBanner();
    if (engine::ScrollRect* scroll = scrollView.Get()) {
        // Only the lower edge moves and the left offset is kept: 215 units stay free at the bottom
        // as the Shop page, 32 as a pop-up.
        auto* rect = scroll->GetGameObject().GetComponent<engine::RectTransform>();
        if (rect) rect->SetOffsets({rect->OffsetMin().x, BottomInset()}, rect->OffsetMax());
    }
    // The Shop page is not closed from within, which is also why OnBackPressed returns at once
    // there.
    if (engine::Image* close = closeBtn.Get()) close->GetGameObject().SetActive(!isChromePage);
    for (const auto& card : cards)
        if (ShopViewItem* item = card.Get(); item && !item->IsFilled()) item->Fill();
}

void ShopView::OnClose() {
    // Withdraws the bar that OnOpen gave to ChapRewardUI, so that a closed shop no longer decides
    // where the reward counter stands.
    if (engine::FontText* text = coinText.Get())
        if (engine::Transform* bar = text->GetTransform().Parent())
            ChapRewardUI::ClearCoinCounterBelow(engine::RectTransform::Of(*bar));
    UIWindowBase::OnClose();
}

float ShopView::BottomInset() const {
    return isChromePage ? CHROME_BOTTOM_INSET : POPUP_BOTTOM_INSET;
}

// Also renews the ticket or video icon, so one UPDATE_COIN_VIEW brings the counter and the video
// card up to date together. Without a user or a global row the figures read 0.
void ShopView::RefreshCoins() {
    UserProxy* user = User();
    if (engine::FontText* text = coinText.Get())
        text->SetText(UIAnimationHelper::WithSeparators(user ? user->Coins() : 0));
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    if (engine::FontText* text = rvCoinText.Get())
        text->SetText("x" + std::to_string(global ? global->RewardvideoFreeCoin : 0));
    RefreshRvIcon();
}

// Shows one of the two icons: the ticket while the player holds at least one, else the video. The
// mediator calls it on every ONE_SECOND_INTERVAL, so a changed ticket count shows without a coin
// update.
void ShopView::RefreshRvIcon() {
    UserProxy* user = User();
    bool tickets = user != nullptr && user->RvTicketItemNum() > 0;
    SetActive(ticketIcon, tickets);
    SetActive(videoIcon, !tickets);
}

// Switches the card's parent, not the card, so whatever else stands in that container goes with
// it. The card's own active flag, which Fill clears when the shop row is missing, is left alone.
void ShopView::RefreshRemoveAds() {
    UserProxy* user = User();
    bool removed = user != nullptr && user->HasPurchasedRemoveAds();
    if (ShopViewItem* card = removeAdsItem.Get())
        if (engine::Transform* parent = card->GetGameObject().GetTransform().Parent())
            parent->GetGameObject().SetActive(!removed);
}

// Also runs on UPDATE_BUY_PASS_NODE, so buying the pass with the shop open sends the list back to
// its opening position.
void ShopView::ResetPanel() {
    RefreshRemoveAds();
    SetActive(passEntry, false);
    SetActive(normalPanel, true);
    SetScrollPosition(1.0f);
}

void ShopView::SetScrollPosition(float normalizedY) {
    if (engine::ScrollRect* scroll = scrollView.Get())
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, normalizedY});
}

void ShopView::OnClosePressed() {
    SendNotification(NotiName::REFRESH_BANNER);
    UIManager::Instance().CloseUIWindow(this, false);
}

void ShopView::OnBackPressed() {
    if (isChromePage) return;
    UIManager::Instance().CloseUIWindow(this, false);
    SendNotification(NotiName::REFRESH_BANNER);
}

void ShopView::OnRvPressed() {
    UserProxy* user = User();
    int32_t limit = TableHelper::GetFreeRewardRvLimit();
    int32_t watched = user ? user->RvTodayWatchedControl() : 0;
    // A negative limit means no limit. With a limit of 5, a player who has watched 4 still gets
    // the ad; at 5 watched the message comes instead.
    if (limit < 0 || watched < limit) {
        GameAdsManager::Instance().ShowRvAds("shop_get_coins_rv", nullptr);
        return;
    }
    std::string text = I18N::T("UI_RV_LIMIT_TIPS");
    // Fills the placeholders from left to right, first watched, then limit: "%n%/%n%" with 6
    // watched and a limit of 5 becomes "6/5". Each search finds the next one because the earlier
    // is already replaced, and a text with fewer placeholders just ends the loop.
    for (int32_t value : {watched, limit}) {
        auto at = text.find("%n%");
        if (at == std::string::npos) break;
        text.replace(at, 3, std::to_string(value));
    }
    UIManager::Instance().PushMessage(text);
}

void ShopView::OnRestorePressed() {
    PaymentManager::Instance().Restore();
}

// ---- ShopViewMediator ----

std::vector<std::string> ShopViewMediator::ListNotificationInterests() const {
    // Each name here has its branch in HandleNotification; a new one has to be added in both
    // places, since a mediator is sent only what it lists.
    return {NotiName::UPDATE_COIN_VIEW, NotiName::UPDATE_BUY_PASS_NODE, NotiName::UPDATE_NOADS_ENTRY,
            NotiName::UPDATE_SHOP_POS, NotiName::ONE_SECOND_INTERVAL};
}

void ShopViewMediator::HandleNotification(const engine::INotification& notification) {
    ShopView* view = ViewAs<ShopView>();
    if (view == nullptr) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::UPDATE_COIN_VIEW) {
        view->RefreshCoins();
    } else if (name == NotiName::UPDATE_BUY_PASS_NODE) {
        view->RefreshRemoveAds();
        view->ResetPanel();
    } else if (name == NotiName::UPDATE_NOADS_ENTRY) {
        view->RefreshRemoveAds();
    } else if (name == NotiName::UPDATE_SHOP_POS) {
        // The pointer form of any_cast gives null unless the body holds exactly a float, so a
        // double, an int or an empty body leaves the list where it is.
        if (const float* position = std::any_cast<float>(&notification.GetBody()))
            view->SetScrollPosition(*position);
    } else if (name == NotiName::ONE_SECOND_INTERVAL) {
        view->RefreshRvIcon();
    }
}

void ShopViewMediator::OnRegister() {
    ShopView* view = ViewAs<ShopView>();
    if (view == nullptr) return;
    // Handlers hold the view weakly, so a click delivered after the view is destroyed does
    // nothing; the same goes for each card's buy handler below.
    const engine::WeakRef<ShopView> ref(view);
    const auto bind = [&](engine::Image* button, auto press) {
        if (!button) return;
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
            .Subscribe([ref, press](const engine::Unit&) {
                if (ShopView* v = ref.Get()) press(*v);
            })
            .AddTo(view->GetGameObject());
    };
    bind(view->closeBtn.Get(), [](ShopView& v) { v.OnClosePressed(); });
    bind(view->rvButton.Get(), [](ShopView& v) { v.OnRvPressed(); });
    bind(view->restoreBtn.Get(), [](ShopView& v) { v.OnRestorePressed(); });
    bind(view->restoreImageBtn.Get(), [](ShopView& v) { v.OnRestorePressed(); });
    for (const auto& card : view->cards) {
        ShopViewItem* item = card.Get();
        if (item == nullptr || item->buyBtn.Get() == nullptr) continue;
        const engine::WeakRef<ShopViewItem> cardRef(item);
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(item->buyBtn.Get())
            .Subscribe([cardRef](const engine::Unit&) {
                if (ShopViewItem* c = cardRef.Get()) c->Buy();
            })
            .AddTo(view->GetGameObject());
    }
}

} // namespace merrowin
