/*
 * Runs a window of four chained task cards, three stage boxes and a progress bar. A click on the
 * front card completes a free task at once or starts a purchase; either way the flower then flies,
 * the bar fills, a stage box may pay, the cards move up and the next lock opens, each step started
 * by the one before it finishing. Task state lives in the proxy, which the steps read again as
 * they run. mRewardSp tells a closing reward window which step to resume, and counted locks keep
 * card clicks out meanwhile. The mediator feeds in the timer, purchase results and closed windows.
 */
#include "features/events/FlowerCrazeView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/Reactive.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/races/RaceWindowParts.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserProxy.h"
#include "shop/PaymentManager.h"
#include "shop/ShopManager.h"
#include "tables/TableManager.h"
#include "tables/TableRecords.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>

namespace merrowin {
namespace {

using EventWindowKit::CurveAt;
using EventWindowKit::Eased;
using EventWindowKit::RectOf;
using EventWindowKit::SetActive;

constexpr const char* LOCK_OPEN_SOUND = "Assets/Game/GameRes/Audios/sound_lock_open_ui.mp3";
constexpr const char* COLLECT_SOUND = "Assets/Game/GameRes/Audios/sound_collect_increase.wav";
constexpr const char* RISE_SOUND = "Assets/Game/GameRes/Audios/sound_pass_getitem.mp3";
// Tints a stage box that has been claimed; the next colour dims the button of a card whose turn
// has not come.
const engine::Color PAID_TINT{0.588f, 0.588f, 0.588f, 1.0f};
const engine::Color INACTIVE_TINT{0.6f, 0.6f, 0.6f, 1.0f};
// Shared by the padlock's growth and the shade's fade, so both end together.
constexpr float LOCK_OPEN_SECONDS = 0.6f;

FlowerCrazeProxy* Proxy() {
    return FlowerCrazeProxy::Instance();
}

// The path is wrapped in a std::string because a std::any body is matched by exact type; a bare
// pointer would travel as const char*.
void Sound(const char* path) {
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(path));
}

// Empty or malformed table text becomes an empty list, so a bad reward cell leaves a box without
// items instead of throwing out of a click or an animation callback.
ItemList ParseOrEmpty(const std::string& text) {
    if (text.empty()) return {};
    try {
        return StringTool::ParseItemList(text);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// ---- card ----

void FlowerCrazeItem::OnBind() {
    frameBg = GetGameObject().GetComponent<engine::Image>();
    freeFlag = &Child("freeFlag");
    tickObject = &Child("tickObject");
    btnPurchased = &Child<engine::Image>("btnPurchased");
    txtBtnPurchased = &Child<engine::FontText>("btnPurchased/txtBtnPurchased");
    itemContainer1 = &Child("itemContainer1");
    itemContainer2 = &Child("itemContainer2");
    flowerTransform = &Child("flower");
    lockRoot = &Child("lockRoot");
    lockSpine = &Child<engine::Image>("lockRoot/lock");
    itemList1.clear();
    itemList2.clear();
    // Each container holds three cells. Later code treats them as one run of six: 0 to 2 in the
    // first container, 3 to 5 in the second.
    for (int i = 0; i < 3; ++i) {
        itemList1.emplace_back(&CommonItem1::On(Child("itemContainer1/cell" + std::to_string(i))));
        itemList2.emplace_back(&CommonItem1::On(Child("itemContainer2/cell" + std::to_string(i))));
    }
    // Kept from the prefab before any flight moves the flower. SetData puts it back here, since a
    // card is used again for later tasks.
    if (engine::RectTransform* rect = RectOf(flowerTransform.Get()))
        mFlowerLocalAnchorPos = rect->AnchoredPosition();
    const engine::WeakRef<FlowerCrazeItem> self(this);
    // The handler reads mOnClaimed and mId at click time, so it is bound once and still reports
    // the right task after SetData gives the card a new one.
    VantorelAPIExtension::BindClickWithSound(btnPurchased.Get(), GetGameObject(), [self] {
        FlowerCrazeItem* card = self.Get();
        if (card && card->mOnClaimed) card->mOnClaimed(card->mId, *card);
    });
}

// Maps a number of rewards to cell indexes over both containers, where an index below 3 is in the
// first. Three rewards give {1, 3, 4}: one cell in the first container and two in the second. Zero
// or more than six rewards give no cells, so the card shows no items.
std::vector<int> FlowerCrazeItem::RewardCells(size_t pairs) {
    switch (pairs) {
    case 1:
        return {0};
    case 2:
        return {0, 1};
    case 3:
        return {1, 3, 4};
    case 4:
        return {0, 1, 3, 4};
    case 5:
        return {0, 1, 3, 4, 5};
    case 6:
        return {0, 1, 2, 3, 4, 5};
    default:
        return {};
    }
}

// Fills the card completely for a task, undoing what the last one left behind: the flown flower,
// the tick, the hidden button and the old cells. It can be called while the lock is opening
// without disturbing that animation.
void FlowerCrazeItem::SetData(int32_t taskId, bool active, bool showLockWhenActive,
                              std::function<void(int32_t, FlowerCrazeItem&)> onClick) {
    mId = taskId;
    mActive = active;
    mOnClaimed = std::move(onClick);
    if (engine::GameObject* flower = flowerTransform.Get()) {
        flower->SetActive(true);
        if (engine::RectTransform* rect = RectOf(flower)) rect->SetAnchoredPosition(mFlowerLocalAnchorPos);
    }
    const Tab_EndlessTreasureItem* row = TableManager::GetEndlessTreasureItemByID(taskId);
    // A task without a row is drawn as free with no rewards; the window's click handler then
    // ignores it.
    const bool free = !row || row->ShopConfigId == FlowerCrazeProxy::FREE_SHOP_ID;
    SetActive(freeFlag.Get(), free);
    SetActive(tickObject.Get(), false);
    if (engine::Image* button = btnPurchased.Get()) {
        // ShowTick hid the button if this card was taken before, so it has to be switched on
        // again.
        button->GetGameObject().SetActive(true);
        button->SetColor(active ? engine::Color{} : INACTIVE_TINT);
    }
    if (engine::Image* bg = frameBg.Get())
        bg->SetSprite(
            AssetLoader::LoadSprite(std::string("ui_flower_craze_item_") + (free ? "free" : "money"), ATLAS));
    std::string price = I18N::T("UI_COMMON_FREE");
    if (!free)
        if (const Tab_Shopconfig* shop = TableManager::GetShopconfigByID(row->ShopConfigId))
            price = ShopManager::Instance().GetProductPriceString(*shop);
    if (engine::FontText* text = txtBtnPurchased.Get()) text->SetText(price);

    const ItemList rewards = row ? FlowerCrazeProxy::GetTaskRewards(taskId).value_or(ItemList{}) : ItemList{};
    const std::vector<int> cells = RewardCells(rewards.size());
    std::vector<CommonItem1*> all;
    for (const auto& ref : itemList1)
        all.push_back(ref.Get());
    for (const auto& ref : itemList2)
        all.push_back(ref.Get());
    // Every cell is hidden first, so a card going from five rewards to two does not keep three old
    // icons.
    for (CommonItem1* cell : all)
        if (cell) cell->GetGameObject().SetActive(false);
    bool firstRow = false, secondRow = false;
    // The cell list is either empty or as long as the rewards, which keeps rewards[k] in range.
    for (size_t k = 0; k < cells.size(); ++k) {
        CommonItem1* cell = all[static_cast<size_t>(cells[k])];
        (cells[k] < 3 ? firstRow : secondRow) = true;
        if (!cell) continue;
        cell->GetGameObject().SetActive(true);
        try {
            cell->SetData(rewards[k], "ui_coin_5");
        } catch (const std::runtime_error&) {
            // A reward the cell rejects with a runtime_error is hidden by itself; the other
            // rewards on the card still show.
            cell->GetGameObject().SetActive(false);
        }
    }
    SetActive(itemContainer1.Get(), firstRow);
    SetActive(itemContainer2.Get(), secondRow);
    // A waiting card must show its lock, so a leftover opening flag is dropped before the test
    // below, which would otherwise skip the lock.
    if (!active) mLockOpening = false;
    if (!mLockOpening) {
        // The lock is hidden just for an active card with showLockWhenActive false, as Refresh
        // draws the front card. The move-up animation passes true, so the lock stays until
        // PlayLockOpen fades it.
        SetActive(lockRoot.Get(), !(active && !showLockWhenActive));
        if (engine::GameObject* lock = lockRoot.Get())
            if (auto* group = lock->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
    }
}

// Marks the card as taken. The tick and the button swap places here, and SetData swaps them back.
void FlowerCrazeItem::ShowTick() {
    SetActive(tickObject.Get(), true);
    if (engine::Image* button = btnPurchased.Get()) button->GetGameObject().SetActive(false);
}

// Opens the lock in LOCK_OPEN_SECONDS and gives the button its active colour at once. Without a
// lock root, the button colour and the sound are still applied.
void FlowerCrazeItem::PlayLockOpen() {
    if (engine::GameObject* lock = lockRoot.Get()) {
        lock->SetActive(true);
        // Set before the fade starts, so a SetData call during it leaves the lock's visibility and
        // alpha alone.
        mLockOpening = true;
        // The padlock springs open and the shade over the card lifts.
        engine::CanvasGroup* group = lock->GetComponent<engine::CanvasGroup>();
        if (!group) group = &lock->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(1.0f);
        if (engine::Image* padlock = lockSpine.Get())
            engine::Tweens::Scale(padlock->GetGameObject().GetTransform(), 1.4f, LOCK_OPEN_SECONDS)
                .OnComplete([padlock = engine::WeakRef<engine::Image>(padlock)] {
                    // The padlock grew to 1.4 times its size; it goes back to 1 because the same
                    // card will show its lock again for a later task.
                    if (engine::Image* p = padlock.Get())
                        p->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
                });
        const engine::WeakRef<FlowerCrazeItem> self(this);
        EventWindowKit::FadeGroup(*group, 0.0f, LOCK_OPEN_SECONDS, lock->Token()).OnComplete([self] {
            FlowerCrazeItem* card = self.Get();
            if (!card) return;
            // Cleared when the fade ends, which gives SetData control of the lock again.
            card->mLockOpening = false;
            SetActive(card->lockRoot.Get(), false);
        });
    }
    if (engine::Image* button = btnPurchased.Get()) button->SetColor(engine::Color{});
    mActive = true;
    Sound(LOCK_OPEN_SOUND);
}

bool FlowerCrazeItem::LockShown() const {
    const engine::GameObject* lock = lockRoot.Get();
    return lock && lock->ActiveSelf();
}

// Returns the cells that can be seen now, first container before second. Testing the whole
// hierarchy also drops cells whose container is switched off.
std::vector<CommonItem1*> FlowerCrazeItem::GetActiveItems() const {
    std::vector<CommonItem1*> items;
    for (const auto* list : {&itemList1, &itemList2})
        for (const auto& ref : *list)
            if (CommonItem1* cell = ref.Get(); cell && cell->GetGameObject().ActiveInHierarchy())
                items.push_back(cell);
    return items;
}

// ---- window ----

FlowerCrazeView::FlowerCrazeView() {
    uiType = UIType::PopUp;
}

void FlowerCrazeView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    txtTimer = &Child<engine::FontText>("uiRoot/timer/txtTimer");
    progress1 = &Child<engine::Image>("uiRoot/bar/progressBg/progress1");
    flowerTransform = &Child("uiRoot/bar/flowerTransform");
    txtScore = &Child<engine::FontText>("uiRoot/bar/flowerTransform/txtScore");
    for (size_t k = 0; k < 3; ++k) {
        const std::string box = "uiRoot/bar/box" + std::to_string(k + 1);
        btnBox[k] = &Child<engine::Image>(box);
        tick[k] = &Child(box + "/tick");
        txtScoreStage[k] = &Child<engine::FontText>(box + "/txtScoreStage");
    }
    crazeEnd = &Child("uiRoot/cards/crazeEnd");
    riseUpItemContainer = &Child("uiRoot/riseUpItemContainer");
    mCrazeItems.clear();
    mTargetPosYList.clear();
    // The prefab heights of the four cards are read before anything moves, as they become the
    // fixed slots used for all later placing.
    for (int i = 1; i <= 4; ++i) {
        engine::GameObject& card = Child("uiRoot/cards/crazeItem" + std::to_string(i));
        mCrazeItems.emplace_back(&engine::UIView::AttachTo<FlowerCrazeItem>(card, PrefabPath()));
        const engine::RectTransform* rect = RectOf(&card);
        mTargetPosYList.push_back(rect ? rect->AnchoredPosition().y : 0.0f);
    }
    // Adds a slot above the first card, so the list has five entries: slot 0 is the extra one and
    // slots 1 to 4 are the cards' own places. A card at index i therefore rests in slot i + 1.
    mTargetPosYList.insert(mTargetPosYList.begin(), mTargetPosYList.front() + yOffset);
}

// Locks are counted, so overlapping animations can each hold one. Every Lock needs its own Unlock,
// and card clicks are refused until the count is back to zero.
void FlowerCrazeView::Lock() {
    mLocks.Lock();
}

void FlowerCrazeView::Unlock() {
    mLocks.Unlock();
}

// A missing proxy counts as over, as do a finished chain (current task -1) and an event that is
// not running.
bool FlowerCrazeView::ChainOver() const {
    const FlowerCrazeProxy* proxy = Proxy();
    return !proxy || proxy->GetCurrentTaskId() < 1 || !proxy->IsRunning();
}

void FlowerCrazeView::OnOpen() {
    UIWindowBase::OnOpen();
    Refresh();
}

// Pending delays are dropped, and with them the Unlock calls they would have made, so the locks
// are released here in one go.
void FlowerCrazeView::OnClose() {
    mDelays.Cancel();
    mLocks.ReleaseAll();
}

void FlowerCrazeView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    // Looks for a box whose task was completed but whose reward was not yet claimed. It depends on
    // the stage list that Refresh fills in OnOpen.
    if (CheckStageRewardsToClaim()) return;
    // Nothing left to take: the window has nothing to show (looked at again a frame on, after what
    // opened it has had its say).
    const engine::WeakRef<FlowerCrazeView> self(this);
    mDelays.Add(CommonUtils::DelayFrame(1, [self] {
        FlowerCrazeView* view = self.Get();
        // A pending reward or a held lock means a reward sequence is still under way, and
        // ItemUpdateAnimation closes the window at the end of it if the chain is over.
        if (view && view->ChainOver() && view->mRewardSp == RewardSpecie::None && view->mLocks.Count() == 0)
            UIManager::Instance().CloseUIWindow(view, true);
    }));
}

void FlowerCrazeView::UpdateTimer() {
    const FlowerCrazeProxy* proxy = Proxy();
    if (engine::FontText* text = txtTimer.Get())
        text->SetText(TimeTool::FormatDHorHMorMS(proxy ? proxy->GetRemainingSeconds() : 0));
}

float FlowerCrazeView::GetPercent(int32_t score, const std::vector<std::pair<int32_t, int32_t>>& boxes) {
    // With no boxes the bar is the plain share of tasks done, or empty when the chain has no
    // tasks.
    if (boxes.empty()) {
        const int32_t tasks = FlowerCrazeProxy::GetMaxId();
        return tasks > 0 ? std::clamp(static_cast<float>(score) / static_cast<float>(tasks), 0.0f, 1.0f)
                         : 0.0f;
    }
    const auto s = [&](size_t k) { return static_cast<float>(boxes[std::min(k, boxes.size() - 1)].first); };
    const float fscore = static_cast<float>(score);
    float fill = 0.0f;
    if (fscore <= s(0) || boxes.size() == 1) {
        // With a single box the score is capped at that box, so the fill stops at 0.3. A box at
        // score 0 counts as reached and avoids a division by zero.
        fill = s(0) > 0.0f ? std::min(fscore, s(0)) * 0.3f / s(0) : 0.3f;
    } else {
        // Picks the stretch by its lower box. A score equal to the second box still belongs to the
        // stretch ending there: with boxes at 5, 10 and 15, score 10 gives 0.333 + 0.3 = 0.633.
        const size_t j = boxes.size() > 2 && fscore > s(1) ? 1 : 0;
        const float span = s(j + 1) - s(j);
        fill = (span > 0.0f ? (fscore - s(j)) * 0.3f / span : 0.3f) + (j == 1 ? 0.667f : 0.333f);
    }
    // A score past the third box would run over: with boxes at 5, 10 and 15, score 20 gives 0.667
    // + 0.6, which is cut to 1.
    return std::clamp(fill, 0.0f, 1.0f);
}

void FlowerCrazeView::RefreshBoxMarks() {
    const FlowerCrazeProxy* proxy = Proxy();
    for (size_t k = 0; k < 3; ++k) {
        // The bar has three box places; a place with no matching stage in the table is hidden.
        const bool present = k < mStageMaxProgress2Id.size();
        if (engine::Image* box = btnBox[k].Get()) {
            box->GetGameObject().SetActive(present);
            const bool paid = present && proxy && proxy->IsStageRewardClaimed(mStageMaxProgress2Id[k].second);
            box->SetColor(paid ? PAID_TINT : engine::Color{});
            SetActive(tick[k].Get(), paid);
        }
    }
}

// Moves an object to a slot's height and keeps its x. A slot past the end becomes the last one;
// the slot list must not be empty, which OnBind ensures.
void FlowerCrazeView::SetSlot(engine::GameObject& object, size_t slot) {
    if (slot >= mTargetPosYList.size()) slot = mTargetPosYList.size() - 1;
    if (engine::RectTransform* rect = RectOf(&object))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, mTargetPosYList[slot]});
}

// Draws the whole window from the proxy with no animation, and forgets any pending reward step or
// purchased card.
void FlowerCrazeView::Refresh() {
    FlowerCrazeProxy* proxy = Proxy();
    mRewardSp = RewardSpecie::None;
    UpdateTimer();
    if (!proxy) return;
    if (engine::FontText* text = txtScore.Get()) text->SetText(std::to_string(proxy->GetCurrentScore()));
    mStageMaxProgress2Id = FlowerCrazeProxy::GetStageScores();
    for (size_t k = 0; k < 3; ++k)
        if (engine::FontText* text = txtScoreStage[k].Get())
            text->SetText(k < mStageMaxProgress2Id.size() ? std::to_string(mStageMaxProgress2Id[k].first)
                                                          : "");
    RefreshBoxMarks();
    if (engine::Image* bar = progress1.Get())
        bar->SetFillAmount(GetPercent(proxy->GetCurrentScore(), mStageMaxProgress2Id));
    const int32_t a = proxy->GetCurrentTaskId();
    const int32_t b = FlowerCrazeProxy::GetMaxId();
    const engine::WeakRef<FlowerCrazeView> self(this);
    const auto onClick = [self](int32_t taskId, FlowerCrazeItem& card) {
        if (FlowerCrazeView* view = self.Get()) view->OnClickItemButton(taskId, card);
    };
    // Card i shows the i-th task from the current one. With the current task 8 of 10, the cards
    // stand for 8, 9, 10 and 11, and the fourth is hidden because 11 is past the chain.
    for (size_t i = 0; i < mCrazeItems.size(); ++i) {
        FlowerCrazeItem* card = mCrazeItems[i].Get();
        if (!card) continue;
        const int32_t id = a + static_cast<int32_t>(i);
        // A finished chain (-1) shows no card at all.
        const bool shown = a >= 1 && id <= b;
        card->GetGameObject().SetActive(shown);
        if (!shown) continue;
        SetSlot(card->GetGameObject(), i + 1);
        card->SetData(id, i == 0, false, onClick);
    }
    if (engine::GameObject* end = crazeEnd.Get()) {
        // The end marker sits just below the last shown card. With task 9 of 10, left is 1 and the
        // marker takes slot 3, under the cards in slots 1 and 2. From left = 2 on it stays in slot
        // 4, and a finished chain puts it in slot 1.
        const int32_t left = a >= 1 ? b - a : -1;
        SetSlot(*end, left < 2 ? static_cast<size_t>(left + 2) : mTargetPosYList.size() - 1);
    }
    mPurchasingItem = {};
}

// Takes the free task or starts the purchase. Waiting cards are clickable too, so the id must
// match the current task; the lock test stops a second click while the first is still being played
// out.
void FlowerCrazeView::OnClickItemButton(int32_t taskId, FlowerCrazeItem& card) {
    FlowerCrazeProxy* proxy = Proxy();
    if (!proxy || taskId != proxy->GetCurrentTaskId() || mLocks.Count() > 0) return;
    const Tab_EndlessTreasureItem* row = TableManager::GetEndlessTreasureItemByID(taskId);
    if (!row) return;
    if (row->ShopConfigId != FlowerCrazeProxy::FREE_SHOP_ID) {
        Purchase(row->ShopConfigId, card);
        return;
    }
    card.ShowTick();
    mRewardSp = RewardSpecie::TaskReward;
    // The current task moves on here, so the rewards below are looked up with the clicked taskId
    // and not with the proxy's current one.
    proxy->CompletedTaskById();
    ItemList items = FlowerCrazeProxy::GetTaskRewards(taskId).value_or(ItemList{});
    if (UserProxy* user = UserProxy::Instance()) user->ChapterRewardDataSaveAndLog(items, FREE_POS, true);
    RiseUpItems(card);
    PlayFlowerFly();
}

// Only starts the payment. The callback is empty because success comes back as a PURCHASE_SUCCEED
// notification, and the card is remembered so that it can be ticked then.
void FlowerCrazeView::Purchase(int32_t shopId, FlowerCrazeItem& card) {
    mPurchasingItem = &card;
    ShopManager::Instance().CurrentRewardPos = PURCHASE_POS;
    PaymentManager::Instance().InitiatePurchase(shopId, [](const PaymentInfo&) {}, {});
}

// With a remembered card, nothing moves yet: the marker set here lets the closing reward window
// start the flower. Without one, for example after Refresh has cleared it, there is no card to
// animate and the window is simply redrawn.
void FlowerCrazeView::PurchasedSucceed() {
    if (!mPurchasingItem.Get()) {
        Refresh();
        CheckStageRewardsToClaim();
        return;
    }
    mRewardSp = RewardSpecie::TaskReward;
}

// Resumes the sequence that was waiting behind the reward window. A task reward goes on to the
// flower and the bar; a stage reward comes after the bar, so it goes straight to moving the cards.
// With no pending reward the closing is ignored.
void FlowerCrazeView::ChapRewardUIClosed() {
    if (mRewardSp == RewardSpecie::TaskReward) {
        PlayFlowerFly();
        if (FlowerCrazeItem* card = mPurchasingItem.Get()) card->ShowTick();
        mPurchasingItem = {};
    } else if (mRewardSp == RewardSpecie::StageReward) {
        const engine::WeakRef<FlowerCrazeView> self(this);
        ItemUpdateAnimation([self] {
            if (FlowerCrazeView* view = self.Get()) view->PlayNextItemLockOpen();
        });
    }
}

// Flies the front card's flower to the score marker, then updates the score text and starts the
// bar.
void FlowerCrazeView::PlayFlowerFly() {
    FlowerCrazeItem* first = mCrazeItems.empty() ? nullptr : mCrazeItems.front().Get();
    engine::GameObject* flower = first ? first->flowerTransform.Get() : nullptr;
    engine::GameObject* target = flowerTransform.Get();
    // Taken before the branch below, because both paths end in the landed callback, which gives it
    // back.
    Lock();
    const engine::WeakRef<FlowerCrazeView> self(this);
    const engine::LivenessToken token = mDelays.Token();
    const auto landed = [self, flower = engine::WeakRef<engine::GameObject>(flower)] {
        FlowerCrazeView* view = self.Get();
        if (!view) return;
        // Released before DoProgressAnimation takes its own lock. Both happen in the same call, so
        // no click can come in between.
        view->Unlock();
        SetActive(flower.Get(), false);
        Sound(COLLECT_SOUND);
        if (const FlowerCrazeProxy* proxy = Proxy())
            if (engine::FontText* text = view->txtScore.Get())
                text->SetText(std::to_string(proxy->GetCurrentScore()));
        view->DoProgressAnimation();
    };
    if (!flower || !target) {
        // With no flower or target to animate, the same callback runs after the delay, so the bar
        // and the cards still get their turn.
        mDelays.Add(CommonUtils::DelayExec(flowerDelay, landed));
        return;
    }
    const glm::vec3 from = flower->GetTransform().Position();
    const glm::vec3 to = target->GetTransform().Position();
    const engine::WeakRef<engine::GameObject> moving(flower);
    engine::Tweens::Value(token, 0.0f, 1.0f, flowerFlyParam.Duration,
                          [moving, from, to, this](float t) {
                              engine::GameObject* f = moving.Get();
                              if (!f) return;
                              // X and y follow separate curves over the same time, which lets the
                              // path bend instead of running straight.
                              const float x = CurveAt(flowerFlyParam.AnimationCurveX, t);
                              const float y = CurveAt(flowerFlyParam.AnimationCurveY, t);
                              f->GetTransform().SetPosition(
                                  {from.x + (to.x - from.x) * x, from.y + (to.y - from.y) * y, from.z});
                          })
        .SetDelay(flowerDelay)
        .OnComplete(landed);
}

void FlowerCrazeView::DoProgressAnimation() {
    FlowerCrazeProxy* proxy = Proxy();
    engine::Image* bar = progress1.Get();
    if (!proxy || !bar) return;
    Lock();
    const engine::WeakRef<FlowerCrazeView> self(this);
    const auto filled = [self] {
        FlowerCrazeView* view = self.Get();
        if (!view) return;
        view->Unlock();
        // A box that pays stops the sequence here; closing its reward window picks it up again at
        // ItemUpdateAnimation.
        if (view->CheckStageRewardsToClaim()) return;
        const engine::WeakRef<FlowerCrazeView> again(view);
        view->ItemUpdateAnimation([again] {
            if (FlowerCrazeView* v = again.Get()) v->PlayNextItemLockOpen();
        });
    };
    Eased(engine::Tweens::FillAmount(*bar, GetPercent(proxy->GetCurrentScore(), mStageMaxProgress2Id),
                                     progressAnimParam.Duration),
          progressAnimParam.AnimationCurve)
        .SetLink(mDelays.Token())
        .OnComplete(filled);
}

// Pays the box on the most recently completed task, if it has one that is still unclaimed, and
// returns true when it did. The caller must then stop, as the sequence continues from
// ChapRewardUIClosed.
bool FlowerCrazeView::CheckStageRewardsToClaim() {
    FlowerCrazeProxy* proxy = Proxy();
    if (!proxy) return false;
    for (size_t k = 0; k < mStageMaxProgress2Id.size(); ++k) {
        const int32_t id = mStageMaxProgress2Id[k].second;
        if (id != proxy->GetLastCompletedTaskId() || proxy->IsStageRewardClaimed(id)) continue;
        // Set before the box's window opens, so that its closing moves the cards instead of flying
        // another flower.
        mRewardSp = RewardSpecie::StageReward;
        const Tab_EndlessTreasureItem* row = TableManager::GetEndlessTreasureItemByID(id);
        ItemList items = row ? ParseOrEmpty(row->BarReward) : ItemList{};
        // Paid with its claim: the box's window only shows it, so closing this window (the back key
        // during the wait) or ending the run before it opens loses nothing.
        if (UserProxy* user = UserProxy::Instance()) user->ChapterRewardDataSaveAndLog(items, BOX_POS, false);
        proxy->ClaimStageRewards(id);
        RefreshBoxMarks();
        Lock();
        const engine::WeakRef<FlowerCrazeView> self(this);
        mDelays.Add(CommonUtils::DelayExec(BOX_REWARD_DELAY, [self, items] {
            FlowerCrazeView* view = self.Get();
            if (!view) return;
            view->Unlock();
            RewardDataWrapper shown(items, false);
            // Marks the items as already given, since they were paid above and this window is
            // there to show them.
            shown.granted = true;
            ChapRewardUI::Show(std::move(shown), BOX_POS);
        }));
        return true;
    }
    return false;
}

// Floats copies of the card's visible icons upwards while they fade. The copies live in their own
// container, so the card can shrink or change its task without affecting them.
void FlowerCrazeView::RiseUpItems(FlowerCrazeItem& card) {
    engine::GameObject* container = riseUpItemContainer.Get();
    if (!container) return;
    for (CommonItem1* cell : card.GetActiveItems()) {
        engine::GameObject& copy =
            engine::GameObject::Instantiate(cell->GetGameObject(), &container->GetTransform());
        copy.GetTransform().SetPosition(cell->GetGameObject().GetTransform().Position());
        copy.GetTransform().SetLocalScale(glm::vec3(riseUpScale));
        engine::CanvasGroup* group = copy.GetComponent<engine::CanvasGroup>();
        if (!group) group = &copy.AddComponent<engine::CanvasGroup>();
        group->SetAlpha(1.0f);
        // One lock for each copy, given back when that copy's rise ends. A card with three items
        // holds three, besides the one PlayFlowerFly takes.
        Lock();
        const engine::WeakRef<FlowerCrazeView> self(this);
        const engine::WeakRef<engine::GameObject> icon(&copy);
        EventWindowKit::FadeGroup(*group, 0.0f, itemRiseFadeParam.Duration, mDelays.Token())
            .SetDelay(fadeDelay);
        engine::Tweens::LocalMoveY(copy.GetTransform(), copy.GetTransform().LocalPosition().y + riseUpHeight,
                                   itemRiseUpParam.Duration)
            .SetLink(mDelays.Token())
            .OnComplete([self, icon] {
                if (engine::GameObject* i = icon.Get()) i->Destroy();
                if (FlowerCrazeView* view = self.Get()) view->Unlock();
            });
    }
    Sound(RISE_SOUND);
}

// Shrinks the front card, sends it to the back and moves the others up one slot. The sums expect
// the proxy to have moved on to the next task while the front card still shows the old one. If the
// chain is over, the window closes and completion is not called.
void FlowerCrazeView::ItemUpdateAnimation(std::function<void()> completion) {
    RefreshBoxMarks();
    if (ChainOver()) {
        UIManager::Instance().CloseUIWindow(this, true);
        return;
    }
    FlowerCrazeProxy* proxy = Proxy();
    FlowerCrazeItem* first = mCrazeItems.front().Get();
    if (!proxy || !first) return;
    Lock();
    const engine::LivenessToken token = mDelays.Token();
    const engine::WeakRef<FlowerCrazeView> self(this);
    engine::Sequence sequence = engine::Tweens::NewSequence(token);
    engine::Transform& firstTransform = first->GetGameObject().GetTransform();
    engine::CanvasGroup* group = first->GetGameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = &first->GetGameObject().AddComponent<engine::CanvasGroup>();
    sequence.Append(Eased(engine::Tweens::Scale(firstTransform, 0.0f, itemScaleParam.Duration),
                          itemScaleParam.AnimationCurveX));
    sequence.Join(Eased(EventWindowKit::FadeGroup(*group, 0.0f, itemScaleParam.Duration, token),
                        itemScaleParam.AnimationCurveY));
    sequence.AppendCallback([self] {
        FlowerCrazeView* view = self.Get();
        FlowerCrazeProxy* p = Proxy();
        if (!view || !p) return;
        // The taken card goes round to the back, as the card three tasks on, or hidden.
        auto taken = view->mCrazeItems.front();
        view->mCrazeItems.erase(view->mCrazeItems.begin());
        view->mCrazeItems.push_back(taken);
        FlowerCrazeItem* card = taken.Get();
        if (!card) return;
        // The shrink left the card at scale 0 and alpha 0, so both are restored before it is used
        // again or hidden.
        card->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1.0f));
        if (auto* g = card->GetGameObject().GetComponent<engine::CanvasGroup>()) g->SetAlpha(1.0f);
        const int32_t next = p->GetCurrentTaskId() + 3;
        // With 10 tasks and the current one now 7, the card becomes task 10 in the last slot. One
        // task later it would be 11, so it is hidden.
        if (FlowerCrazeProxy::GetMaxId() < next) {
            card->GetGameObject().SetActive(false);
            return;
        }
        view->SetSlot(card->GetGameObject(), view->mTargetPosYList.size() - 1);
        const engine::WeakRef<FlowerCrazeView> again(view);
        card->SetData(next, false, true, [again](int32_t taskId, FlowerCrazeItem& c) {
            if (FlowerCrazeView* v = again.Get()) v->OnClickItemButton(taskId, c);
        });
    });
    float lastDelay = 0.0f;
    for (size_t i = 1; i < mCrazeItems.size(); ++i) {
        FlowerCrazeItem* card = mCrazeItems[i].Get();
        // Hidden cards gather at the back, so the first inactive one ends the loop.
        if (!card || !card->GetGameObject().ActiveSelf()) break;
        // The cards start one after another: the second card at once, the third after one delay,
        // the fourth after two, all counted from the end of the shrink.
        lastDelay = delay * static_cast<float>(i - 1);
        if (engine::RectTransform* rect = RectOf(&card->GetGameObject())) {
            // Slot i is the place of the card one index ahead, since a resting card at index i
            // sits in slot i + 1.
            const float y = mTargetPosYList[i];
            const float from = rect->AnchoredPosition().y;
            const engine::WeakRef<FlowerCrazeItem> moving(card);
            sequence.Insert(
                itemScaleParam.Duration + lastDelay,
                Eased(engine::Tweens::Value(token, from, y, itemMoveParam.Duration,
                                            [moving](float v) {
                                                if (FlowerCrazeItem* c = moving.Get())
                                                    if (auto* r = RectOf(&c->GetGameObject()))
                                                        r->SetAnchoredPosition({r->AnchoredPosition().x, v});
                                            }),
                      itemMoveParam.AnimationCurve, engine::Ease::OutQuad));
        }
    }
    const int32_t maxId = FlowerCrazeProxy::GetMaxId();
    const int32_t current = proxy->GetCurrentTaskId();
    // The marker moves when at most one task follows the current one, and it starts with the last
    // visible card. With 10 tasks, current 9 sends it to slot 3 and current 10 to slot 2, matching
    // Refresh.
    if (engine::RectTransform* end = RectOf(crazeEnd.Get()); end && maxId - 2 < current) {
        const size_t slot = static_cast<size_t>(std::clamp(maxId - current + 2, 0, 4));
        const float from = end->AnchoredPosition().y;
        const engine::WeakRef<engine::GameObject> marker(crazeEnd.Get());
        sequence.Insert(itemScaleParam.Duration + lastDelay,
                        engine::Tweens::Value(token, from, mTargetPosYList[slot], itemMoveParam.Duration,
                                              [marker](float v) {
                                                  if (engine::RectTransform* r = RectOf(marker.Get()))
                                                      r->SetAnchoredPosition({r->AnchoredPosition().x, v});
                                              }));
    }
    sequence.OnComplete([self, completion = std::move(completion)] {
        FlowerCrazeView* view = self.Get();
        if (!view) return;
        view->Unlock();
        // Called before SetData on purpose: the unlock it starts sets mLockOpening, so SetData
        // fills in the new front card without putting the lock's alpha back to 1 in the middle of
        // the fade.
        if (completion) completion();
        FlowerCrazeProxy* p = Proxy();
        FlowerCrazeItem* head = view->mCrazeItems.front().Get();
        if (!p || !head || !head->GetGameObject().ActiveSelf()) return;
        const engine::WeakRef<FlowerCrazeView> again(view);
        head->SetData(p->GetCurrentTaskId(), true, true, [again](int32_t taskId, FlowerCrazeItem& c) {
            if (FlowerCrazeView* v = again.Get()) v->OnClickItemButton(taskId, c);
        });
    });
}

// Last step of the sequence. It holds a lock through the opening, then clears the pending reward,
// after which the new front card can be clicked. With no visible card it does the same after a
// zero delay.
void FlowerCrazeView::PlayNextItemLockOpen() {
    FlowerCrazeItem* first = mCrazeItems.empty() ? nullptr : mCrazeItems.front().Get();
    float wait = 0.0f;
    if (first && first->GetGameObject().ActiveSelf()) {
        first->PlayLockOpen();
        wait = LOCK_OPEN_WAIT;
    }
    Lock();
    const engine::WeakRef<FlowerCrazeView> self(this);
    mDelays.Add(CommonUtils::DelayExec(wait, [self] {
        if (FlowerCrazeView* view = self.Get()) {
            view->mRewardSp = RewardSpecie::None;
            view->Unlock();
        }
    }));
}

// Shows what an unclaimed box holds in a bubble above it. It pays nothing; claiming happens when
// the box's task is completed.
void FlowerCrazeView::OnBoxButton(size_t index) {
    const FlowerCrazeProxy* proxy = Proxy();
    engine::Image* box = index < btnBox.size() ? btnBox[index].Get() : nullptr;
    if (!proxy || !box || index >= mStageMaxProgress2Id.size()) return;
    const int32_t id = mStageMaxProgress2Id[index].second;
    if (proxy->IsStageRewardClaimed(id)) return;
    const Tab_EndlessTreasureItem* row = TableManager::GetEndlessTreasureItemByID(id);
    if (!row) return;
    RaceWindowParts::ShowRewardBubbleAbove(box->GetGameObject(), ParseOrEmpty(row->BarReward));
}

void FlowerCrazeView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// ---- mediator ----

std::vector<std::string> FlowerCrazeViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI, NotiName::PURCHASE_SUCCEED};
}

// Drops events while the window is not active on screen. The pointer form of any_cast gives null
// for a body of another type, so such a notification is ignored instead of throwing.
void FlowerCrazeViewMediator::HandleNotification(const engine::INotification& notification) {
    FlowerCrazeView* view = ViewAs<FlowerCrazeView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    if (name == NotiName::ONE_SECOND_INTERVAL) {
        view->UpdateTimer();
    } else if (name == NotiName::CLOSED_UI) {
        const auto* className = std::any_cast<std::string>(&notification.GetBody());
        if (className && *className == ChapRewardUI::CLASS_NAME) view->ChapRewardUIClosed();
    } else if (name == NotiName::PURCHASE_SUCCEED) {
        namespace Shop = ConstDefine::ShopIdInTable;
        const auto* shopId = std::any_cast<int32_t>(&notification.GetBody());
        if (shopId &&
            (*shopId == Shop::FlowerCraze1 || *shopId == Shop::FlowerCraze2 || *shopId == Shop::FlowerCraze3))
            view->PurchasedSucceed();
    }
}

void FlowerCrazeViewMediator::OnRegister() {
    FlowerCrazeView* view = ViewAs<FlowerCrazeView>();
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &FlowerCrazeView::OnCloseButton);
    for (size_t k = 0; k < view->btnBox.size(); ++k) {
        const engine::WeakRef<FlowerCrazeView> ref(view);
        // The index is captured by value, so each box reports its own position, which is also its
        // place in the stage list.
        VantorelAPIExtension::BindClickWithSound(view->btnBox[k].Get(), view->GetGameObject(), [ref, k] {
            if (FlowerCrazeView* v = ref.Get()) v->OnBoxButton(k);
        });
    }
}

} // namespace merrowin
