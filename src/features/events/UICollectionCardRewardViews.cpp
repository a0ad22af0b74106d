/*
 * Runs the reward windows that follow a pack: a completed chapter, the completed album and the
 * introduction of a round. They share the record's two queues, finished chapters and pending
 * packs, and each window looks at these to choose its successor. To move on, a window takes the
 * close action out of its sequence, closes itself, opens the next and passes the action along; a
 * window that merely closes finishes the sequence in OnClose. Rewards are granted when a window is
 * shown, so the flights after a tap are display only.
 */
#include "features/events/UICollectionCardRewardViews.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/CollectionCardVo.h"
#include "features/events/UICollectionCardPackView.h"
#include "framework/TimeTool.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"

namespace merrowin {

using namespace CollectionCardUI;

namespace {

constexpr int32_t BADGE_TYPE = 28;
// Carries the purple skin in the pack window.
constexpr int32_t FREE_PACK = 30003;

// An id missing from the item table counts as no badge, so such a reward stays in the visible row.
bool IsBadge(int32_t itemId) {
    const Tab_Item* item = TableManager::GetItemByID(itemId);
    return item && item->ItemType == BADGE_TYPE;
}

} // namespace

// ---- chapter completed ----

void UICollectionCardChapterCompletedView::OnBind() {
    BindCommon();
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    completeShow = &Child("uiRoot/completeShow");
    groupBg = &Child<engine::Image>("uiRoot/group/groupBg");
    groupIcon = &Child<engine::Image>("uiRoot/group/groupBg/groupIcon");
    groupName = &Child<engine::FontText>("uiRoot/group/groupBg/groupName");
    finishShow = &Child("uiRoot/group/groupBg/finishShow");
    progressShow = &Child("uiRoot/group/groupBg/progressShow");
    sliderShow = &Child<engine::Slider>("uiRoot/group/groupBg/progressShow/sliderShow");
    rewardText = &Child("uiRoot/rewardText");
    rewardImage = &Child<engine::Image>("uiRoot/rewardText/rewardImage");
    rewardNum = &Child<engine::FontText>("uiRoot/rewardText/rewardNum");
    flyItem = &Child("uiRoot/flyItem");
    flyItemRewardImage = &Child<engine::Image>("uiRoot/flyItem/flyItemRewardImage");
    flyItemRewardNum = &Child<engine::FontText>("uiRoot/flyItem/flyItemRewardNum");
    rewardEffect1 = &Child("uiRoot/rewardEffect1");
    rewardEffect2 = &Child("uiRoot/rewardEffect2");
    tapText = &Child("uiRoot/tapText");
    flyTarget = &Child("uiRoot/flyTarget");
}

// Ends the opener's sequence on any close, unless OnTap has already handed it to the next window.
void UICollectionCardChapterCompletedView::OnClose() {
    CollectionCardWindow::OnClose();
    mSequence.Finish();
}

// The reset drops an action left from an earlier showing before the new one is taken. Which
// chapter is shown depends on the front of the record's queue.
void UICollectionCardChapterCompletedView::OnRefresh(const UIArgs& args) {
    CollectionCardArgs taken = CollectionCardArgs::Take(args);
    mSequence.Reset();
    if (taken.closeAction) mSequence.Take(taken.closeAction);
    ShowFirstChapter();
}

// Shows, pays and dequeues one chapter. OnTap calls it again while chapters remain, so everything
// that the last reveal or flight changed has to be set back here.
void UICollectionCardChapterCompletedView::ShowFirstChapter() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    CollectionCardVo* vo = Record();
    if (!album || !vo) return;
    // A chapter row the table no longer has is dropped from the queue.
    const Tab_PackChapterConfig* row = nullptr;
    while (!vo->finishChapter.empty() &&
           !(row = TableManager::GetPackChapterConfigByID(vo->finishChapter.front())))
        vo->finishChapter.erase(vo->finishChapter.begin());
    // Reached when the queue was empty or held nothing but dropped rows. The save keeps those rows
    // from coming back, and the close ends the sequence.
    if (!row) {
        SaveRecord();
        UIManager::Instance().CloseUIWindow(this, true);
        return;
    }
    chapterConfigID = row->Id;
    chapterMaxCard = album->GetChapterMaxCard(row->RewardValue);

    SetActive(completeShow, true);
    SetText(groupName, I18N::T(row->I18nName));
    SetSprite(groupIcon, CollectionCardArt::Sprite(row->ChapterIcon));
    SetSprite(groupBg,
              CollectionCardArt::Sprite("ui_collectioncard_item_bg" + std::to_string(row->PackColorId)));

    LockTouch();
    // Touch returns at the moment Reveal brings up the tap text, so a tap cannot cut the reveal
    // short.
    After(1.7f, [this] { UnlockTouch(); });

    // The chapter leaves the queue and the record is saved before the payout below, so showing the
    // window again does not pay the same entry twice. It also lets OnTap read the queue as the
    // chapters still to come.
    vo->finishChapter.erase(vo->finishChapter.begin());
    SaveRecord();

    const std::string pos = "collection_card_chapter_" + std::to_string(row->RewardValue);
    // Every entry with an id and an amount is granted, but there is one reward display, so the
    // last such entry is the one seen. An entry [1, 500] reads "x500" and takes the coin sizes,
    // 155 by 128 on the label and 280 by 230 on the flying copy.
    for (const auto& entry : RewardsOf(row)) {
        if (entry.size() < 2) continue;
        SetText(rewardNum, "x" + std::to_string(entry[1]));
        SetText(flyItemRewardNum, "x" + std::to_string(entry[1]));
        const engine::Sprite* sprite = CollectionCardArt::RewardSprite(entry[0]);
        SetSprite(rewardImage, sprite);
        SetSprite(flyItemRewardImage, sprite);
        const bool coins = entry[0] == 1;
        SetSize(rewardImage, coins ? glm::vec2(155, 128) : glm::vec2(170, 170));
        SetSize(flyItemRewardImage, coins ? glm::vec2(280, 230) : glm::vec2(250, 250));
        Grant(entry, pos);
    }
    album->SetRewardID(row->Id);

    // Start of the reveal: empty bar, no finish mark, and the flying reward back at its origin
    // after an earlier flight.
    SetActive(progressShow, true);
    SetActive(finishShow, false);
    SetActive(flyItem, false);
    SetPos(flyItem.Get(), {0.0f, -450.0f});
    SetScale(flyItem.Get(), 1.0f);
    SetActive(rewardText, false);
    SetActive(rewardEffect1, false);
    SetActive(rewardEffect2, false);
    SetActive(tapText, false);
    if (engine::Slider* slider = sliderShow.Get()) slider->SetValueWithoutNotify(0.0f);
    Reveal();
}

// The bar starts at 0.3 s and fills for 0.6 s, so at 0.9 s the finish mark can replace it. The
// reward then grows for 0.3 s, and its label follows at 1.2 s. Changing one of these times means
// moving the later ones with it, and the unlock in ShowFirstChapter too.
void UICollectionCardChapterCompletedView::Reveal() {
    if (engine::Slider* slider = sliderShow.Get()) {
        // The tween holds a weak reference, so a step that runs after the slider is gone changes
        // nothing.
        const engine::WeakRef<engine::Slider> bar(slider);
        engine::Tweens::Value(OpeningToken(), 0.0f, 1.0f, 0.6f, [bar](float v) {
            if (engine::Slider* s = bar.Get()) s->SetValueWithoutNotify(v);
        }).SetDelay(0.3f);
    }
    After(0.9f, [this] {
        SetActive(progressShow, false);
        SetActive(finishShow, true);
        SetActive(rewardEffect1, true);
        SetActive(flyItem, true);
        SetScale(flyItem.Get(), 0.0f);
        ScaleTo(flyItem.Get(), 1.0f, 0.3f);
    });
    After(1.2f, [this] {
        SetActive(rewardText, true);
        SetActive(rewardEffect2, true);
    });
    After(1.7f, [this] { SetActive(tapText, true); });
}

// Takes the lock itself, so the click handler must not. After the 0.9 s flight it goes on in a
// fixed order: further chapters in this same window, then the completed album, then waiting packs,
// then the end.
void UICollectionCardChapterCompletedView::OnTap() {
    LockTouch();
    SetActive(completeShow, false);
    SetActive(flyItem, true);
    SetScale(flyItem.Get(), 1.0f);
    MoveTo(flyItem.Get(), PosOf(flyTarget.Get()), 0.9f, engine::Ease::InBack, 0.0f, [this] {
        // Comes before the early return below, so a missing album or record does not leave touch
        // locked.
        UnlockTouch();
        CollectionCardProxy* album = CollectionCardProxy::Instance();
        CollectionCardVo* vo = Record();
        if (!album || !vo) return;
        if (!vo->finishChapter.empty()) {
            ShowFirstChapter();
            return;
        }
        UIManager& ui = UIManager::Instance();
        // The queue is known to be empty here, so the album window is reached after the last
        // chapter has been shown. From round 3 on it is skipped, and the packs are looked at
        // directly.
        if (album->GetAllCardFinish() && vo->round < 3) {
            std::function<void()> action = mSequence.HandOn();
            const std::vector<int32_t> chapters = vo->finishChapter;
            ui.CloseUIWindow(this, true);
            if (auto* next = ui.OpenUIWindow<UICollectionCardAllCompletedView>())
                next->Refresh({CollectionCardQueue{}, chapters, action});
            return;
        }
        // No handing on in this case: the plain close lets OnClose run the opener's action.
        if (vo->rewards.empty()) {
            ui.CloseUIWindow(this, true);
            return;
        }
        std::function<void()> action = mSequence.HandOn();
        ui.CloseUIWindow(this, true);
        if (auto* next = ui.OpenUIWindow<UICollectionCardPackView>())
            next->Refresh({CollectionCardQueue{}, action});
    });
}

void UICollectionCardChapterCompletedViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardChapterCompletedView>();
    if (!view) return;
    const engine::WeakRef<UICollectionCardChapterCompletedView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->OnTap();
    });
}

// ---- album completed ----

void UICollectionCardAllCompletedView::OnBind() {
    BindCommon();
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    chest = &Child<engine::Image>("uiRoot/chest");
    topIcon = &Child<engine::Image>("uiRoot/rewardNode/topIcon");
    topOpenText = &Child("uiRoot/topOpenText");
    topCloseText = &Child("uiRoot/topCloseText");
    rewardNode = &Child("uiRoot/rewardNode");
    treasureEffect = &Child("uiRoot/treasureEffect");
    ribbonEffect = &Child("uiRoot/ribbonEffect");
    itemFlyEndTrans = &Child("uiRoot/rewardNode/itemFlyEndTrans");
    for (int k = 0; k < REWARD_ITEMS; ++k)
        rewardItems[k] = &CommonItem1::On(Child("uiRoot/rewardNode/item" + std::to_string(k + 1)));
}

void UICollectionCardAllCompletedView::OnClose() {
    CollectionCardWindow::OnClose();
    mSequence.Finish();
}

// Pays the album reward of the current round, fills the row of items and lets the chest appear.
// The reward items stay hidden until the chest is opened.
void UICollectionCardAllCompletedView::OnRefresh(const UIArgs& args) {
    CollectionCardArgs taken = CollectionCardArgs::Take(args);
    mSequence.Reset();
    if (taken.closeAction) mSequence.Take(taken.closeAction);
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    CollectionCardVo* vo = Record();
    if (!album || !vo) return;
    // Kept apart from the record because OpenChest calls AllCardFinish while the window is still
    // up. The badge and the item layout follow the round the window was opened for, while Collect
    // reads the record's round anew.
    mRoundShown = vo->round;

    const Tab_PackChapterConfig* row = album->GetAlbumRewardConfig(vo->round);
    CardItemList rewards = RewardsOf(row);
    // Paid once per round: the window shown again after the back key shows the chest only.
    if (row && !vo->getReward.contains(row->Id)) {
        album->SetRewardID(row->Id);
        for (const auto& entry : rewards)
            Grant(entry, "collection_card_all");
    }
    mShown = rewards;
    // The badge is left out of the item row after it has been granted with the rest; topIcon
    // stands for it in round 1. With a badge and [1, 500] as rewards, the row shows the 500 alone.
    // At most one entry is removed, the first that matches.
    const auto badge =
        std::find_if(mShown.begin(), mShown.end(), [](const auto& e) { return !e.empty() && IsBadge(e[0]); });
    if (badge != mShown.end()) mShown.erase(badge);

    for (int k = 0; k < REWARD_ITEMS; ++k) {
        CommonItem1* item = rewardItems[k].Get();
        if (!item) continue;
        // Slots beyond the reward list, or whose entry lacks an amount, are hidden.
        const bool shown = static_cast<std::size_t>(k) < mShown.size() && mShown[k].size() >= 2;
        item->GetGameObject().SetActive(shown);
        if (shown) item->SetData(mShown[k][0], mShown[k][1], "");
    }

    SetActive(rewardNode, false);
    SetActive(topOpenText, false);
    SetActive(topCloseText, false);
    if (topIcon) topIcon->GetGameObject().SetActive(false);
    SetActive(treasureEffect, false);
    // Collect shrinks this effect to nothing, so a later showing needs its size back.
    SetScale(treasureEffect.Get(), 1.0f);
    SetActive(ribbonEffect, false);
    tapToOpen = true;
    SetSprite(chest, CollectionCardArt::Sprite("ui_collectioncard_chest"));
    engine::GameObject* chestObject = chest ? &chest->GetGameObject() : nullptr;
    SetScale(chestObject, 0.0f);

    LockTouch();
    // "appear", then "jump" looping.
    ScaleTo(chestObject, 1.0f, 0.4f, 0.0f, [this, chestObject] {
        // The jump loops without end, so it is linked to the token of this opening, and OpenChest
        // also stops it by hand. It starts after the appearance because both animate the chest's
        // scale.
        if (chestObject)
            engine::Tweens::Scale(chestObject->GetTransform(), glm::vec3(1.05f, 0.95f, 1.0f), 0.35f)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(OpeningToken());
        UnlockTouch();
    });
    After(0.5f, [this] { SetActive(topOpenText, true); });
}

// Both branches run under this lock: OpenChest releases it once the rewards are laid out, Collect
// after the items have flown off.
void UICollectionCardAllCompletedView::OnTap() {
    LockTouch();
    if (tapToOpen)
        OpenChest();
    else
        Collect();
}

void UICollectionCardAllCompletedView::OpenChest() {
    engine::GameObject* chestObject = chest ? &chest->GetGameObject() : nullptr;
    if (chestObject) {
        // The endless jump has to be killed before the scale is set, or its next step would
        // overwrite the value.
        engine::Tweens::Kill(&chestObject->GetTransform());
        SetScale(chestObject, 1.0f);
    }
    SetSprite(chest, CollectionCardArt::Sprite("ui_collectioncard_chest_open"));
    SetActive(topOpenText, false);
    SetActive(topCloseText, true);
    tapToOpen = false;
    // The rewards come out 0.6 s after the tap and travel for 0.3 s, so the next tap is accepted
    // after 0.9 s.
    After(0.6f, [this] {
        SetActive(rewardNode, true);
        if (mRoundShown == 1 && topIcon) {
            engine::GameObject* icon = &topIcon->GetGameObject();
            icon->SetActive(true);
            SetPos(icon, CHEST_START);
            MoveTo(icon, badgePos, 0.3f);
        }
        SetActive(treasureEffect, true);
        SetActive(ribbonEffect, true);
        // Positions are set for all item slots, hidden ones too, since visibility was settled in
        // OnRefresh. Round 2 has its own set of places.
        for (int k = 0; k < REWARD_ITEMS; ++k) {
            CommonItem1* item = rewardItems[k].Get();
            if (!item) continue;
            SetPos(&item->GetGameObject(), CHEST_START);
            MoveTo(&item->GetGameObject(), mRoundShown == 2 ? rewardItemPos2[k] : rewardItemPos[k], 0.3f);
        }
        After(0.3f, [this] {
            // Runs before touch is released, so a tap cannot reach Collect until the album has
            // been told that the round is finished.
            if (CollectionCardProxy* album = CollectionCardProxy::Instance()) album->AllCardFinish();
            UnlockTouch();
        });
    });
}

// The items' 1.1 s flight is the longest of these animations, and the next window waits for it.
void UICollectionCardAllCompletedView::Collect() {
    engine::GameObject* chestObject = chest ? &chest->GetGameObject() : nullptr;
    ScaleTo(chestObject, 0.0f, 0.5f);
    ScaleTo(treasureEffect.Get(), 0.0f, 0.5f);
    const glm::vec2 end = PosOf(itemFlyEndTrans.Get());
    for (const auto& item : rewardItems)
        if (item) MoveTo(&item->GetGameObject(), end, 1.1f, engine::Ease::InBack);
    After(1.1f, [this] {
        UnlockTouch();
        CollectionCardVo* vo = Record();
        UIManager& ui = UIManager::Instance();
        // The live round is tested here, after AllCardFinish, not mRoundShown.
        if (vo && vo->round == 2) {
            // One free pack opens the new round; saved before the introduction shows.
            vo->rewards.insert(vo->rewards.begin(), {FREE_PACK, 1});
            vo->isNewRound = true;
            SaveRecord();
            std::function<void()> action = mSequence.HandOn();
            const std::vector<int32_t> chapters = vo->finishChapter;
            ui.CloseUIWindow(this, true);
            if (auto* next = ui.OpenUIWindow<UICollectionCardIntroduceView>())
                next->Refresh({CollectionCardQueue{}, chapters, action});
            return;
        }
        // No introduction follows, so both queues are emptied and saved; the close then ends the
        // sequence with nothing left to show.
        if (vo) {
            vo->rewards.clear();
            vo->finishChapter.clear();
            SaveRecord();
        }
        ui.CloseUIWindow(this, true);
    });
}

void UICollectionCardAllCompletedViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardAllCompletedView>();
    if (!view) return;
    const engine::WeakRef<UICollectionCardAllCompletedView> ref(view);
    BindClick(view->btnClose.Get(), view->GetGameObject(), [ref] {
        if (auto* v = ref.Get()) v->OnTap();
    });
}

// ---- introduction ----

void UICollectionCardIntroduceView::OnBind() {
    BindCommon();
    btnClose = &Child<engine::Image>("uiRoot/box/btnClose");
    btnContinue = &Child<engine::Image>("uiRoot/box/btnContinue");
    txtTimer = &Child<engine::FontText>("uiRoot/box/timer/txtTimer");
    txtTitle = &Child<engine::FontText>("uiRoot/box/titleBg/txtTitle");
    txtContent = &Child<engine::FontText>("uiRoot/box/txtContent");
}

// Starts as a plain introduction without lists; a Refresh that brings them comes after the opening
// and overrides this.
void UICollectionCardIntroduceView::OnOpen() {
    CollectionCardWindow::OnOpen();
    mHasLists = false;
    mSequence.Reset();
    mSequence.Take(nullptr);
    SetTimer();
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    const bool second = album && album->GetActivityRound() == 2;
    SetText(txtTitle, I18N::T(second ? "UI_PACK_EVENT1_MAINNAME2" : "UI_PACK_EVENT1_MAINNAME1"));
    SetText(txtContent, I18N::T(second ? "UI_COLLECTION_TWO" : "UI_COLLECTION_OPEN"));
}

// Fewer than two arguments means the window was opened just to be read. mHasLists then stays
// false, so closing finishes no sequence and OnContinue ignores the record's queues.
void UICollectionCardIntroduceView::OnRefresh(const UIArgs& args) {
    if (args.size() < 2) {
        mHasLists = false;
        return;
    }
    CollectionCardArgs taken = CollectionCardArgs::Take(args);
    mHasLists = true;
    mSequence.Reset();
    mSequence.Take(taken.closeAction);
}

void UICollectionCardIntroduceView::OnClose() {
    CollectionCardWindow::OnClose();
    if (mHasLists) mSequence.Finish();
}

// Called on opening, so the text is right at once, and then on each one-second notice. With no
// album the time left counts as 0, which shows the finished text.
void UICollectionCardIntroduceView::SetTimer() {
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    const int64_t left = album ? album->GetRemainingSeconds() : 0;
    SetText(txtTimer, left > 0 ? TimeTool::FormatDHorHMorMS(left) : I18N::T("UI_ACTIVITY_FINISHED"));
}

// Finished chapters come before packs; if both wait, the chapter window opens the packs later.
// With neither, or without lists, the chrome switches to the card album.
void UICollectionCardIntroduceView::OnContinue() {
    UIManager& ui = UIManager::Instance();
    GameFacade& facade = GameFacade::Instance();
    CollectionCardVo* vo = mHasLists ? Record() : nullptr;
    const bool chapters = vo && !vo->finishChapter.empty();
    const bool packs = vo && !chapters && !vo->rewards.empty();
    // Handed on before the close, which ends a sequence that was not (and may end at once).
    std::function<void()> action = chapters || packs ? mSequence.HandOn() : nullptr;
    ui.CloseUIWindow(this, true);
    if (chapters) {
        if (auto* next = ui.OpenUIWindow<UICollectionCardChapterCompletedView>())
            next->Refresh({CollectionCardQueue{}, vo->finishChapter, action});
    } else if (packs) {
        if (auto* next = ui.OpenUIWindow<UICollectionCardPackView>())
            next->Refresh({CollectionCardQueue{}, action});
    } else {
        if (mHasLists) mSequence.Finish();
        facade.SendNotification(NotiName::CHANGE_CHROME_VIEW, ChromeType::CollectionCard);
    }
}

// One interest is listed, so HandleNotification need not look at which notice came.
std::vector<std::string> UICollectionCardIntroduceViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

void UICollectionCardIntroduceViewMediator::HandleNotification(const engine::INotification&) {
    auto* view = ViewAs<UICollectionCardIntroduceView>();
    // A hidden window skips the update.
    if (view && view->GetGameObject().ActiveInHierarchy()) view->SetTimer();
}

void UICollectionCardIntroduceViewMediator::OnRegister() {
    auto* view = ViewAs<UICollectionCardIntroduceView>();
    if (!view) return;
    const engine::WeakRef<UICollectionCardIntroduceView> ref(view);
    // The close button goes on just as the continue button does, so closing the introduction does
    // not skip waiting chapters or packs.
    for (engine::Image* button : {view->btnClose.Get(), view->btnContinue.Get()})
        BindClick(button, view->GetGameObject(), [ref] {
            if (auto* v = ref.Get()) v->OnContinue();
        });
}

} // namespace merrowin
