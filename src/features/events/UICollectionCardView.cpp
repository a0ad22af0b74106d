/*
 * Runs the album page: a locked or an open state, chapter tiles in rows of three, a progress bar
 * and the final reward. OnOpen paints the page through InitShow and then resumes at most one
 * pending step in a chapter, pack or album window. InitShow runs again when one of these or the
 * detail window closes over the active page, so it has to stay repeatable. Round, pending lists,
 * last shown card count and help flag live in the proxy's CollectionCardVo. The help window sets
 * that flag when its button closes it, and a small separate lock page ends the code.
 */
#include "features/events/UICollectionCardView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/CollectionCardVo.h"
#include "features/events/UICollectionCardDetailView.h"
#include "features/events/UICollectionCardPackView.h"
#include "features/events/UICollectionCardRewardViews.h"
#include "features/events/UICollectionCardStarsView.h"
#include "framework/AssetLoader.h"
#include "framework/TimeTool.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <cmath>

namespace merrowin {

using namespace CollectionCardUI;

namespace {

// Compared with Tab_Item::ItemType to keep badges out of the second final reward bubble.
constexpr int32_t BADGE_TYPE = 28;

// Looked up by the current round on each call, so the coin amount and the bubbles follow a change
// of round.
CardItemList AlbumReward(const CollectionCardProxy& album) {
    return RewardsOf(album.GetAlbumRewardConfig(album.GetActivityRound()));
}

// Stretches a rectangle over its parent's top, less the notch.
void StretchTop(engine::GameObject* object) {
    // With anchors at the parent's corners the offsets act as margins: a shift of 50 gives an
    // upper offset of -50 and lowers the top edge by 50.
    if (engine::RectTransform* rect = RectOf(object)) {
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect->SetOffsets({0.0f, 0.0f}, {0.0f, -static_cast<float>(ConstDefine::NOTCH_SCR_TOP_SHIFT)});
    }
}

// Without the parameter object the screen counts as having no notch and the layout stays as it is.
bool IsNotchScreen() {
    const CustomParam* param = CustomParam::Instance();
    return param && param->isNotchScreen;
}

} // namespace

// ---- chapter tile ----

void UICollectionCardGroupItem::OnBind() {
    groupBg = &Child<engine::Image>("groupBg");
    // The background doubles as the button, so a tap on it opens the chapter.
    btnGroup = &Child<engine::Image>("groupBg");
    groupIcon = &Child<engine::Image>("groupBg/groupIcon");
    groupName = &Child<engine::FontText>("groupBg/groupName");
    redPoint = &Child("groupBg/redPoint");
    redPointNum = &Child<engine::FontText>("groupBg/redPoint/redPointNum");
    finishShow = &Child("groupBg/finishShow");
    progressShow = &Child("groupBg/progressShow");
    sliderShow = &Child<engine::Slider>("groupBg/progressShow/sliderShow");
    rewardImage = &Child<engine::Image>("groupBg/progressShow/rewardImage");
    rewardNum = &Child<engine::FontText>("groupBg/progressShow/rewardNum");
    // Binding again must not register the click a second time. The handler reads chapterConfigID
    // at the tap, so a tile refilled for another chapter needs no new handler.
    if (!mClickBound && btnGroup) {
        mClickBound = true;
        const engine::WeakRef<UICollectionCardGroupItem> self(this);
        BindClick(btnGroup.Get(), GetGameObject(), [self] {
            if (UICollectionCardGroupItem* tile = self.Get()) tile->OnPress();
        });
    }
}

void UICollectionCardGroupItem::initData(int32_t inChapterConfigID) {
    // Stored before the early return below, so a tap passes on the new id even when the tile could
    // not be painted.
    chapterConfigID = inChapterConfigID;
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    const Tab_PackChapterConfig* row = TableManager::GetPackChapterConfigByID(inChapterConfigID);
    if (!album || !row) return;
    SetText(groupName, I18N::T(row->I18nName));
    SetSprite(groupIcon, CollectionCardArt::Sprite(row->ChapterIcon));
    SetSprite(groupBg,
              CollectionCardArt::Sprite("ui_collectioncard_item_bg" + std::to_string(row->PackColorId)));
    // The row's RewardValue, not its own id, is the key for both the owned cards and the chapter's
    // size.
    const auto cards = album->GetChapterCards(row->RewardValue);
    const int32_t size = album->GetChapterMaxCard(row->RewardValue);
    // UICollectionCardShowItem::initData clears isNew on the records it shows, so the number falls
    // once new cards have been looked at.
    int32_t fresh = 0;
    for (const auto& [id, card] : cards)
        if (card->isNew) ++fresh;
    SetActive(redPoint, fresh > 0);
    SetText(redPointNum, std::to_string(fresh));
    // Equality counts as finished: 9 cards of 9 end here. The return skips the bar and the reward,
    // since both sit under the hidden progressShow.
    if (static_cast<int32_t>(cards.size()) >= size) {
        SetActive(finishShow, true);
        SetActive(progressShow, false);
        return;
    }
    // Each branch sets both nodes, because a tile filled again may still show the state of its
    // previous chapter.
    SetActive(finishShow, false);
    SetActive(progressShow, true);
    // Six cards of nine set the bar to about 0.67. The silent setter keeps this from counting as a
    // change made by the player.
    if (engine::Slider* slider = sliderShow.Get())
        slider->SetValueWithoutNotify(size > 0 ? static_cast<float>(cards.size()) / static_cast<float>(size)
                                               : 0.0f);
    ShowReward(rewardImage, rewardNum, RewardsOf(row), {115, 92}, {120, 120}, {95, 95});
}

void UICollectionCardGroupItem::OnPress() {
    if (auto* detail = UIManager::Instance().OpenUIWindow<UICollectionCardDetailView>())
        detail->Refresh({chapterConfigID});
}

// ---- album page ----

void UICollectionCardView::OnBind() {
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    lockShow = &Child("uiRoot/lockShow");
    lockContent = &Child<engine::FontText>("uiRoot/lockShow/lockContent");
    collectionShow = &Child("uiRoot/collectionShow");
    albumTop = &Child("uiRoot/top/albumTop");
    topBg = &Child<engine::Image>("uiRoot/topBg");
    txtTitle = &Child<engine::FontText>("uiRoot/top/txtTitle");
    txtTimer = &Child<engine::FontText>("uiRoot/top/albumTop/timer/txtTimer");
    btnHelp = &Child<engine::Image>("uiRoot/top/albumTop/btnHelp");
    btnStarReward = &Child<engine::Image>("uiRoot/top/albumTop/btnStarReward");
    sliderShow = &Child<engine::Slider>("uiRoot/collectionShow/progress/sliderShow");
    sliderNum = &Child<engine::FontText>("uiRoot/collectionShow/progress/sliderNum");
    listView = &Child<engine::LoopListView>("uiRoot/collectionShow/list");
    // The order matters to InitGroupData, which hides index 1 in round 2 and pairs each index with
    // a position.
    finalRewardShows = {&Child("uiRoot/collectionShow/finalReward1"),
                        &Child("uiRoot/collectionShow/finalReward2"),
                        &Child("uiRoot/collectionShow/finalReward3")};
    btnFinalReward = &Child<engine::Image>("uiRoot/collectionShow/finalReward1");
    coinRewardNum = &Child<engine::FontText>("uiRoot/collectionShow/finalReward1/coinRewardNum");
    btnFinalReward2 = &Child<engine::Image>("uiRoot/collectionShow/finalReward3");
}

void UICollectionCardView::NotchScreenAdpater() {
    if (!IsNotchScreen()) return;
    StretchTop(topRectTrans.Get());
    if (engine::RectTransform* rect = RectOf(topBg ? &topBg->GetGameObject() : nullptr)) {
        // Adds to the current size and position, so it must run once per page object; a second
        // call would grow the background by another 60. With a centred pivot, 60 taller and 30
        // lower keeps the top edge in place and extends only the bottom.
        rect->SetSizeDelta(rect->SizeDelta() + glm::vec2(0.0f, 60.0f));
        rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0.0f, 30.0f));
    }
}

void UICollectionCardView::OnOpen() {
    CollectionCardWindow::OnOpen();
    // Comes before the checks because it updates the unlock time they depend on, and so that the
    // page is already painted beneath a follow-up window.
    InitShow();
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    CollectionCardVo* vo = album ? album->GetActivityVo() : nullptr;
    if (!album || !vo || !UnlockHelper::IsCollectionCardUnlocked() || album->GetRemainingSeconds() <= 0 ||
        vo->round >= 3)
        return;
    UIManager& ui = UIManager::Instance();
    // The order is the rule here: finished chapters go first, then waiting packs, and the album
    // reward only when both lists are empty. One window opens at most, so two windows never
    // compete for the same pending state.
    if (!vo->finishChapter.empty()) {
        if (auto* next = ui.OpenUIWindow<UICollectionCardChapterCompletedView>())
            next->Refresh({CollectionCardQueue{}, vo->finishChapter});
    } else if (!vo->rewards.empty()) {
        if (auto* next = ui.OpenUIWindow<UICollectionCardPackView>()) next->Refresh({CollectionCardQueue{}});
    } else if (album->GetAllCardFinish() && vo->round <= 2) {
        // The first test has failed in this branch, so the chapter list handed over is empty.
        if (auto* next = ui.OpenUIWindow<UICollectionCardAllCompletedView>())
            next->Refresh({CollectionCardQueue{}, vo->finishChapter});
    }
}

void UICollectionCardView::OnClose() {
    CollectionCardWindow::OnClose();
    // The flags are cleared before the notice goes out, so a listener that counts new cards on it
    // no longer finds them.
    if (CollectionCardProxy* album = CollectionCardProxy::Instance()) album->ClearNewFlag();
    SendNotification(NotiName::UPDATE_CHROME_RED_POINT);
}

void UICollectionCardView::InitShow() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    if (!album) return;
    // Done ahead of the lock test, which reads the remaining time.
    album->UpdateUnlockTime();
    const bool rowAllows = UnlockHelper::IsCollectionCardUnlocked();
    // Rounds 1 and 2 are playable; round 3 locks the page just as an expired album does. Returning
    // here also keeps the list, the timer and the help window from starting on a locked page.
    if (!rowAllows || album->GetRemainingSeconds() <= 0 || album->GetActivityRound() > 2) {
        SetActive(lockShow, true);
        SetActive(collectionShow, false);
        SetActive(albumTop, false);
        if (topBg) topBg->GetGameObject().SetActive(false);
        // The text tells the cases apart: the unlock hint while the feature is not unlocked, the
        // coming-soon text when time or rounds have run out.
        SetText(lockContent, I18N::T(rowAllows ? "UI_DECORATE_COMINGSOON" : "UI_UNLOCK_COLLECTION"));
        return;
    }
    SetActive(lockShow, false);
    SetActive(collectionShow, true);
    SetActive(albumTop, true);
    if (topBg) topBg->GetGameObject().SetActive(true);
    // Initialised once although InitShow runs often. The list starts with 0 rows and InitGroupData
    // sets the real count. The callback holds a bare this, so rows may only be requested while the
    // page exists.
    if (!listViewInit && listView) {
        listViewInit = true;
        listView->InitListView(
            0, [this](engine::LoopListView& list, int index) { return OnGetItemByIndex(list, index); });
    }
    // Filled at once, since the mediator's next tick can be up to a second away.
    SetTimer();
    InitGroupData();
    const CollectionCardVo* vo = album->GetActivityVo();
    // Only the help window's close button sets helpPop, so until then each InitShow of an unlocked
    // album opens the help.
    if (vo && !vo->helpPop) UIManager::Instance().OpenUIWindow<UICollectionCardHelpView>();
}

void UICollectionCardView::SetTimer() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    // A missing album counts as no time left and shows the finished text.
    const int64_t left = album ? album->GetRemainingSeconds() : 0;
    SetText(txtTimer, left > 0 ? TimeTool::FormatDHorHMorMS(left) : I18N::T("UI_ACTIVITY_FINISHED"));
}

void UICollectionCardView::InitGroupData() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    CollectionCardVo* vo = album ? album->GetActivityVo() : nullptr;
    if (!album || !vo) return;
    groupCardInfo = album->GetChapterConfigIDs();
    if (engine::LoopListView* list = listView.Get()) {
        // Three tiles to a row, rounded up: 7 chapters give (7 + 2) / 3 = 3 rows, and none give 0.
        list->SetListItemCount(static_cast<int>((groupCardInfo.size() + 2) / 3), false);
        // The row count often stays the same when cards were gained, so the visible rows are
        // filled again to update their tiles.
        list->RefreshAllShownItem();
    }

    const auto* cards = TableManager::GetPackItemConfig();
    // A missing or empty table gives 0, which the divisions below test for.
    const float total = cards ? static_cast<float>(cards->size()) : 0.0f;
    const auto owned = static_cast<int32_t>(vo->collectionCard.size());
    if (engine::Slider* slider = sliderShow.Get()) {
        // Starts from the count shown last time so that the gain can be animated: 12 before and 15
        // now, of 60 cards, runs from 0.2 to 0.25.
        slider->SetValueWithoutNotify(total > 0 ? static_cast<float>(vo->lastCardNum) / total : 0.0f);
        if (vo->lastCardNum != owned && total > 0) {
            // A tween step that arrives after the slider is gone finds null and does nothing.
            const engine::WeakRef<engine::Slider> bar(slider);
            engine::Tweens::Value(OpeningToken(), slider->Value(), static_cast<float>(owned) / total, 1.0f,
                                  [bar](float v) {
                                      if (engine::Slider* s = bar.Get()) s->SetValueWithoutNotify(v);
                                  });
            // Recorded as the tween starts, not when it ends, so the next InitShow does not play
            // the same gain again; saving carries that over to the next session.
            vo->lastCardNum = owned;
            if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
        }
    }
    SetText(sliderNum, std::to_string(owned) + "/" + std::to_string(static_cast<int>(total)));

    // Only an entry for item 1, the coins, fills this label: {1, 500} writes x500. Entries without
    // an amount are skipped.
    for (const auto& entry : AlbumReward(*album))
        if (entry.size() >= 2 && entry[0] == 1) SetText(coinRewardNum, "x" + std::to_string(entry[1]));

    // One flag drives title, visibility and positions together, so the three cannot disagree.
    // Round 2 drops the middle display and uses the second set of positions for the rest.
    const bool second = vo->round == 2;
    SetActive(finalRewardShows[1], !second);
    SetText(txtTitle, I18N::T(second ? "UI_PACK_EVENT1_MAINNAME2" : "UI_PACK_EVENT1_MAINNAME1"));
    for (std::size_t k = 0; k < finalRewardShows.size() && k < 3; ++k)
        SetPos(finalRewardShows[k].Get(), second ? finalRewardPos2[k] : finalRewardPos[k]);
    SendNotification(NotiName::UPDATE_CHROME_RED_POINT);
}

engine::GameObject* UICollectionCardView::OnGetItemByIndex(engine::LoopListView& list, int index) {
    engine::GameObject& line = list.NewListViewItem(LINE_TEMPLATE);
    for (int i = 0; i < 3; ++i) {
        engine::Transform* slot = line.GetTransform().Find("item" + std::to_string(i + 1));
        if (!slot) continue;
        engine::GameObject& tile = slot->GetGameObject();
        // Rows are numbered from 0: row 2, slot 1 is chapter 2 * 3 + 1 = 7.
        const auto at = static_cast<std::size_t>(index * 3 + i);
        // With 7 chapters, row 2 shows index 6 and hides 7 and 8. The slot is also switched on
        // explicitly, because a row used before may have hidden it.
        tile.SetActive(at < groupCardInfo.size());
        if (at >= groupCardInfo.size()) continue;
        auto& item = engine::UIView::AttachTo<UICollectionCardGroupItem>(
            tile, std::string(PREFAB_PATH) + ":" + LINE_TEMPLATE + "/item" + std::to_string(i + 1));
        item.initData(groupCardInfo[at]);
    }
    return &line;
}

void UICollectionCardView::ShowRewardBubble(engine::GameObject& button, bool withoutCoinsAndBadges) {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    if (!album) return;
    // A list of its own, so the filter below leaves the full reward intact for the other button.
    CardItemList items = AlbumReward(*album);
    if (withoutCoinsAndBadges)
        std::erase_if(items, [](const std::vector<int32_t>& e) {
            // Has to come first, since e[0] is read right after; an entry without an id is
            // dropped.
            if (e.empty()) return true;
            const Tab_Item* item = TableManager::GetItemByID(e[0]);
            // An item the table does not know is kept unless it is item 1, as its type cannot be
            // checked.
            return e[0] == 1 || (item && item->ItemType == BADGE_TYPE);
        });
    if (items.empty()) return;
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                     CommonBubbleItemsVo(items, ScreenPointOf(button, 0.6f), true, 2.0f));
}

std::vector<std::string> UICollectionCardViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void UICollectionCardViewMediator::HandleNotification(const engine::INotification& notification) {
    auto* view = ViewAs<UICollectionCardView>();
    // A hidden page neither ticks nor repaints; OnOpen brings it up to date when it is shown
    // again.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL) {
        view->SetTimer();
        return;
    }
    // A body that is not a string gives null here and the notice is ignored.
    const auto* name = std::any_cast<std::string>(&notification.GetBody());
    if (!name) return;
    // Closing one of these four repaints tiles, bar and lock state. The help and stars windows are
    // not listed, so closing them leaves the page as it is. The comparison is by content, because
    // one side is a std::string.
    for (const char* watched :
         {UICollectionCardDetailView::CLASS_NAME, UICollectionCardAllCompletedView::CLASS_NAME,
          UICollectionCardChapterCompletedView::CLASS_NAME, UICollectionCardPackView::CLASS_NAME})
        if (*name == watched) {
            view->InitShow();
            return;
        }
}

void UICollectionCardViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardView>();
    if (!view) return;
    const engine::WeakRef<UICollectionCardView> ref(view);
    BindClick(view->btnHelp.Get(), view->GetGameObject(),
              [] { UIManager::Instance().OpenUIWindow<UICollectionCardHelpView>(); });
    BindClick(view->btnStarReward.Get(), view->GetGameObject(),
              [] { UIManager::Instance().OpenUIWindow<UICollectionCardStarsView>(); });
    // The button is checked again at the tap because the bubble is placed by its screen position.
    BindClick(view->btnFinalReward.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get(); v && v->btnFinalReward)
            v->ShowRewardBubble(v->btnFinalReward->GetGameObject(), false);
    });
    // This button stands for the rest of the reward: true leaves out coins and badges, which the
    // first button's bubble includes.
    BindClick(view->btnFinalReward2.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get(); v && v->btnFinalReward2)
            v->ShowRewardBubble(v->btnFinalReward2->GetGameObject(), true);
    });
}

// ---- help ----

void UICollectionCardHelpView::OnBind() {
    BindCommon();
    btnClose = &Child<engine::Image>("uiRoot/box/btnClose");
    avatar = &Child<engine::Image>("uiRoot/box/profile/avatar");
    avatarFrame = &Child<engine::Image>("uiRoot/box/profile/avatarFrame");
    avatarBadge = &Child<engine::Image>("uiRoot/box/profile/avatarBadge");
    txtName = &Child<engine::FontText>("uiRoot/box/profile/txtName");
    txtLevel = &Child<engine::FontText>("uiRoot/box/profile/txtLevel");
}

void UICollectionCardHelpView::OnOpen() {
    CollectionCardWindow::OnOpen();
    const UserProxy* user = UserProxy::Instance();
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    // Without a user the profile keeps whatever it showed before.
    if (!user) return;
    SetSprite(avatar, AssetLoader::GetAvatarSprite(user->AvatarId()));
    SetSprite(avatarFrame, AssetLoader::GetAvatarFrameSprite(user->AvatarFrameId()));
    const std::vector<int32_t> badges = album ? album->GetBadgeShowNum() : std::vector<int32_t>{};
    // The first listed badge picks the sprite, shifted by one: a front value of 3 asks for sprite
    // 4. With no badge or no album it is sprite 2.
    SetSprite(avatarBadge, AssetLoader::GetAvatarBadgeSprite(badges.empty() ? 2 : badges.front() + 1));
    SetText(txtName, user->UserName());
    SetText(txtLevel, I18N::T("UI_COLLECTION_HELP_LEVEL", {{"n", std::to_string(user->CurLevel())}}));
}

void UICollectionCardHelpView::OnCloseButton() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    // Only the first press writes and saves the flag; later ones find it set and just close. The
    // flag is what stops InitShow from opening the help by itself.
    if (CollectionCardVo* vo = album ? album->GetActivityVo() : nullptr; vo && !vo->helpPop) {
        vo->helpPop = true;
        if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
    }
    UIManager::Instance().CloseUIWindow(this, true);
}

void UICollectionCardHelpViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardHelpView>();
    if (!view) return;
    const engine::WeakRef<UICollectionCardHelpView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        // Goes through OnCloseButton rather than closing the window directly, because the seen
        // flag is stored there.
        if (auto* v = ref.Get()) v->OnCloseButton();
    });
}

// ---- lock page ----

void UICollectionCardLockView::OnBind() {
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
}

void UICollectionCardLockView::NotchScreenAdpater() {
    // Only the top node moves here; unlike the album page, there is no background to enlarge along
    // with it.
    if (IsNotchScreen()) StretchTop(topRectTrans.Get());
}

std::vector<std::string> UICollectionCardLockViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

} // namespace merrowin
