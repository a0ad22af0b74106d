/*
 * Draws the win-streak ladder and plays its changes from the last shown streak to the current one.
 * OnOpen builds one item per stage plus an end marker and places list and plane at the old streak;
 * once the entry animation ends, AfterEntry compares the two streaks and claims, climbs or drops.
 * Finished stages are claimed through ClaimUpTo, and the closing of the reward window or the
 * well-done window comes back as a notification that carries the flow on. Touch is locked during
 * entry and animations, so each Lock needs its Unlock or the release in OnClose. Positions are
 * measured from the bottom of the content, where scroll 0 lies too.
 */
#include "features/events/WinStreakView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "features/events/EventWindowKit.h"
#include "features/events/WinStreakProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shop/GameAdsManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameWinPorvantaUI.h"

#include <algorithm>
#include <cmath>

namespace merrowin {
namespace {

const engine::Sprite* StreakSprite(const std::string& name) {
    return AssetLoader::LoadSprite(name, WinStreakView::ATLAS);
}

// Null in gives null out, so callers can chain lookups and test just the final result.
engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

// A component that has been destroyed gives null here, the same as one that was never bound.
template <class C> engine::RectTransform* RectOf(const engine::WeakRef<C>& component) {
    C* c = component.Get();
    return c ? RectOf(&c->GetGameObject()) : nullptr;
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Can be null, so methods fetch it anew and test it before use; delayed callbacks do the same
// instead of keeping the pointer.
WinStreakProxy* Proxy() {
    return WinStreakProxy::Instance();
}

const engine::Color CLAIMED_TINT{0.6f, 0.6f, 0.6f, 1.0f};
const engine::Color UNCLAIMED_TINT{1.0f, 1.0f, 1.0f, 1.0f};
// The top stage's picture is shown at its native size times this factor; the other boxes use 1.
constexpr float TOP_BOX_SCALE = 0.49f;

} // namespace

// ---- stage item ----

void WinStreakViewItem::OnBind() {
    progressRoot = &Child("progressRoot");
    progress = &Child<engine::Image>("progressRoot/progress");
    stageBg = &Child<engine::Image>("stageBg");
    txtTaskId = &Child<engine::FontText>("txtTaskId");
    currentStageFlag = &Child("currentStageFlag");
    btnRewardBox = &Child<engine::Image>("btnRewardBox");
    rewardBox = &Child<engine::Image>("btnRewardBox/rewardBox");
    tickImage = &Child("btnRewardBox/tickImage");
    // Guards against a second subscription if binding runs again, which would report one press
    // twice. The handler holds a weak reference, so a press after the item is gone does nothing.
    if (!mButtonBound && btnRewardBox) {
        mButtonBound = true;
        const engine::WeakRef<WinStreakViewItem> self(this);
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(btnRewardBox.Get())
            .Subscribe([self](const engine::Unit&) {
                WinStreakViewItem* item = self.Get();
                if (item && item->OnBoxPressed) item->OnBoxPressed(*item);
            })
            .AddTo(GetGameObject());
    }
}

// The top stage has picture 13 to itself; the others cycle through 1 to 12 by the last two digits
// of their id. So 101 gives 1, 112 gives 12 and 113 starts again at 1, unless one of them is the
// top id.
int32_t WinStreakViewItem::BoxPicture(int32_t id, int32_t maxTaskId) {
    if (id == maxTaskId) return 13;
    return ((id % 100) - 1) % 12 + 1;
}

// Fills the item for one stage of the ladder. Items come back from the pool with the look of an
// earlier stage, so picture, scale, claim state and fill are all written again.
void WinStreakViewItem::SetUp(const WinStreakProxy& proxy, int32_t id, int32_t winStreak, bool claimed) {
    mTaskId = id;
    SetActive(progressRoot, true);
    if (btnRewardBox) btnRewardBox->GetGameObject().SetActive(true);
    // The label shows where the stage starts, which is the target of the stage before it. With
    // targets 3, 6 and 10 the third item reads 6, and the 10 appears on the end marker. The first
    // stage has no predecessor, so its label is left alone.
    if (id > proxy.MinTaskId() && txtTaskId) txtTaskId->SetText(std::to_string(proxy.GetTaskTarget(id - 1)));
    RefreshClaimed(claimed);
    if (engine::Image* box = rewardBox.Get()) {
        box->SetSprite(
            StreakSprite("ui_win_streak_box_" + std::to_string(BoxPicture(id, proxy.MaxTaskId()))));
        box->SetNativeSize();
        const float scale = id == proxy.MaxTaskId() ? TOP_BOX_SCALE : 1.0f;
        // Written for normal boxes as well, because a reused item may still carry the smaller
        // scale of a top box.
        box->GetGameObject().GetTransform().SetLocalScale(glm::vec3(scale));
    }
    RefreshStageFlag(proxy, winStreak);
}

// Turns the item into the cap above the top stage: no bar and no box, just the top target and its
// point. Its id is one past the top stage, so it has no target of its own and must not go through
// SetUp or RefreshStageFlag.
void WinStreakViewItem::SetUpEndMarker(const WinStreakProxy& proxy, int32_t winStreak) {
    mTaskId = proxy.MaxTaskId() + 1;
    SetActive(progressRoot, false);
    if (btnRewardBox) btnRewardBox->GetGameObject().SetActive(false);
    const int32_t top = proxy.MaxTaskId();
    const int32_t target = proxy.GetTaskTarget(top);
    if (txtTaskId) txtTaskId->SetText(std::to_string(target));
    SetActive(currentStageFlag, false);
    // Gray until the streak has moved past the start of the top stage. With a top target of 10 and
    // a need of 3, streak 7 is still gray (10 - 7 = 3) and streak 8 is lit.
    const bool gray = winStreak < target && target - winStreak >= proxy.GetTaskNeed(top);
    if (engine::Image* point = stageBg.Get())
        point->SetSprite(StreakSprite(gray ? "ui_win_streak_point_gray" : "ui_win_streak_point_light"));
}

// Keeps the flag that ShowRewardBubble reads in step with the tint and the tick.
void WinStreakViewItem::RefreshClaimed(bool claimed) {
    mClaimed = claimed;
    if (engine::Image* box = rewardBox.Get()) box->SetColor(claimed ? CLAIMED_TINT : UNCLAIMED_TINT);
    SetActive(tickImage, claimed);
}

// Sets bar and point from the streak in one of three cases: target reached is full and lit, below
// the stage's start is empty and gray, in between is lit with a partial bar. With target 10 and
// need 4, streak 5 is below the start (5 > 4), while streak 7 lies inside and fills by its
// progress over 4.
void WinStreakViewItem::RefreshStageFlag(const WinStreakProxy& proxy, int32_t winStreak) {
    SetActive(currentStageFlag, false);
    const int32_t target = proxy.GetTaskTarget(mTaskId);
    const int32_t need = proxy.GetTaskNeed(mTaskId);
    float fill = 1.0f;
    bool light = true;
    if (winStreak >= target) {
        fill = 1.0f;
    } else if (target - winStreak > need) {
        // The streak lies below this stage's start.
        fill = 0.0f;
        light = false;
    } else {
        fill =
            need > 0 ? static_cast<float>(proxy.GetTaskProgress(winStreak)) / static_cast<float>(need) : 1.0f;
    }
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(fill);
    if (engine::Image* point = stageBg.Get())
        point->SetSprite(StreakSprite(light ? "ui_win_streak_point_light" : "ui_win_streak_point_gray"));
}

float WinStreakViewItem::Fill() const {
    return progress ? progress->GetFillAmount() : 0.0f;
}

// Judged by the sprite's name, so it depends on the lit point's picture containing "light" and the
// gray one's not containing it. Renaming these sprites changes the answer.
bool WinStreakViewItem::PointLit() const {
    const engine::Image* point = stageBg.Get();
    return point && point->GetSprite() && point->GetSprite()->Name().find("light") != std::string::npos;
}

// ---- window ----

void WinStreakView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    contentRoot = &Child("uiRoot");
    topRectTrans = &Child("uiRoot/top");
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    txtWinStreak = &Child<engine::FontText>("uiRoot/top/streakPill/txtWinStreak");
    topCloudBg = &Child("uiRoot/topCloudBg");
    scrollRect = &Child<engine::ScrollRect>("uiRoot/scrollRect");
    listViewContent = &Child("uiRoot/scrollRect/viewport/content");
    playRole = &Child("uiRoot/scrollRect/viewport/content/playRole");
    const auto item = [&](const char* name) {
        const std::string path = std::string("uiRoot/scrollRect/viewport/content/") + name;
        return &engine::UIView::AttachTo<WinStreakViewItem>(Child(path), PrefabPath() + ":" + path);
    };
    itemFirst = item("itemFirst");
    itemNormal = item("itemNormal");
    itemLast = item("itemLast");
    engine::GameObject& plane = *playRole.Get();
    // Adds an animator if the plane has none, so SetPlaneState has something to drive.
    airPlaneAnimator = plane.GetComponent<engine::Animator>() ? plane.GetComponent<engine::Animator>()
                                                              : &plane.AddComponent<engine::Animator>();
    // The template is copied for the stages; it never shows itself.
    itemNormal->GetGameObject().SetActive(false);
    // The height of one normal stage is the unit for the upper scroll limit in Jump and for the
    // choice in Climb whether the list should scroll.
    if (engine::LayoutElement* element = itemNormal->GetGameObject().GetComponent<engine::LayoutElement>())
        mNormalYChangeStep = element->PreferredSize().y;
}

// The order matters: ids and the old streak are read first because BuildLadder uses them, and Jump
// and the plane need the finished items and layout.
void WinStreakView::OnOpen() {
    UIWindowBase::OnOpen();
    WinStreakProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    mMaxTaskId = proxy->MaxTaskId();
    mMinTaskId = proxy->MinTaskId();
    mLastWinStreak = proxy->GetLastWinStreak();
    BuildLadder();
    // BuildLadder moves stages and the end marker to the end of the child list, so the plane has
    // to be moved after it to stay last.
    if (engine::GameObject* plane = playRole.Get()) plane->GetTransform().SetAsLastSibling();
    SetStreakText(mLastWinStreak);
    Jump();
    // Puts the plane at the old streak's point on its stage bar. Without a matching stage, as in
    // an empty ladder, it stays where it is.
    if (WinStreakViewItem* current = ItemOf(proxy->GetTaskIdByWinStreak(mLastWinStreak))) {
        const int32_t need = proxy->GetTaskNeed(current->TaskId());
        const float p = need > 0 ? static_cast<float>(proxy->GetTaskProgress(mLastWinStreak)) / need : 0.0f;
        SetAirplaneY(AirplaneYOf(*current, p));
    }
    SetPlaneState(true);
    GameAdsManager::Instance().HideBanner();
    // Comes last, when mLastWinStreak already holds its copy; AfterEntry still needs the old value
    // to see which way the streak went.
    proxy->ResetLastWinStreak();
}

// Rebuilds the whole ladder from the task ids and may run again on the same window: copies from an
// earlier build go into the pool and are reused before new ones are made. It also sums up the
// content height that the scroll computations rely on.
void WinStreakView::BuildLadder() {
    WinStreakProxy* proxy = Proxy();
    engine::GameObject* content = listViewContent.Get();
    if (proxy == nullptr || content == nullptr) return;
    mHeight = 0.0f;
    mItems.clear();
    for (std::size_t i = 0; i < content->GetTransform().ChildCount(); ++i) {
        engine::GameObject& object = content->GetTransform().GetChild(i)->GetGameObject();
        if (&object == &itemFirst->GetGameObject() || &object == &itemLast->GetGameObject() ||
            &object == playRole.Get() || &object == &itemNormal->GetGameObject())
            continue;
        // An inactive copy is already in the pool from an earlier build; taking just the active
        // ones keeps an item from entering twice and being handed out for two stages.
        if (object.ActiveSelf()) {
            object.SetActive(false);
            if (auto* pooled = object.GetComponent<WinStreakViewItem>()) normalItemPool.emplace_back(pooled);
        }
    }
    itemFirst->GetGameObject().SetActive(false);
    itemLast->GetGameObject().SetActive(false);
    const auto heightOf = [](WinStreakViewItem& item) {
        const auto* element = item.GetGameObject().GetComponent<engine::LayoutElement>();
        return element ? element->PreferredSize().y : 0.0f;
    };
    // A round without stages shows no ladder.
    for (int32_t id = mMinTaskId; mMaxTaskId >= mMinTaskId && id <= mMaxTaskId + 1; ++id) {
        WinStreakViewItem* item = nullptr;
        if (id == mMinTaskId) {
            item = itemFirst.Get();
            item->GetGameObject().SetActive(true);
            item->GetGameObject().GetTransform().SetAsFirstSibling();
        } else if (id == mMaxTaskId + 1) {
            item = itemLast.Get();
            item->GetGameObject().SetActive(true);
            item->GetGameObject().GetTransform().SetAsLastSibling();
            item->SetUpEndMarker(*proxy, mLastWinStreak);
        } else {
            if (!normalItemPool.empty()) {
                item = normalItemPool.back().Get();
                normalItemPool.pop_back();
            }
            // Reached when the pool is empty and also when the pooled reference no longer points
            // to a living item.
            if (item == nullptr) {
                engine::GameObject& copy =
                    engine::GameObject::Instantiate(itemNormal->GetGameObject(), &content->GetTransform());
                copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
                copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));
                item = &engine::UIView::AttachTo<WinStreakViewItem>(copy, itemNormal->PrefabPath());
            }
            item->GetGameObject().SetActive(true);
            item->GetGameObject().GetTransform().SetAsLastSibling();
        }
        // The end marker is left out: its id has no stage, and SetUpEndMarker has already filled
        // it.
        if (id <= mMaxTaskId) item->SetUp(*proxy, id, mLastWinStreak, proxy->IsTaskClaimedById(id));
        const engine::WeakRef<WinStreakView> self(this);
        item->OnBoxPressed = [self](WinStreakViewItem& pressed) {
            if (WinStreakView* view = self.Get()) view->ShowRewardBubble(pressed);
        };
        mHeight += heightOf(*item);
        mItems.emplace_back(item);
    }
    if (engine::RectTransform* rect = RectOf(content)) {
        rect->SetSizeWithCurrentAnchors(1, mHeight);
        // OnOpen reads item positions right after this, so the layout must be settled now and not
        // at some later layout pass.
        engine::UILayout::ForceRebuildLayoutImmediate(*rect);
    }
}

std::vector<WinStreakViewItem*> WinStreakView::Items() const {
    std::vector<WinStreakViewItem*> items;
    for (const auto& ref : mItems)
        if (WinStreakViewItem* item = ref.Get()) items.push_back(item);
    return items;
}

// Finds stages and, under the top id plus one, the end marker. Null if the id is not on the
// ladder, which callers have to expect.
WinStreakViewItem* WinStreakView::ItemOf(int32_t taskId) const {
    for (const auto& ref : mItems)
        if (WinStreakViewItem* item = ref.Get(); item && item->TaskId() == taskId) return item;
    return nullptr;
}

float WinStreakView::ContentHeight() const {
    return mHeight;
}

float WinStreakView::ViewportHeight() const {
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->GetRect().height : 0.0f;
}

// The item's lower edge converted into content space, then shifted so that the content's own lower
// edge counts as 0.
float WinStreakView::ItemBottom(const WinStreakViewItem& item) const {
    engine::RectTransform* content = RectOf(listViewContent.Get());
    engine::RectTransform* rect = RectOf(const_cast<engine::GameObject*>(&item.GetGameObject()));
    if (!content || !rect) return 0.0f;
    return rect->LocalPointTo(*content, {0.0f, rect->GetRect().y}).y - content->GetRect().y;
}

// The height of the point a fraction p up the stage's bar, above the content's lower edge. For a
// bar 200 high, p = 0.25 lies 50 above the bar's foot. An item without a bar falls back to its
// lower edge.
float WinStreakView::BarTop(const WinStreakViewItem& item, float p) const {
    engine::RectTransform* content = RectOf(listViewContent.Get());
    engine::RectTransform* bar = RectOf(item.progressRoot.Get());
    if (!content || !bar) return ItemBottom(item);
    const engine::Rect& r = bar->GetRect();
    return bar->LocalPointTo(*content, {0.0f, r.y + r.height * p}).y - content->GetRect().y;
}

// The scroll position that brings the bar's point to the fraction OffsetViewportP of the
// viewport's height. With content 3000, viewport 1000, a fraction of 0.3 and a point at 1300, this
// is (1300 - 300) / 2000 = 0.5. Jump must have run before, since it sets the two limits used here.
float WinStreakView::TargetScroll(const WinStreakViewItem& item, float p) const {
    const float range = ContentHeight() - ViewportHeight();
    if (range <= 0.0f) return 0.0f;
    const float v = ViewportHeight();
    const float g = BarTop(item, p) / range - OffsetViewportP * v / range;
    // Near either end the result snaps to the very end instead of stopping at the limit. With a
    // lower limit of 0.15, a result of 0.1 becomes 0.
    if (g < mMinNormalizedY) return 0.0f;
    if (g > mMaxNormalizedY) return 1.0f;
    return g;
}

float WinStreakView::AirplaneYOf(const WinStreakViewItem& item, float p) const {
    return BarTop(item, p);
}

// Moves the list without animation to the stage of the last shown streak, aligned by the stage's
// lower edge and not by its fill. It also computes the limits for TargetScroll, so a change of
// viewport or ladder height calls for a new Jump.
void WinStreakView::Jump() {
    WinStreakProxy* proxy = Proxy();
    WinStreakViewItem* item = proxy ? ItemOf(proxy->GetTaskIdByWinStreak(mLastWinStreak)) : nullptr;
    if (item == nullptr) return;
    const float v = ViewportHeight();
    const float range = ContentHeight() - v;
    // Content no taller than the viewport does not scroll.
    if (range <= 0.0f) {
        SetScroll(0.0f);
        return;
    }
    mMinNormalizedY = OffsetViewportP * v / range;
    // One stage height below the top. With a range of 2000 and stages 400 high the limit is 0.8,
    // and anything above it shows the ladder's very top.
    mMaxNormalizedY = (range - mNormalYChangeStep) / range;
    float g = (ItemBottom(*item) - OffsetViewportP * v) / range;
    if (g < mMinNormalizedY) g = 0.0f;
    if (g > mMaxNormalizedY) g = 1.0f;
    SetScroll(g);
}

float WinStreakView::ScrollPosition() const {
    engine::ScrollRect* scroll = scrollRect.Get();
    return scroll ? scroll->NormalizedPosition().y : 0.0f;
}

void WinStreakView::SetScroll(float y) {
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        // Stops leftover scroll motion first, which could otherwise carry the list away from the
        // position set here.
        scroll->StopMovement();
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, y});
    }
}

float WinStreakView::AirplaneY() const {
    engine::RectTransform* plane = RectOf(playRole.Get());
    return plane ? plane->AnchoredPosition().y : 0.0f;
}

void WinStreakView::SetAirplaneY(float y) {
    if (engine::RectTransform* plane = RectOf(playRole.Get()))
        plane->SetAnchoredPosition({plane->AnchoredPosition().x, y});
}

// The two flags are opposites: yoyo while the plane rests at its place, normal while it travels.
void WinStreakView::SetPlaneState(bool yoyo) {
    if (engine::Animator* animator = airPlaneAnimator.Get()) {
        animator->SetBool("yoyo", yoyo);
        animator->SetBool("normal", !yoyo);
    }
}

void WinStreakView::SetStreakText(int32_t value) {
    if (engine::FontText* text = txtWinStreak.Get()) text->SetText(std::to_string(value));
}

// Counts this window's own locks beside the UIManager's, so that closing can give back exactly
// those still open.
void WinStreakView::Lock() {
    ++mLocks;
    UIManager::Instance().LockTouch();
}

void WinStreakView::Unlock() {
    // Without an open lock nothing is passed on, so this window cannot undo a touch lock held by
    // something else.
    if (mLocks == 0) return;
    --mLocks;
    UIManager::Instance().UnlockTouch();
}

void WinStreakView::ReleaseLocks() {
    while (mLocks > 0)
        Unlock();
}

void WinStreakView::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                              const UIArgs& objs) {
    // Lock and flag are set before the base call, so they already hold if the entry completes
    // within it.
    Lock();
    mEntering = true;
    UIWindowBase::EnterAnim(animComplete, callBack, objs);
}

void WinStreakView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    // OnClose clears the flag, so a completion that arrives after closing, or a second one,
    // neither unlocks nor starts the follow-up.
    if (!mEntering) return;
    mEntering = false;
    Unlock();
    AfterEntry();
}

// Compares the live streak with the one last shown. Only the equal case claims at once; Climb
// claims when its animation is over, and Drop does not claim.
void WinStreakView::AfterEntry() {
    Jump();
    WinStreakProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    const int32_t cur = proxy->CurWinStreakCount();
    if (cur == mLastWinStreak) {
        proxy->UpdateUICache(cur);
        ClaimUpTo(proxy->GetTaskIdByWinStreak(mLastWinStreak));
    } else if (cur > mLastWinStreak) {
        Climb(cur);
    } else {
        Drop(cur);
    }
}

void WinStreakView::Update() {
    // Holds the list at the old streak's stage on every frame of the entry, until AfterEntry takes
    // over.
    if (mEntering) Jump();
    SetActive(topCloudBg, ScrollPosition() < 0.84f);
}

// Plays a rise: the bars from the old stage to the new one fill in turn while the plane, and if
// needed the list, travel alongside for the same total time. Touch stays locked until the settle
// step at the end.
void WinStreakView::Climb(int32_t cur) {
    WinStreakProxy* proxy = Proxy();
    const int32_t d = mLastWinStreak;
    // OnWindowClosed calls this after every reward window, often with nothing new to show; then
    // refreshing the number is enough and no lock is taken.
    if (proxy == nullptr || cur == d) {
        SetStreakText(cur);
        return;
    }
    const int32_t from = proxy->GetTaskIdByWinStreak(d);
    const int32_t to = proxy->GetTaskIdByWinStreak(cur);
    const int32_t needTo = proxy->GetTaskNeed(to);
    const float p = needTo > 0 ? static_cast<float>(proxy->GetTaskProgress(cur)) / needTo : 1.0f;
    Lock();
    const engine::LivenessToken token = GetGameObject().Token();
    const engine::WeakRef<WinStreakView> self(this);
    engine::Sequence inner = engine::Tweens::NewSequence(token);
    int32_t stages = 0;
    for (int32_t id = from; id <= to; ++id) {
        WinStreakViewItem* item = ItemOf(id);
        if (item == nullptr || !item->progress) continue;
        ++stages;
        const engine::WeakRef<WinStreakViewItem> ref(item);
        // The number shown when a stage begins to fill: its start, but never less than the old
        // streak. Going from 2 to 7 over targets 3, 6 and 10 shows 2, then 3, then 6; the final 7
        // is set when everything is done.
        const int32_t shown = std::max(d, id > mMinTaskId ? proxy->GetTaskTarget(id - 1) : 0);
        // Stages passed on the way fill completely, the last one just to the new streak's share.
        // With need 4 and progress 1 it stops at 0.25.
        inner.Append(
            engine::Tweens::FillAmount(*item->progress.Get(), id == to ? p : 1.0f, STAGE_FILL_SECONDS)
                .SetEase(engine::Ease::Linear)
                .OnStart([self, ref, cur, shown] {
                    WinStreakView* view = self.Get();
                    WinStreakViewItem* stage = ref.Get();
                    WinStreakProxy* streak = Proxy();
                    if (!view || !stage || !streak) return;
                    // The flag would reset the fill: refresh it, then resume from the bar's look.
                    const float fill = stage->Fill();
                    stage->RefreshStageFlag(*streak, cur);
                    if (stage->progress) stage->progress->SetFillAmount(fill);
                    view->SetStreakText(shown);
                }));
    }
    // The end marker is repainted after the bars are done, so its point does not light up ahead of
    // the fill.
    const bool reachesTop = to == mMaxTaskId;
    inner.OnComplete([self, cur, reachesTop] {
        WinStreakView* view = self.Get();
        WinStreakProxy* streak = Proxy();
        if (view && streak && reachesTop && view->itemLast) view->itemLast->SetUpEndMarker(*streak, cur);
    });
    // Scroll and plane last as long as all the bars together, so they arrive together. Counting at
    // least one stage keeps the time from becoming zero.
    const float duration = STAGE_FILL_SECONDS * static_cast<float>(std::max(stages, 1));
    mAnimation = engine::Tweens::NewSequence(token);
    mAnimation.Append(inner);
    if (WinStreakViewItem* target = ItemOf(to)) {
        const float range = ContentHeight() - ViewportHeight();
        const float t = TargetScroll(*target, p);
        const float s = range > 0.0f ? mNormalYChangeStep / range : 0.0f;
        // The list scrolls only for a long way up and a target clear of the bottom; otherwise the
        // plane moves within a still view. With s = 0.2 and a lower limit of 0.15, the target must
        // lie more than 0.3 above the current position and above 0.35.
        if (t - ScrollPosition() > 1.5f * s && t > s + mMinNormalizedY)
            mAnimation.Join(engine::Tweens::Value(token, ScrollPosition(), t, duration, [self](float y) {
                                if (WinStreakView* view = self.Get()) view->SetScroll(y);
                            }).SetEase(engine::Ease::Linear));
        SetPlaneState(false);
        mAnimation.Join(
            engine::Tweens::Value(token, AirplaneY(), AirplaneYOf(*target, p), duration, [self](float y) {
                if (WinStreakView* view = self.Get()) view->SetAirplaneY(y);
            }).SetEase(engine::Ease::Linear));
    }
    mAnimation.SetDelay(START_DELAY).OnComplete([self, cur, to] {
        if (WinStreakView* view = self.Get()) {
            view->SetPlaneState(true);
            view->SetStreakText(cur);
            // From here on the new streak counts as shown, so a later Climb with the same value
            // ends at once.
            view->mLastWinStreak = cur;
            if (WinStreakProxy* streak = Proxy()) streak->UpdateUICache(cur);
            const bool claimable = Proxy() && Proxy()->HasRewardsToClaim();
            // Unlocks before anything opens, so the next window can be touched. A finished,
            // unclaimed top stage first shows the well-done window, and its closing triggers the
            // claim in OnWindowClosed; in the other cases the claim follows directly.
            const auto settle = [self, to] {
                WinStreakView* v = self.Get();
                WinStreakProxy* streak = Proxy();
                if (!v || !streak) return;
                v->Unlock();
                if (to == v->mMaxTaskId && streak->IsTaskCompleted(to) && !streak->IsTaskClaimedById(to))
                    UIManager::Instance().OpenUIWindow<WinStreakWellDone>();
                else
                    v->ClaimUpTo(to);
            };
            // Leaves a short pause before rewards appear. Touch remains locked during it, as the
            // unlock is part of settle.
            if (claimable)
                view->mDelays.Add(CommonUtils::DelayExec(START_DELAY, settle));
            else
                settle();
        }
    });
}

// Plays a loss: the stages take their new look at once, then list, plane and number run down
// together. Unlike Climb it ends without a claim.
void WinStreakView::Drop(int32_t cur) {
    WinStreakProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    for (WinStreakViewItem* item : Items()) {
        // The end marker's id has no stage behind it, so it needs its own refresh.
        if (item == itemLast.Get())
            item->SetUpEndMarker(*proxy, cur);
        else
            item->RefreshStageFlag(*proxy, cur);
    }
    WinStreakViewItem* target = ItemOf(proxy->GetTaskIdByWinStreak(cur));
    const int32_t need = target ? proxy->GetTaskNeed(target->TaskId()) : 0;
    const float p = need > 0 ? static_cast<float>(proxy->GetTaskProgress(cur)) / need : 0.0f;
    const float t = target ? TargetScroll(*target, p) : 0.0f;
    const float y = target ? AirplaneYOf(*target, p) : AirplaneY();
    Lock();
    const engine::LivenessToken token = GetGameObject().Token();
    const engine::WeakRef<WinStreakView> self(this);
    const float duration = airPlaneDropAnimParam.Duration;
    const auto ease = [this](engine::Tween tween) {
        return EventWindowKit::Eased(std::move(tween), airPlaneDropAnimParam.AnimationCurve,
                                     engine::Ease::InOutQuad);
    };
    mAnimation = engine::Tweens::NewSequence(token);
    // Scrolls only if the list has to move down by more than 0.05 of its range; a smaller or
    // upward difference is left as it is.
    if (ScrollPosition() - t > 0.05f)
        mAnimation.Append(ease(engine::Tweens::Value(token, ScrollPosition(), t, duration, [self](float v) {
            if (WinStreakView* view = self.Get()) view->SetScroll(v);
        })));
    SetPlaneState(false);
    mAnimation.Join(ease(engine::Tweens::Value(token, AirplaneY(), y, duration, [self](float v) {
        if (WinStreakView* view = self.Get()) view->SetAirplaneY(v);
    })));
    const int32_t start = mLastWinStreak;
    mAnimation.Join(engine::Tweens::Value(token, static_cast<float>(start), static_cast<float>(cur), duration,
                                          [self](float v) {
                                              if (WinStreakView* view = self.Get())
                                                  view->SetStreakText(static_cast<int32_t>(std::lround(v)));
                                          })
                        .SetEase(engine::Ease::Linear));
    mAnimation.OnComplete([self, cur] {
        if (WinStreakView* view = self.Get()) {
            view->SetPlaneState(true);
            view->SetStreakText(cur);
            view->mLastWinStreak = cur;
            if (WinStreakProxy* streak = Proxy()) streak->UpdateUICache(cur);
            view->Unlock();
        }
    });
}

// Claims each completed, unclaimed stage up to taskId and shows their rewards in a single window.
// The stage still in progress may be included in the range, because the completion test skips it.
void WinStreakView::ClaimUpTo(int32_t taskId) {
    WinStreakProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    ItemList rewards;
    std::vector<int32_t> paid;
    for (int32_t id = mMinTaskId; id <= taskId; ++id) {
        if (!proxy->IsTaskCompleted(id) || proxy->IsTaskClaimedById(id)) continue;
        paid.push_back(id);
        for (const auto& pair : proxy->GetRewardsById(id)) {
            if (pair.size() < 2) continue;
            // Adds up equal items across stages: {5, 10} and {5, 20} become one entry {5, 30}.
            const auto same = std::ranges::find_if(rewards, [&](const auto& r) { return r[0] == pair[0]; });
            if (same != rewards.end())
                (*same)[1] += pair[1];
            else
                rewards.push_back({pair[0], pair[1]});
        }
    }
    if (!rewards.empty()) {
        RewardDataWrapper wrapper(rewards, false);
        wrapper.isHaveExtra = true;
        ChapRewardUI::Show(std::move(wrapper), REWARD_POS);
    }
    // Runs over all collected stages, including those whose reward list was empty; they are marked
    // as claimed without a window opening for them.
    for (int32_t id : paid) {
        proxy->ClaimRewardById(id);
        if (WinStreakViewItem* item = ItemOf(id)) item->RefreshClaimed(true);
    }
}

void WinStreakView::ShowRewardBubble(WinStreakViewItem& item) {
    WinStreakProxy* proxy = Proxy();
    engine::RectTransform* box = RectOf(item.btnRewardBox);
    // A claimed box has nothing left to announce, so its press is ignored.
    if (proxy == nullptr || box == nullptr || item.Claimed()) return;
    const glm::vec2 screen = UIManager::Instance().ScreenPointAbove(*box);
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                     CommonBubbleItemsVo(proxy->GetRewardsById(item.TaskId()), screen, true, 2.0f));
}

// Continues the flow when one of the two follow-up windows closes. After the reward window the
// streak is compared again, so a rise in the meantime is still played.
void WinStreakView::OnWindowClosed(const std::string& className) {
    WinStreakProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    if (className == WinStreakWellDone::CLASS_NAME)
        ClaimUpTo(mMaxTaskId);
    else if (className == ChapRewardUI::CLASS_NAME && !IsAnimating())
        Climb(proxy->CurWinStreakCount());
}

// Animations and pauses are stopped first, since their callbacks would touch the view again. The
// unlocks in those callbacks may then never run, which is why the remaining locks are released
// here.
void WinStreakView::OnClose() {
    mAnimation.Kill();
    mDelays.Cancel();
    mEntering = false;
    ReleaseLocks();
    // OnOpen hid the banner; it returns only if the win window is up.
    if (UIManager::Instance().GetUI<GameWinPorvantaUI>() != nullptr) GameAdsManager::Instance().ShowBanner();
}

// ---- mediators ----

std::vector<std::string> WinStreakViewMediator::ListNotificationInterests() const {
    return {NotiName::CLOSED_UI};
}

void WinStreakViewMediator::HandleNotification(const engine::INotification& notification) {
    WinStreakView* view = ViewAs<WinStreakView>();
    // A hidden view must not start claims or animations because some other window closed.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    // The pointer form of any_cast yields null for a body of another type, which is then ignored
    // instead of throwing.
    if (const auto* className = std::any_cast<std::string>(&notification.GetBody()))
        view->OnWindowClosed(*className);
}

void WinStreakViewMediator::OnRegister() {
    WinStreakView* view = ViewAs<WinStreakView>();
    if (!view) return;
    const engine::WeakRef<WinStreakView> ref(view);
    // The subscription is tied to the view's object, and the weak reference covers a click that
    // arrives when the view is gone.
    if (engine::Image* close = view->btnClose.Get())
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(close)
            .Subscribe([ref](const engine::Unit&) {
                if (WinStreakView* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
            })
            .AddTo(view->GetGameObject());
}

void WinStreakWellDone::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
}

// The button just closes the window. The claim is made by WinStreakView when it hears of the
// closing, so it does not depend on this button being the way out.
void WinStreakWellDoneMediator::OnRegister() {
    WinStreakWellDone* view = ViewAs<WinStreakWellDone>();
    if (!view) return;
    const engine::WeakRef<WinStreakWellDone> ref(view);
    if (engine::Image* button = view->btnContinue.Get())
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
            .Subscribe([ref](const engine::Unit&) {
                if (WinStreakWellDone* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
            })
            .AddTo(view->GetGameObject());
}

} // namespace merrowin
