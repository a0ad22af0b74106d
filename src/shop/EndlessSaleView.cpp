/*
 * Shows the current step of the endless sale and those after it as a row of widgets, and slides
 * the row on by one after each claim. A button press sends the widget's index as a notification,
 * which the mediator passes to HandleGetReward; free steps are granted at once, paid ones go
 * through the store, and both end in OnRewardSuccess. showItemList maps places in the row to
 * widget indices and is rotated after a slide, while oriItemPosList keeps the fixed places. OnBind
 * has to fill the widgets before OnOpen records their places, and a slide needs both lists.
 */
#include "shop/EndlessSaleView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/Reactive.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEffect.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/OfferWindow.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <cmath>
#include <stdexcept>

namespace merrowin {
namespace {

constexpr const char* MULTI_ITEM_SPRITE = "ui_pass_new_box";
constexpr const char* MULTI_ITEM_ATLAS = "Assets/Game/GameRes/Atlas/atlas_balloon.spriteatlas";
constexpr float UNLOCK_SECONDS = 0.4f;

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

engine::RectTransform* RectOf(engine::GameObject& object) {
    return engine::RectTransform::Of(object.GetTransform());
}

engine::Tween MoveTo(engine::GameObject& object, glm::vec2 place, float duration) {
    engine::RectTransform* rect = RectOf(object);
    return engine::Tweens::To<glm::vec2>(
        object.Token(), [rect] { return rect->AnchoredPosition(); },
        [rect](const glm::vec2& p) { rect->SetAnchoredPosition(p); }, place, duration);
}

void SetScale(engine::GameObject* object, float scale) {
    if (object) object->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

} // namespace

// ---- step widget ----

void EndlesssaleRewardItem::OnBind() {
    itemIcon = &Child<engine::Image>("itemIcon");
    numTxt = &Child<engine::FontText>("numTxt");
    getBtn = &Child<engine::Image>("getBtn");
    rewardTxt = &Child<engine::FontText>("getBtn/rewardTxt");
    lockObj = &Child("getBtn/lock");
    completeImg = &Child("completeImg");
    // SetChildrenAlpha does nothing without a CanvasGroup, so one is added when the prefab has
    // none; the fades of the slide depend on it.
    if (!GetGameObject().GetComponent<engine::CanvasGroup>())
        GetGameObject().AddComponent<engine::CanvasGroup>();
}

// Items of EffectType 1 show a length of time instead of a number: a count of 3 with a Value1 of
// 600 becomes the duration text for 1800, any other type shows "x3". The product is taken in 64
// bits so that large counts do not overflow. An unknown item throws, and SetItemUIByTaskId lets
// that pass to its caller.
std::string EndlesssaleRewardItem::CountText(int32_t itemId, int32_t count) {
    const Tab_Item* item = TableManager::GetItemByID(itemId);
    if (item == nullptr)
        throw std::runtime_error("cannot find item " + std::to_string(itemId) + " in item.xlsx");
    if (item->EffectType != 1) return "x" + std::to_string(count);
    return CommonItem1::DurationText(static_cast<int64_t>(count) * item->Value1);
}

void EndlesssaleRewardItem::ShowLocked(bool locked) {
    // A locked step's button stands grey beside the bright one that can be claimed now.
    if (engine::Image* button = getBtn.Get())
        VantorelAPIExtension::GetComponentExt<engine::UIEffect>(button->GetGameObject())
            .SetEffectMode(locked ? engine::UIEffect::EffectMode::Grayscale
                                  : engine::UIEffect::EffectMode::None);
}

// Reads the state back from the button's effect and not from isLock, so it still answers true
// while the padlock is springing open.
bool EndlesssaleRewardItem::ShowsLocked() const {
    const engine::Image* button = getBtn.Get();
    const engine::UIEffect* effect =
        button ? button->GetGameObject().GetComponent<engine::UIEffect>() : nullptr;
    return effect && effect->IsGrayscale();
}

// Fills the widget for a step and puts back everything an earlier step left changed, since the
// same few widgets are used again and again along the chain.
void EndlesssaleRewardItem::SetItemUIByTaskId(int32_t tagTaskId, bool bLock) {
    taskId = tagTaskId;
    const int32_t shopId = EndlessSaleProxy::ShopIdOfStep(tagTaskId);
    SetText(rewardTxt, shopId == EndlessSaleProxy::FREE_STEP ? I18N::T("UI_COMMON_FREE")
                                                             : OfferWindow::PriceText(shopId));
    const EndlessSaleProxy* proxy = EndlessSaleProxy::Instance();
    const EndlessSaleProxy::ItemList items =
        proxy ? proxy->GetRewardsByTaskId(tagTaskId) : EndlessSaleProxy::ItemList{};
    engine::Image* icon = itemIcon.Get();
    engine::FontText* count = numTxt.Get();
    // Several items share one box picture without a count; OnIconTap lists them in bubbles
    // instead.
    if (items.size() > 1) {
        if (icon) icon->SetSprite(AssetLoader::LoadSprite(MULTI_ITEM_SPRITE, MULTI_ITEM_ATLAS));
        if (count) count->GetGameObject().SetActive(false);
    } else if (items.size() == 1 && items[0].size() >= 2) {
        if (icon) icon->SetSprite(UIHelper::GetItemSprite(items[0][0]));
        if (count) {
            count->GetGameObject().SetActive(true);
            count->SetText(CountText(items[0][0], items[0][1]));
        }
    }
    isLock = bLock;
    mUnlocking = false;
    ShowLocked(bLock);
    // UnLockItem leaves the padlock hidden at scale 1.35 and OnGetReward shrinks the button to 0,
    // so a reused widget needs both back at 1.
    if (engine::GameObject* padlock = lockObj.Get()) {
        padlock->SetActive(bLock);
        SetScale(padlock, 1.0f);
    }
    if (engine::GameObject* button = getBtn ? &getBtn->GetGameObject() : nullptr) {
        button->SetActive(true);
        SetScale(button, 1.0f);
    }
    if (engine::GameObject* mark = completeImg.Get()) mark->SetActive(false);
    SetChildrenAlpha(1.0f);
}

void EndlesssaleRewardItem::UnLockItem() {
    engine::GameObject* padlock = lockObj.Get();
    // With no padlock to animate, or with the step already open, the unlocked look is set at once
    // and no tween runs.
    if (!padlock || !isLock) {
        isLock = false;
        ShowLocked(false);
        return;
    }
    // The padlock springs open and vanishes; only then is the step claimable.
    mUnlocking = true;
    isLock = false;
    // The tween can end after the widget has gone, so the callback holds a weak reference and
    // checks it before touching anything.
    const engine::WeakRef<EndlesssaleRewardItem> self(this);
    engine::Tweens::Scale(padlock->GetTransform(), 1.35f, UNLOCK_SECONDS)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            EndlesssaleRewardItem* item = self.Get();
            if (!item) return;
            item->mUnlocking = false;
            item->ShowLocked(false);
            if (engine::GameObject* p = item->lockObj.Get()) p->SetActive(false);
        });
}

// Swaps the button for the completion mark in sequence: the button shrinks for 0.25 seconds, and
// only when it is gone does the mark grow for 0.5. The mark is activated at scale 0 first, so it
// does not flash at full size.
void EndlesssaleRewardItem::OnGetReward() {
    engine::GameObject* mark = completeImg.Get();
    engine::GameObject* button = getBtn ? &getBtn->GetGameObject() : nullptr;
    if (mark) {
        mark->SetActive(true);
        SetScale(mark, 0.0f);
    }
    if (button) {
        engine::Tweens::Scale(button->GetTransform(), 0.0f, 0.25f).OnComplete([mark = engine::WeakRef(mark)] {
            if (engine::GameObject* m = mark.Get()) engine::Tweens::Scale(m->GetTransform(), 1.0f, 0.5f);
        });
        // Undoes the disabling in OnGetButton, because this button comes back later with another
        // step.
        if (auto* b = button->GetComponent<engine::Button>()) b->SetInteractable(true);
    }
}

// Sends only the widget's index; whether the step can be claimed is decided in HandleGetReward.
// The button is off from the press on, and is turned on again there for a locked step or by
// OnGetReward for a claimed one.
void EndlesssaleRewardItem::OnGetButton() {
    if (engine::Image* button = getBtn.Get())
        if (auto* b = button->GetGameObject().GetComponent<engine::Button>()) b->SetInteractable(false);
    GameFacade::Instance().SendNotification(NotiName::ENDLESS_SALE_GET_REWARD, id);
}

void EndlesssaleRewardItem::OnIconTap() {
    const EndlessSaleProxy* proxy = EndlessSaleProxy::Instance();
    engine::Image* icon = itemIcon.Get();
    if (!proxy || !icon) return;
    EndlessSaleProxy::ItemList items = proxy->GetRewardsByTaskId(taskId);
    // A single item is already shown by the icon and its count, so bubbles open only for two or
    // more.
    if (items.size() <= 1) return;
    GameFacade::Instance().SendNotification(
        NotiName::SHOW_ITEM_BUBBLES_UP,
        CommonBubbleItemsVo(std::move(items), OfferWindow::ScreenPointAbove(icon->GetGameObject(), 0.6f),
                            true, 2.0f));
}

void EndlesssaleRewardItem::SetChildrenAlpha(float alpha) {
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

// ---- window ----

void EndlessSaleView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    destTxt = &Child<engine::FontText>("uiRoot/top/destTxt");
    rewardItemList.clear();
    for (int i = 0; i < WIDGETS; ++i) {
        const std::string name = "item" + std::to_string(i);
        // Widget i is bound to the child named "item" plus i, which makes its index here the same
        // number that showItemList and the claim notification carry.
        rewardItemList.emplace_back(&engine::UIView::AttachTo<EndlesssaleRewardItem>(
            Child("uiRoot/list/" + name), PrefabPath() + ":" + name));
    }
}

EndlesssaleRewardItem* EndlessSaleView::Widget(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= rewardItemList.size()) return nullptr;
    return rewardItemList[index].Get();
}

// Goes from a place in the row to the widget standing there now. At first the two numbers are
// equal; after one slide, place 0 leads to widget 1.
EndlesssaleRewardItem* EndlessSaleView::AtPosition(int32_t position) const {
    if (position < 0 || static_cast<size_t>(position) >= showItemList.size()) return nullptr;
    return Widget(showItemList[position]);
}

// The top area shrinks clear of the notch and the bar where the layout put it, rather than moving down.
void EndlessSaleView::NotchScreenAdpater() {
    InsetForNotch(topRectTrans.Get(), NotchInset::FromEdges);
}

void EndlessSaleView::OnOpen() {
    UIWindowBase::OnOpen();
    UpdateTimer();
    // Cancelling first leaves a reopened window with one ticker, not one more for each opening.
    mDisp.Cancel();
    mDisp.Add(engine::Interval(1.0f).Subscribe([this](std::int64_t) { UpdateTimer(); }));
    SetText(destTxt, I18N::T("UI_ENDLESSSALE_DES"));
    // The places are recorded once, before a slide has moved anything. Taken again later, they
    // would be read from widgets that have changed places, and the row would be laid out in the
    // wrong order.
    if (!isInit) {
        isInit = true;
        oriItemPosList.clear();
        showItemList.clear();
        for (int i = 0; i < WIDGETS; ++i) {
            EndlesssaleRewardItem* item = Widget(i);
            engine::RectTransform* rect = item ? RectOf(item->GetGameObject()) : nullptr;
            oriItemPosList.push_back(rect ? rect->AnchoredPosition() : glm::vec2(0.0f));
            if (item) item->SetItemId(i);
            showItemList.push_back(i);
        }
    }
    // A slide still under way keeps moving the widgets and rotates the list at its end, so
    // refilling the row now would clash with it.
    if (!isPlayAmi) InitAllRewardItem();
}

void EndlessSaleView::OnClose() {
    mDisp.Cancel();
    UIWindowBase::OnClose();
}

void EndlessSaleView::OnUIDestroy() {
    mDisp.Cancel();
    // The delayed slide steps capture this, so they must not outlive the window. OnClose stops
    // only the ticker.
    mSlideScope.Cancel();
    // From here on the proxy reports no waiting window, so a step whose purchase succeeds later is
    // left to PayOutBoughtStep.
    if (EndlessSaleProxy* proxy = EndlessSaleProxy::Instance()) proxy->WindowGone();
    UIWindowBase::OnUIDestroy();
}

void EndlessSaleView::OnBackPressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// Lays the row out from the player's current step: place 0 shows that step unlocked, and each
// further place shows the next step of the chain, locked.
void EndlessSaleView::InitAllRewardItem() {
    const EndlessSaleProxy* proxy = EndlessSaleProxy::Instance();
    if (!proxy || oriItemPosList.size() < static_cast<size_t>(WIDGETS)) return;
    int32_t step = proxy->GetCurTaskId();
    for (int p = 0; p < TOTAL_ITEM; ++p) {
        if (EndlesssaleRewardItem* item = AtPosition(p)) {
            if (engine::RectTransform* rect = RectOf(item->GetGameObject()))
                rect->SetAnchoredPosition(oriItemPosList[p]);
            SetScale(&item->GetGameObject(), 1.0f);
            item->SetItemUIByTaskId(step, p != 0);
        }
        // Advanced even when a place has no widget, so the places after it still show the right
        // steps.
        step = proxy->GetNextTaskId(step);
    }
    // The widget at the end of the list waits hidden until a slide brings it in.
    ResetRewardItem(showItemList.back());
}

void EndlessSaleView::ResetRewardItem(int32_t id) {
    EndlesssaleRewardItem* item = Widget(id);
    if (!item || oriItemPosList.size() < static_cast<size_t>(TOTAL_ITEM)) return;
    // Out of sight at scale 0; transparent too, so not even a point of it is drawn.
    item->SetChildrenAlpha(0.0f);
    if (engine::RectTransform* rect = RectOf(item->GetGameObject()))
        rect->SetAnchoredPosition(oriItemPosList[TOTAL_ITEM - 1]);
    SetScale(&item->GetGameObject(), 0.0f);
}

void EndlessSaleView::UpdateTimer() {
    const EndlessSaleProxy* proxy = EndlessSaleProxy::Instance();
    SetText(txtTimer, TimeTool::FormatDHorHMorMS(proxy ? proxy->GetRemainingSeconds() : 0));
}

void EndlessSaleView::HandleGetReward(int32_t itemId) {
    EndlesssaleRewardItem* item = Widget(itemId);
    if (!item) return;
    if (item->IsLock()) {
        // OnGetButton has switched the button off, and a locked step must stay pressable so the
        // hint can appear again.
        if (engine::Image* button = item->getBtn.Get())
            if (auto* b = button->GetGameObject().GetComponent<engine::Button>()) b->SetInteractable(true);
        UIManager::Instance().PushMessage(I18N::T("UI_ENDLESSSALE_TIPS1"));
        return;
    }
    // The step shown on the widget decides what is charged, so the player gets the one they
    // pressed.
    const int32_t shopId = EndlessSaleProxy::ShopIdOfStep(item->taskId);
    if (shopId == EndlessSaleProxy::FREE_STEP)
        OnRewardSuccess(itemId);
    else
        Purchase(shopId, itemId);
}

void EndlessSaleView::Purchase(int32_t productionId, int32_t itemId) {
    EndlessSaleProxy* proxy = EndlessSaleProxy::Instance();
    const engine::WeakRef<EndlessSaleView> self(this);
    // Counted before the request goes out, so that an answer arriving during the call already
    // finds its wait to end.
    if (proxy) proxy->WindowPurchaseStarted();
    // Each answer ends this request's wait, a failure too: otherwise a later result of the same product
    // (a late answer, a restore) would find the window "waiting" with nobody left to pay the step.
    const auto answered = [] {
        if (EndlessSaleProxy* p = EndlessSaleProxy::Instance()) p->WindowPurchaseAnswered();
    };
    const bool started = OfferWindow::Purchase(
        productionId, "endless_sale",
        [self, itemId, answered](const PaymentInfo&) {
            // The wait ends whether or not the window still exists. If it was destroyed,
            // WindowGone has already cleared the count, and WindowPurchaseAnswered does not let it
            // fall below 0.
            answered();
            if (EndlessSaleView* view = self.Get()) view->OnRewardSuccess(itemId);
        },
        [answered](const PaymentInfo&) { answered(); });
    // A request that did not start must not leave its wait open, or the proxy would go on
    // reporting a waiting window.
    if (!started) answered();
}

// Pays the step the widget shows and moves the chain on. A free step is granted here, floats its
// items up and slides the row at once; a paid one opens the reward window, and the slide waits
// until that closes.
void EndlessSaleView::OnRewardSuccess(int32_t itemId) {
    EndlesssaleRewardItem* item = Widget(itemId);
    EndlessSaleProxy* proxy = EndlessSaleProxy::Instance();
    if (!item || !proxy) return;
    const int32_t step = item->taskId;
    EndlessSaleProxy::ItemList items = proxy->GetRewardsByTaskId(step);
    const std::string tag = EndlessSaleProxy::RewardTagOfStep(step);
    if (EndlessSaleProxy::ShopIdOfStep(step) == EndlessSaleProxy::FREE_STEP) {
        if (UserProxy* user = UserProxy::Instance()) user->ChapterRewardDataSaveAndLog(items, tag, true);
        GameFacade::Instance().SendNotification(
            NotiName::SHOW_ITEM_FLOAT_UP,
            CommonFloatItemsVo{items, OfferWindow::ScreenPointAbove(item->GetGameObject(), 1.0f)});
        PlayAnimation();
    } else {
        // Set before the window opens, so that its closing finds the flag however soon it comes.
        mSlidePending = true;
        ChapRewardUI::Show(RewardDataWrapper(items, false), tag);
    }
    item->OnGetReward();
    // The new step is stored without waiting for the slide, so if the window goes halfway through,
    // the next one starts from the right step.
    proxy->UpdateCurTaskId(proxy->GetNextTaskId(step));
}

void EndlessSaleView::ChapRewardUIClosed() {
    // Only the reward of a claimed step moves the row; any other reward window leaves it.
    if (!mSlidePending) return;
    mSlidePending = false;
    PlayAnimation();
}

// Runs one slide from overlapping timers. The claimed widget shrinks from 0.4 to 0.9 seconds, the
// others move up one place each in turn, and the hidden spare enters at 1.4. OnAnimationComplete
// then rotates the list and allows the next slide.
void EndlessSaleView::PlayAnimation() {
    const EndlessSaleProxy* proxy = EndlessSaleProxy::Instance();
    // A second slide started now would work from a list that has not been rotated yet.
    if (!proxy || isPlayAmi || showItemList.size() < static_cast<size_t>(WIDGETS) ||
        oriItemPosList.size() < static_cast<size_t>(WIDGETS))
        return;
    isPlayAmi = true;
    const int32_t claimed = showItemList.front();

    // The claimed step shrinks away and waits, out of sight, beyond the last place.
    mSlideScope.Add(CommonUtils::DelayExec(0.4f, [this, claimed] {
        EndlesssaleRewardItem* item = Widget(claimed);
        if (!item) return;
        engine::GameObject& object = item->GetGameObject();
        engine::Tweens::Scale(object.GetTransform(), 0.1f, 0.5f)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this, claimed, alive = mSlideScope.Token()] {
                // The tween itself is not held by mSlideScope, so cancelling the scope does not
                // stop it; the token tells whether this may still be used.
                if (alive.IsAlive()) OnTopItemPlayAniComplete(claimed);
            });
        const engine::WeakRef<EndlesssaleRewardItem> ref(item);
        engine::Tweens::Value(object.Token(), 1.0f, 0.0f, 0.5f, [ref](float a) {
            if (EndlesssaleRewardItem* i = ref.Get()) i->SetChildrenAlpha(a);
        }).SetEase(engine::Ease::Linear);
    }));
    for (int p = 1; p < TOTAL_ITEM; ++p) {
        const int32_t index = showItemList[p];
        // Staggers the moves so the row closes up from the front: p = 1 starts at 0.6 seconds and
        // p = 2 at 0.8.
        const float delay = static_cast<float>(p + 1) * 0.2f + 0.2f;
        mSlideScope.Add(CommonUtils::DelayExec(delay, [this, index, p] {
            EndlesssaleRewardItem* item = Widget(index);
            if (!item) return;
            const engine::WeakRef<EndlesssaleRewardItem> ref(item);
            MoveTo(item->GetGameObject(), oriItemPosList[p - 1], 0.5f)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([ref, p] {
                    // Only the widget that moves from place 1 to place 0 becomes claimable; the
                    // rest stay locked.
                    if (p != 1) return;
                    if (EndlesssaleRewardItem* i = ref.Get()) i->UnLockItem();
                });
        }));
    }
    // The spare comes in at the end with the step after the last one shown.
    const int32_t spare = showItemList[TOTAL_ITEM];
    if (EndlesssaleRewardItem* item = Widget(spare)) {
        // The list is not rotated until the end, so this is still the last step on show, and the
        // spare takes the one after it.
        const EndlesssaleRewardItem* last = AtPosition(TOTAL_ITEM - 1);
        // This also sets the spare's alpha back to 1; it remains unseen because ResetRewardItem
        // left its scale at 0.
        item->SetItemUIByTaskId(proxy->GetNextTaskId(last ? last->taskId : proxy->GetCurTaskId()), true);
        SetScale(item->completeImg.Get(), 0.0f);
    }
    mSlideScope.Add(CommonUtils::DelayExec(1.4f, [this, spare, claimed] {
        EndlesssaleRewardItem* item = Widget(spare);
        if (!item) {
            // Without this call isPlayAmi would stay set and no further slide could start.
            OnAnimationComplete(claimed);
            return;
        }
        engine::GameObject& object = item->GetGameObject();
        engine::Tweens::Scale(object.GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OutCubic);
        // The slide counts as finished when this move ends, at about 1.65 seconds, although the
        // spare goes on growing until about 1.9.
        MoveTo(object, oriItemPosList[TOTAL_ITEM - 1], 0.25f)
            .OnComplete([this, claimed, alive = mSlideScope.Token()] {
                if (alive.IsAlive()) OnAnimationComplete(claimed);
            });
    }));
}

void EndlessSaleView::OnTopItemPlayAniComplete(int32_t curItemIdx) {
    EndlesssaleRewardItem* item = Widget(curItemIdx);
    if (!item) return;
    engine::GameObject& object = item->GetGameObject();
    if (engine::RectTransform* rect = RectOf(object)) {
        const glm::vec2 last = oriItemPosList[TOTAL_ITEM - 1];
        // Parks the shrunken widget half its own width past the last place: with that place at x
        // 300 and a width of 200 it goes to 400. ResetRewardItem brings it back to the last place
        // when the slide ends.
        rect->SetAnchoredPosition({last.x + rect->SizeDelta().x / 2.0f, last.y});
    }
    SetScale(&object, 0.0f);
}

// The list has to match the screen before the flag is cleared, because the next slide takes its
// claimed widget and its spare from it.
void EndlessSaleView::OnAnimationComplete(int32_t curItemIdx) {
    ResetRewardItem(curItemIdx);
    PushItem();
    isPlayAmi = false;
}

// Moves the claimed widget to the end of the order: 0, 1, 2, 3 becomes 1, 2, 3, 0, so widget 1 now
// holds place 0 and widget 0 waits for the next slide.
void EndlessSaleView::PushItem() {
    if (showItemList.empty()) return;
    const int32_t front = showItemList.front();
    showItemList.erase(showItemList.begin());
    showItemList.push_back(front);
}

std::vector<std::string> EndlessSaleViewMediator::ListNotificationInterests() const {
    return {NotiName::ENDLESS_SALE_GET_REWARD, NotiName::CLOSED_UI};
}

void EndlessSaleViewMediator::HandleNotification(const engine::INotification& notification) {
    EndlessSaleView* view = ViewAs<EndlessSaleView>();
    // An inactive window ignores both notifications, so it neither claims a step nor starts a
    // slide.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::ENDLESS_SALE_GET_REWARD) {
        // any_cast gives null unless the body holds exactly an int32_t, so a sender using another
        // integer type would be ignored.
        if (const auto* index = std::any_cast<int32_t>(&notification.GetBody()))
            view->HandleGetReward(*index);
    } else if (const auto* closed = std::any_cast<std::string>(&notification.GetBody());
               closed && *closed == ChapRewardUI::CLASS_NAME) {
        view->ChapRewardUIClosed();
    }
}

void EndlessSaleViewMediator::OnRegister() {
    EndlessSaleView* view = ViewAs<EndlessSaleView>();
    if (!view) return;
    BindPress<UIWindowBase>(*view, view->btnClose.Get(), &UIWindowBase::OnBackPressed);
    // One binding per widget is enough although its step keeps changing, since the handlers read
    // the index and step at the moment of the press.
    for (const engine::WeakRef<EndlesssaleRewardItem>& ref : view->rewardItemList) {
        EndlesssaleRewardItem* item = ref.Get();
        if (!item) continue;
        BindPress(*item, item->getBtn.Get(), &EndlesssaleRewardItem::OnGetButton);
        BindPress(*item, item->itemIcon.Get(), &EndlesssaleRewardItem::OnIconTap);
    }
}

} // namespace merrowin
