/*
 * Trades album stars for one of three tiered rewards. Opening paints each tier's button by whether
 * the balance covers its cost; a tap on it takes the stars and hands the reward to ChapRewardUI,
 * and the closing of that window repaints balance and buttons. A second button for each tier only
 * shows the reward in a bubble. Balance and reward rows come from CollectionCardProxy, the costs
 * from COSTS.
 */
#include "features/events/UICollectionCardStarsView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

using namespace CollectionCardUI;

namespace {

// Exchange and Preview both look up the reward here, so the bubble and the payout follow the same
// table row.
CardItemList TierReward(int tier) {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    return RewardsOf(album ? album->GetStarRewardConfig(tier) : nullptr);
}

} // namespace

void UICollectionCardStarsView::OnBind() {
    BindCommon();
    btnClose = &Child<engine::Image>("uiRoot/box/btnClose");
    starNumText = &Child<engine::FontText>("uiRoot/box/balance/starNumText");
    for (int n = 0; n < 3; ++n) {
        // Nodes count from 1 and arrays from 0, so n = 0 binds tier1.
        const std::string tier = "uiRoot/box/tier" + std::to_string(n + 1);
        btnStars[n] = &Child<engine::Image>(tier + "/btnStar");
        // Click target and state display are one image: the sprite InitShow sets here is the one
        // TierActive reads back.
        imageStars[n] = btnStars[n];
        btnStarRewards[n] = &Child<engine::Image>(tier + "/btnStarReward");
    }
}

void UICollectionCardStarsView::OnOpen() {
    CollectionCardWindow::OnOpen();
    InitShow();
}

void UICollectionCardStarsView::InitShow() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    // Without an album the balance counts as 0, which is below each cost, so all three buttons
    // look inactive.
    const int32_t balance = album ? album->StarNum() : 0;
    SetText(starNumText, std::to_string(balance));
    // An exact match is enough: a balance of 250 gives tiers 1 and 2 the active sprite and tier 3
    // the other.
    for (std::size_t n = 0; n < COSTS.size(); ++n)
        SetSprite(imageStars[n], CollectionCardArt::Sprite(balance >= COSTS[n] ? "ui_collectioncard_btn1"
                                                                               : "ui_collectioncard_btn2"));
}

bool UICollectionCardStarsView::TierActive(int tier) const {
    const engine::Image* image =
        tier >= 1 && tier <= 3 ? imageStars[static_cast<std::size_t>(tier - 1)].Get() : nullptr;
    // The state is read from the sprite's name, so this string must stay equal to the active one
    // in InitShow.
    return image && image->GetSprite() && image->GetSprite()->Name() == "ui_collectioncard_btn1";
}

void UICollectionCardStarsView::Exchange(int tier) {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    if (!album || tier < 1 || tier > 3) return;
    const int32_t cost = COSTS[static_cast<std::size_t>(tier - 1)];
    // An inactive button still takes taps; this test, not the sprite, decides whether the player
    // can pay.
    if (album->StarNum() < cost) {
        UIManager::Instance().PushMessage(I18N::T("UI_COLLECTION_STAR4"));
        return;
    }
    const Tab_PackChapterConfig* row = album->GetStarRewardConfig(tier);
    // A tier the table lacks would take the stars for nothing: they stay.
    if (!row) {
        UIManager::Instance().PushMessage(I18N::T("UI_COLLECTION_STAR_NONE"));
        return;
    }
    // Both refusals return above this point, so they cost nothing. With 300 stars, tier 2 leaves
    // 50.
    album->SetStarNum(album->StarNum() - cost);
    album->SetRewardID(row->Id);
    RewardDataWrapper reward(TierReward(tier), false);
    reward.isHaveExtra = false;
    if (auto* window = UIManager::Instance().OpenUIWindow<ChapRewardUI>())
        window->Refresh({reward, std::string("prefab_collection_card_stars_view_") + std::to_string(tier)});
}

void UICollectionCardStarsView::Preview(int tier) {
    const CardItemList items = TierReward(tier);
    engine::Image* button =
        tier >= 1 && tier <= 3 ? btnStarRewards[static_cast<std::size_t>(tier - 1)].Get() : nullptr;
    // The button is the anchor of the bubble, so a tier outside 1 to 3 shows none.
    if (items.empty() || !button) return;
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                     CommonBubbleItemsVo(items, ScreenPointOf(button->GetGameObject(), 0.6f), true, 2.0f));
}

std::vector<std::string> UICollectionCardStarsViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void UICollectionCardStarsViewMediator::HandleNotification(const engine::INotification& notification) {
    auto* view = ViewAs<UICollectionCardStarsView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy() || notification.GetName() != NotiName::CLOSED_UI)
        return;
    // The pointer form of any_cast gives null instead of throwing when the body holds another
    // type.
    const auto* name = std::any_cast<std::string>(&notification.GetBody());
    if (name && *name == ChapRewardUI::CLASS_NAME) view->InitShow();
}

void UICollectionCardStarsViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardStarsView>();
    if (!view) return;
    // The click handlers share this weak reference and do nothing once the view is gone.
    const engine::WeakRef<UICollectionCardStarsView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
    for (int tier = 1; tier <= 3; ++tier) {
        // The tier is captured by value, since the loop variable is gone by the time of a tap.
        BindClick(view->btnStars[static_cast<std::size_t>(tier - 1)].Get(), view->GetGameObject(),
                  [ref, tier] {
                      if (auto* v = ref.Get()) v->Exchange(tier);
                  });
        BindClick(view->btnStarRewards[static_cast<std::size_t>(tier - 1)].Get(), view->GetGameObject(),
                  [ref, tier] {
                      if (auto* v = ref.Get()) v->Preview(tier);
                  });
    }
}

} // namespace merrowin
