/*
 * Plays a win on a task ladder icon: the token flies to the bar, the bar fills through each task
 * passed, and tasks that are completed but unclaimed are paid on the way. DoAnimation leads to
 * DoProgressAnimation, which cuts the way into stretches; PlaySegment and EndSegment then call
 * each other until FinishFill. One shared Fill carries the state between those callbacks. The
 * ladder keeps a last shown count beside the real one, and the bar is drawn from the former until
 * a fill catches up. If a paid task holds a card pack, the completion is parked until
 * CollectionCardFinish.
 */
#include "ui/home/icons/GameTaskLadderIcon.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/CollectionCardProxy.h"
#include "features/events/TaskLadderProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/PoolManager.h"
#include "framework/Res.h"
#include "framework/TimeTool.h"
#include "shell/GameFacade.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/page/HomeWindows.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace merrowin {
namespace {

// How near 1 a stretch's end must be to count as a full bar.
constexpr float FULL_EPSILON = 0.00001f;
constexpr float WORLD_UNITS_DOWN = 0.5f; // below the reward slot, where its bubble points
constexpr float WORLD_UNITS_UP = 1.0f;   // above it, where the paid rewards start to rise
constexpr float BOX_Y = 12.0f, LAST_BOX_Y = 0.0f, ITEM_Y = 18.0f;
constexpr const char* BOX_ATLAS = "Assets/Game/GameRes/Atlas/atlas_balloon.spriteatlas";

// A need of 0 or less gives an empty bar instead of a division by zero. The result is not clamped,
// so progress beyond the need gives more than 1.
float Ratio(int32_t p, int32_t need) {
    return need > 0 ? static_cast<float>(p) / static_cast<float>(need) : 0.0f;
}

} // namespace

// The state of one fill, shared by its tweens and timers.
struct GameTaskLadderIcon::Fill {
    std::vector<Segment> segments;
    // Index of the stretch to play; EndSegment raises it before the next one starts.
    size_t next = 0;
    // The task whose stretch is playing. It moves on only past a completed task.
    int32_t animTaskId = 0;
    // Progress and need of the task the fill ends in, for the text of a stretch that stops short
    // of full.
    int32_t p1 = 0;
    int32_t need1 = 0;
    // Rewards of the task paid last, and when they were floated; each payment overwrites both, and
    // EndWait reads them.
    int32_t toastCount = 0;
    int64_t lastToastTime = 0;
    std::function<void()> onCompleted;
};

// Cuts the way from fill c of task0 to fill e of task1 into one stretch per task. From task 3 at
// 0.4 to task 5 at 0.25 it gives 0.4 to 1, 0 to 1 and 0 to 0.25. With e at 0 the last stretch is
// left out, and the redraw at the end of the fill shows the new task's empty bar.
std::vector<GameTaskLadderIcon::Segment> GameTaskLadderIcon::Segments(int32_t task0, float c, int32_t task1,
                                                                      float e) {
    if (task0 >= task1) return {{c, e}};
    std::vector<Segment> segments{{c, 1.0f}};
    for (int32_t id = task0 + 1; id < task1; ++id)
        segments.emplace_back(0.0f, 1.0f);
    if (e != 0.0f) segments.emplace_back(0.0f, e);
    return segments;
}

// Time left until the last float-up has finished. The toasts start floatDelay apart, so 3 of them
// with delay 0.2 and duration 1.0 need 1.4 s; 1 second later 0.4 s is left, raised to MIN_END_WAIT
// if that is longer. No toasts means no wait at all.
float GameTaskLadderIcon::EndWait(int32_t toastCount, float floatDelay, float floatDuration,
                                  int64_t elapsedSeconds) {
    if (toastCount == 0) return 0.0f;
    const float wait =
        floatDelay * static_cast<float>(toastCount - 1) + floatDuration - static_cast<float>(elapsedSeconds);
    return std::max(MIN_END_WAIT, wait);
}

void GameTaskLadderIcon::FitRewardIcon(engine::Image* icon, float scale) {
    if (!icon) return;
    // The native size is restored first, so repeated calls measure the sprite and not the result
    // of the last fit. The longer side then becomes REWARD_ICON_SIZE times scale and the shorter
    // keeps its proportion: 200 by 100 at scale 0.8 ends at 0.8 and 0.4 of that size.
    icon->SetNativeSize();
    auto* rect = icon->GetGameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const glm::vec2 native = rect->SizeDelta();
    const float longest = std::max(native.x, native.y);
    if (longest > 0.0f) rect->SetSizeDelta(native * (REWARD_ICON_SIZE * scale / longest));
}

void GameTaskLadderIcon::BindLadder(std::string_view barPath) {
    const std::string bar(barPath);
    txtProgress = &Child<engine::TextGraphic>(bar + "/txtProgress");
    progress = &Child<engine::Image>(bar + "/progress");
    rewardRect = &Child<engine::RectTransform>(bar + "/rewardRect");
    commonItem1 = &CommonItem1::On(Child(bar + "/rewardRect/commonItem1"));
    btnRewardBox = &Child<engine::Button>(bar + "/rewardRect/btnRewardBox");
    coinFlag = &Child(bar + "/rewardRect/coinFlag");
    itemFlag = &Child(bar + "/rewardRect/itemFlag");
    hitEffectPoint = &Child<engine::RectTransform>("hitEffectPoint");
    rewardVfxPoint = &Child<engine::RectTransform>(bar + "/rewardVfxPoint");
    collectedFlyItem = &Child("collectedFlyItem");
    txtCollected = &Child<engine::TextGraphic>("txtCollected");
    rewardMultipleObj = &Child<engine::RectTransform>("rewardMultipleObj");
    // Comes last, when the token, label and multiple are bound; DoAnimation later puts the token
    // back at mFlyItemAnchorPos.
    RememberAnchors();
}

void GameTaskLadderIcon::BindButtons() {
    BindTap(btnRewardBox.Get(), [this] { ShowRewardBox(); });
}

void GameTaskLadderIcon::InitLabel() {
    InitMultiple();
    if (engine::TextGraphic* label = txtCollected.Get()) label->SetText("");
}

void GameTaskLadderIcon::SetProgressText(int32_t p, int32_t need) {
    if (engine::TextGraphic* text = txtProgress.Get())
        text->SetText(std::to_string(p) + "/" + std::to_string(need));
}

// Draws the bar from the last shown count, not the current one, so progress just won stays out of
// sight until DoProgressAnimation fills it in.
void GameTaskLadderIcon::InitProgressShow() {
    PaidTaskLadderProxy* ladder = Ladder();
    if (!ladder) return;
    const int32_t last = ladder->CollectedLast();
    const int32_t task = ladder->GetTaskIdByCollected(last);
    const int32_t p = ladder->GetTaskProgress(last);
    const int32_t need = ladder->GetTaskNeed(task);
    SetProgressText(p, need);
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(Ratio(p, need));
    UpdateTaskRewardShow(task);
}

// Shows a task's reward either as a box, when its PackCharge is 1, or as the first of its items.
// The button is set before the rewards are looked at, so it matches the task even when the item
// part returns early.
void GameTaskLadderIcon::UpdateTaskRewardShow(int32_t taskId) {
    PaidTaskLadderProxy* ladder = Ladder();
    CommonItem1* item = commonItem1.Get();
    if (!ladder || !item) return;
    engine::Image* icon = item->icon.Get();
    engine::RectTransform* widget = item->GetGameObject().GetComponent<engine::RectTransform>();
    const auto placeAt = [widget](float y) {
        if (widget) widget->SetAnchoredPosition({widget->AnchoredPosition().x, y});
    };
    const bool box = PackCharge(taskId) == 1;
    if (engine::Button* button = btnRewardBox.Get()) {
        button->SetInteractable(box);
        // The raycast target goes off with the button, so outside box tasks its image does not
        // catch taps.
        if (auto* image = button->GetGameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(box);
    }
    if (box) {
        const bool last = taskId == ladder->MaxTaskId();
        // Clears the count a previous item task may have left.
        if (engine::FontText* count = item->txtCount.Get()) count->SetText("");
        if (icon)
            icon->SetSprite(AssetLoader::LoadSprite(last ? "ui_pass_new_box" : "ui_trophy_box_1", BOX_ATLAS));
        FitRewardIcon(icon, last ? 0.6f : 0.8f);
        SetShown(coinFlag.Get(), false);
        SetShown(itemFlag.Get(), false);
        placeAt(last ? LAST_BOX_Y : BOX_Y);
        return;
    }
    const ItemList rewards = ladder->GetRewardsById(taskId);
    // An entry needs at least two values to be shown; otherwise the previous picture stays.
    if (rewards.empty() || rewards.front().size() < 2) return;
    const std::vector<int32_t>& first = rewards.front();
    try {
        item->SetData(first, "ui_coin_6");
    } catch (const std::exception&) {
        // An item the table lacks keeps the picture shown; the bar still tells the progress.
    }
    const Tab_Item* row = TableManager::GetItemByID(first[0]);
    const auto type = row ? static_cast<ItemType>(row->ItemType) : ItemType{};
    // Fitting comes after SetData because it measures the sprite that call has set. A missing row
    // falls back to the zero item type, so nothing is read through a null pointer.
    FitRewardIcon(icon, type == ItemType::Coin ? 0.6f : type == ItemType::DoubleX2 ? 1.0f : 0.8f);
    // The two flags exclude each other and go by the item id, not by the type used for the size.
    SetShown(coinFlag.Get(), first[0] == 1);
    SetShown(itemFlag.Get(), first[0] != 1);
    placeAt(ITEM_Y);
}

// The raise is in world units and is added before the projection; a negative one lowers the point.
// Without a UI camera the world x and y are returned unprojected.
glm::vec2 GameTaskLadderIcon::ScreenPointOf(const engine::RectTransform& rect, float raise) const {
    glm::vec3 world = rect.GetTransform().Position();
    world.y += raise;
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        return engine::RectTransform::WorldToScreenPoint(*camera, world);
    return glm::vec2(world);
}

void GameTaskLadderIcon::ShowRewardBox() {
    PaidTaskLadderProxy* ladder = Ladder();
    const engine::RectTransform* rect = rewardRect.Get();
    if (!ladder || !rect) return;
    const int32_t task = ladder->GetCurrentTaskId();
    // Tested again for the ladder's current task, because the button was set for the task last
    // drawn, and the two differ while a fill is still to come.
    if (PackCharge(task) != 1) return;
    GameFacade::Instance().SendNotification(NotiName::SHOW_ITEM_BUBBLES_DOWN,
                                            CommonBubbleItemsVo(ladder->GetRewardsById(task),
                                                                ScreenPointOf(*rect, -WORLD_UNITS_DOWN), true,
                                                                2.0f));
}

// Runs on two timers started together: the label at LABEL_DELAY and the flight at FLIGHT_DELAY.
// The landing calls hitCallback and then starts the fill, which takes completedCallback along to
// its end.
void GameTaskLadderIcon::DoAnimation(std::function<void()> hitCallback,
                                     std::function<void()> completedCallback) {
    engine::LifetimeScope& scope = AnimationScope();
    if (engine::GameObject* token = collectedFlyItem.Get()) {
        token->SetActive(true);
        if (auto* rect = token->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(mFlyItemAnchorPos);
        // Playing from time 0 restarts the appearance even if the animator is still in that state
        // from an earlier win.
        if (auto* animator = token->GetComponent<engine::Animator>()) animator->Play(APPEAR_STATE, 0, 0.0f);
    }
    PaidTaskLadderProxy* ladder = Ladder();
    // Without a ladder the label falls back to a count of 0 and a multiple of 1.
    const CollectedLabel label{ladder ? ladder->GetCollectedCount() : 0,
                               ladder ? ladder->RewardMultiple() : 1, FLOAT_LABEL_DELAY, false};
    scope.Add(CommonUtils::DelayExec(LABEL_DELAY, [this, label] { DoCollectedAnimation(label); }));
    scope.Add(CommonUtils::DelayExec(FLIGHT_DELAY, [this, hitCallback = std::move(hitCallback),
                                                    completedCallback = std::move(completedCallback)] {
        const auto land = [this, hitCallback, completedCallback] {
            SetShown(collectedFlyItem.Get(), false);
            TakeVfx(hitEffectPoint.Get(), COLLECT_VFX_PATH);
            GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND,
                                                    std::string(MerrowinConst::Res::SOUND_COLLECT_INCREASE));
            if (hitCallback) hitCallback();
            DoProgressAnimation(completedCallback);
        };
        auto* token =
            collectedFlyItem.Get() ? collectedFlyItem->GetComponent<engine::RectTransform>() : nullptr;
        const engine::RectTransform* target = hitEffectPoint.Get();
        // With no token or no target there is nothing to fly, so the landing runs at once and both
        // callbacks still get their turn.
        if (!token || !target) {
            land();
            return;
        }
        engine::Tweens::To<glm::vec2>(
            AnimationScope().Token(), [token] { return token->AnchoredPosition(); },
            [token](const glm::vec2& p) { token->SetAnchoredPosition(p); }, target->AnchoredPosition(),
            FLIGHT_DURATION)
            .SetTarget(token)
            .OnComplete(land);
    }));
}

void GameTaskLadderIcon::TakeVfx(const engine::RectTransform* at, const char* path) {
    PoolManager* pools = PoolManager::Instance();
    // Returns without an effect when there is no pool manager, no anchor point or nothing to take;
    // the animation goes on without it.
    engine::GameObject* vfx = pools && at ? pools->Take(path, VFX_POOL_CAPACITY) : nullptr;
    if (!vfx) return;
    engine::Transform& transform = vfx->GetTransform();
    transform.SetParent(&GetTransform());
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::identity<glm::quat>());
    // Set after the parent, in world space, because the anchor point may lie deeper in the
    // hierarchy than the icon itself.
    transform.SetPosition(at->GetTransform().Position());
    // The particle helper gets the pool path before the effect is activated; the icon keeps no
    // reference to the effect after this.
    ParticleSystemHelper::Get(*vfx).SetResPath(path, nullptr);
    vfx->SetActive(true);
}

// Sets the bar to the last shown count and plans the way to the current one. Start and end are
// both read before the first stretch plays, since paying a task moves the ladder's shown count.
// Without a ladder it completes at once.
void GameTaskLadderIcon::DoProgressAnimation(std::function<void()> onCompleted) {
    PaidTaskLadderProxy* ladder = Ladder();
    if (!ladder) {
        if (onCompleted) onCompleted();
        return;
    }
    const int32_t last = ladder->CollectedLast();
    const int32_t task0 = ladder->GetTaskIdByCollected(last);
    const int32_t p0 = ladder->GetTaskProgress(last);
    const int32_t need0 = ladder->GetTaskNeed(task0);
    SetProgressText(p0, need0);
    const float c = Ratio(p0, need0);
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(c);

    auto fill = std::make_shared<Fill>();
    const int32_t task1 = ladder->GetCurrentTaskId();
    fill->need1 = ladder->GetTaskNeed(task1);
    fill->p1 = ladder->GetCurrentTaskProgress();
    fill->segments = Segments(task0, c, task1, Ratio(fill->p1, fill->need1));
    fill->animTaskId = task0;
    fill->onCompleted = std::move(onCompleted);
    PlaySegment(fill);
}

void GameTaskLadderIcon::PlaySegment(const std::shared_ptr<Fill>& fill) {
    // The stretches are used up, so this is the way out of the PlaySegment and EndSegment cycle.
    if (fill->next >= fill->segments.size()) {
        FinishFill(fill);
        return;
    }
    const auto [start, end] = fill->segments[fill->next];
    const float to = end;
    UpdateTaskRewardShow(fill->animTaskId);
    // The text jumps to the stretch's end value as the stretch begins. A full one shows its own
    // task's need twice, such as 10/10; a partial one shows the final numbers, such as 2/8.
    if (std::abs(to - 1.0f) < FULL_EPSILON) {
        const int32_t need = Ladder() ? Ladder()->GetTaskNeed(fill->animTaskId) : 0;
        SetProgressText(need, need);
    } else {
        SetProgressText(fill->p1, fill->need1);
    }
    engine::Image* bar = progress.Get();
    // Without a bar the stretch ends at once, so its task is still paid and the completion still
    // comes.
    if (!bar) {
        EndSegment(fill);
        return;
    }
    bar->SetFillAmount(start);
    // A speed in bar lengths a second: a whole bar takes 1 / speed seconds.
    const float speed = progressParam.Duration > 0.0f ? progressParam.Duration : 1.0f;
    engine::Tween tween = engine::Tweens::FillAmount(*bar, to, std::abs(to - start) / speed);
    // Ties the tween to the animation scope, like the timers, so a fill belongs to the animation
    // that started it.
    tween.SetLink(AnimationScope().Token());
    Eased(tween, progressParam.AnimationCurve, engine::Ease::Linear);
    tween.OnComplete([this, fill] { EndSegment(fill); });
}

void GameTaskLadderIcon::EndSegment(const std::shared_ptr<Fill>& fill) {
    ++fill->next;
    PaidTaskLadderProxy* ladder = Ladder();
    // A stretch that ends short of its task's target pays nothing; the bar moves on past a reached task
    // whether or not this fill pays it.
    if (ladder && ladder->IsTaskCompleted(fill->animTaskId)) {
        // The claimed check keeps a task that was already paid elsewhere from being paid again
        // here.
        if (!ladder->IsTaskClaimedById(fill->animTaskId)) PayTask(fill, fill->animTaskId);
        ++fill->animTaskId;
    }
    PlaySegment(fill);
}

// Needs a ladder: EndSegment has checked it before calling. The pack flags are set before the
// grant, so code that reacts to the payment already finds them, and the rewards float only after
// the ladder has paid.
void GameTaskLadderIcon::PayTask(const std::shared_ptr<Fill>& fill, int32_t taskId) {
    PaidTaskLadderProxy* ladder = Ladder();
    TakeVfx(rewardVfxPoint.Get(), TaskVfxPath());
    const ItemList rewards = ladder->GetRewardsById(taskId);
    CollectionCardProxy* album = CollectionCardProxy::Instance();
    waitOpenPack = false;
    if (album) album->waitOpenPack = false;
    for (const std::vector<int32_t>& entry : rewards) {
        const Tab_Item* row = entry.empty() ? nullptr : TableManager::GetItemByID(entry[0]);
        // Empty entries and ids without a table row are passed over; the first pack found settles
        // the flags and ends the search.
        if (!row || static_cast<ItemType>(row->ItemType) != ItemType::Collection_Pack) continue;
        waitOpenPack = true;
        if (album) album->waitOpenPack = true;
        UIOrderedPopupHelper::Instance().UITranslated();
        break;
    }
    fill->toastCount = static_cast<int32_t>(rewards.size());
    fill->lastToastTime = TimeTool::GetCurTimeStamp();
    // Grants, claims and moves the shown count past the task in one step, so nothing can pay it again.
    ladder->PayTask(taskId);
    if (const engine::RectTransform* rect = rewardRect.Get())
        FloatRewards(rewards, ScreenPointOf(*rect, WORLD_UNITS_UP));
    AfterClaim();
}

void GameTaskLadderIcon::FinishFill(const std::shared_ptr<Fill>& fill) {
    // Brings the last shown count up to date before the redraw in the end step, which would
    // otherwise set the bar back to its start.
    if (PaidTaskLadderProxy* ladder = Ladder()) ladder->FetchLastCollected();
    const ShowRewardsFloatParam defaults;
    const GameAnimationParam* shared = GameAnimationParam::Instance();
    // Without the shared parameters the default ones apply; the reference is used only inside this
    // call, while the local still exists.
    const ShowRewardsFloatParam& floats = shared ? shared->rewardsFloatParam : defaults;
    // If nothing was paid, lastToastTime is still 0 and the difference is huge, but EndWait
    // returns 0 for a toast count of 0 before using it.
    const float wait = EndWait(fill->toastCount, floats.delay, floats.animationParam.Duration,
                               TimeTool::GetCurTimeStamp() - fill->lastToastTime);
    const auto end = [this, fill] {
        InitProgressShow();
        // Read when the wait is over, not when it is scheduled. If CollectionCardFinish has run in
        // between, the flag is already down and the completion runs here instead of being parked.
        if (waitOpenPack) {
            packOnCompleted = fill->onCompleted;
            return;
        }
        if (fill->onCompleted) fill->onCompleted();
    };
    if (wait <= 0.0f) {
        end();
        return;
    }
    AnimationScope().Add(CommonUtils::DelayExec(wait, end));
}

void GameTaskLadderIcon::CollectionCardFinish() {
    if (waitOpenPack) {
        UIManager::Instance().LockTouch();
        // The parked completion is taken out before it is called, so a second call finds nothing
        // and cannot run it twice.
        if (auto parked = std::exchange(packOnCompleted, nullptr)) parked();
    }
    waitOpenPack = false;
    if (CollectionCardProxy* album = CollectionCardProxy::Instance()) album->waitOpenPack = false;
}

void GameTaskLadderIcon::OnDisable() {
    GameWinCollectIcon::OnDisable();
    // The page went away with the completion parked: the host has given back what it held.
    if (GetGameObject().ActiveSelf()) packOnCompleted = nullptr;
}

} // namespace merrowin
