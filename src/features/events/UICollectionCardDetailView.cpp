/*
 * Shows one chapter of the card album per page, with its progress, reward and card slots.
 * OnRefresh reloads the list of chapter ids and picks the page, NextPage and PrevPage move through
 * it, and each ends in RefreshShowInfo, which redraws the page from curPageNum. That index and the
 * id list are the state they share, so any new way to change page has to finish with the same
 * call. The mediator forwards button clicks to the view.
 */
#include "features/events/UICollectionCardDetailView.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/CollectionCardVo.h"
#include "features/events/UICollectionCardShowItem.h"
#include "shell/NotiName.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace merrowin {

using namespace CollectionCardUI;

void UICollectionCardDetailView::OnBind() {
    BindCommon();
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnNextPage = &Child<engine::Image>("uiRoot/btnNextPage");
    btnPrevPage = &Child<engine::Image>("uiRoot/btnPrevPage");
    pageNumText = &Child<engine::FontText>("uiRoot/pageNumText");
    groupBG = &Child<engine::Image>("uiRoot/groupBG");
    groupTitleBG = &Child<engine::Image>("uiRoot/groupTitleBG");
    groupName = &Child<engine::FontText>("uiRoot/groupTitleBG/groupName");
    progressShow = &Child("uiRoot/progressShow");
    sliderShow = &Child<engine::Slider>("uiRoot/progressShow/sliderShow");
    sliderNum = &Child<engine::FontText>("uiRoot/progressShow/sliderNum");
    finishShow = &Child("uiRoot/finishShow");
    btnRewardShow = &Child<engine::Image>("uiRoot/btnRewardShow");
    rewardImage = &Child<engine::Image>("uiRoot/btnRewardShow/rewardImage");
    rewardNum = &Child<engine::FontText>("uiRoot/btnRewardShow/rewardNum");
    for (int k = 0; k < CARD_SLOTS; ++k) {
        // Names in the prefab count from 1, so slot 0 binds "card1".
        const std::string n = std::to_string(k + 1);
        cardItems[k] = &engine::UIView::AttachTo<UICollectionCardShowItem>(Child("uiRoot/cards/card" + n),
                                                                           PREFAB_PATH + (":card" + n));
    }
}

// The first argument, when given, is the config id of the chapter to open. If it is absent, of
// another type or not in the list, the earlier page index is kept. With ids {11, 12, 13}, the
// argument 12 gives index 1.
void UICollectionCardDetailView::OnRefresh(const UIArgs& args) {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    groupCardInfo = album ? album->GetChapterConfigIDs() : std::vector<int32_t>{};
    if (!args.empty())
        if (const auto* id = std::any_cast<int32_t>(&args[0])) {
            const auto at = std::find(groupCardInfo.begin(), groupCardInfo.end(), *id);
            if (at != groupCardInfo.end()) curPageNum = static_cast<int>(at - groupCardInfo.begin());
        }
    RefreshShowInfo();
}

void UICollectionCardDetailView::RefreshShowInfo() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    if (!album || groupCardInfo.empty()) return;
    // The list is reloaded on each refresh and may have become shorter than the kept index.
    curPageNum = std::clamp(curPageNum, 0, static_cast<int>(groupCardInfo.size()) - 1);
    chapterConfigID = groupCardInfo[static_cast<std::size_t>(curPageNum)];
    packChapterConfig = TableManager::GetPackChapterConfigByID(chapterConfigID);
    if (!packChapterConfig) return;
    const Tab_PackChapterConfig& row = *packChapterConfig;
    // Cards are looked up by the row's RewardValue, not by the chapter's config id.
    chapterCards = album->GetChapterCards(row.RewardValue);
    chapterMaxCard = album->GetChapterMaxCard(row.RewardValue);

    SetText(groupName, I18N::T(row.I18nName));
    SetSprite(groupBG,
              CollectionCardArt::Sprite("ui_collectioncard_collect_bg" + std::to_string(row.PackColorId)));
    SetSprite(groupTitleBG,
              CollectionCardArt::Sprite("ui_collectioncard_title" + std::to_string(row.PackColorId)));
    const auto owned = static_cast<int32_t>(chapterCards.size());
    // The finish mark and the progress bar exclude each other, and a maximum of 0 counts as
    // finished. Owning 7 of 9 cards sets the bar to about 0.78 and the text to "7/9".
    const bool full = owned >= chapterMaxCard;
    SetActive(finishShow, full);
    SetActive(progressShow, !full);
    if (!full) {
        if (engine::Slider* slider = sliderShow.Get())
            slider->SetValueWithoutNotify(chapterMaxCard > 0 ? static_cast<float>(owned) / chapterMaxCard
                                                             : 0.0f);
        SetText(sliderNum, std::to_string(owned) + "/" + std::to_string(chapterMaxCard));
    }
    // Pages count from 0 inside and from 1 on screen: index 0 of 5 shows "1/5".
    SetText(pageNumText, std::to_string(curPageNum + 1) + "/" + std::to_string(groupCardInfo.size()));

    ShowReward(rewardImage, rewardNum, RewardsOf(&row), {165, 136}, {180, 180}, {160, 160});

    const std::vector<const Tab_PackItemConfig*> cards = album->GetChapterCardRows(row.RewardValue);
    // Slots follow the order of the card rows, and slots beyond the last row are hidden. A card
    // found in chapterCards is shown with its own data; any other is shown locked.
    for (std::size_t k = 0; k < cardItems.size(); ++k) {
        UICollectionCardShowItem* item = cardItems[k].Get();
        if (!item) continue;
        item->GetGameObject().SetActive(k < cards.size());
        if (k >= cards.size()) continue;
        const auto found = chapterCards.find(cards[k]->Id);
        if (found != chapterCards.end())
            item->initData(*found->second, *cards[k]);
        else
            item->initLock(*cards[k]);
    }
}

void UICollectionCardDetailView::NextPage() {
    if (groupCardInfo.empty()) return;
    // Wraps at the end: with 5 pages, index 4 goes to 0.
    curPageNum = curPageNum + 1 >= static_cast<int>(groupCardInfo.size()) ? 0 : curPageNum + 1;
    RefreshShowInfo();
}

void UICollectionCardDetailView::PrevPage() {
    if (groupCardInfo.empty()) return;
    // Wraps the other way: with 5 pages, index 0 goes to 4.
    curPageNum = curPageNum - 1 < 0 ? static_cast<int>(groupCardInfo.size()) - 1 : curPageNum - 1;
    RefreshShowInfo();
}

// The bubble carries one translated text, not the chapter's reward list, so it is the same on
// every page.
void UICollectionCardDetailView::ShowRewardBubble() {
    if (!btnRewardShow) return;
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_DOWN,
                     CommonBubbleItemsVo(I18N::T("UI_SETTING_PROFILE5"),
                                         ScreenPointOf(btnRewardShow->GetGameObject(), -0.6f), true, 2.0f,
                                         false));
}

void UICollectionCardDetailViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardDetailView>();
    if (!view) return;
    // The click handlers hold the view weakly, so a click that arrives after the view is gone does
    // nothing.
    const engine::WeakRef<UICollectionCardDetailView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
    BindClick(view->btnNextPage.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->NextPage();
    });
    BindClick(view->btnPrevPage.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->PrevPage();
    });
    BindClick(view->btnRewardShow.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->ShowRewardBubble();
    });
}

} // namespace merrowin
