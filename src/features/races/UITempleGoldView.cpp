/*
 * Drives the temple gold stage window, from filling it in to playing the steps the player has won
 * since it was last shown. OnOpen clears what an earlier showing left behind and sets up the stage
 * of the last shown streak. When the entry animation ends, PlayStepAnimation moves the field one
 * stage on and calls itself until it reaches the current streak, or PlayFailedAnimation throws the
 * player's avatar off. Avatars come from a pool and sit either in mAvatarObjList, with the
 * player's at index 0, or in mFlying while they leave. Tweens are owned by mAnimScope and touch
 * locks are counted in mAnimLocks, so a close can end both at any moment.
 */
#include "features/races/UITempleGoldView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/UITempleGoldSideViews.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/PoolManager.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace merrowin {
namespace {

constexpr float SELF_DISMISS_DELAY = 0.25f;
// Counted from the start of the first drop-out's flight, so it comes on top of delayLostDismiss.
constexpr float LOST_COUNT_DELAY = 0.3f;
constexpr float LEVEL_COUNT_DURATION = 0.5f;
constexpr float LOST_FLIGHT_RADIUS = 3.0f;
constexpr float SELF_FLIGHT_RADIUS = 6.0f;
// In world units: it is added to the tip point before the projection to the screen.
constexpr float TIP_OFFSET = 1.0f;
constexpr float BUBBLE_DISMISS_TIME = 2.0f;

TempleGoldProxy* Proxy() {
    return TempleGoldProxy::Instance();
}

// Hands out a reference, so the fallback is a static that outlives the call.
const TempleGoldJump& JumpParam() {
    static const TempleGoldJump defaults;
    const GameAnimationParam* param = GameAnimationParam::Instance();
    return param ? param->templeGoldJumpParam : defaults;
}

float Curve(const engine::AnimationCurve& curve, float t) {
    // An empty curve means linear motion: t = 0.4 gives 0.4.
    return curve.Empty() ? t : curve.Evaluate(t);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

std::string Count(int32_t value, int32_t of) {
    return std::to_string(value) + "/" + std::to_string(of);
}

glm::vec2 ScreenPoint(const glm::vec3& world) {
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        return engine::RectTransform::WorldToScreenPoint(*camera, world);
    // Without a UI camera the world x and y pass through unprojected.
    return {world.x, world.y};
}

// A uniform point of the unit disc from the engine's random source.
glm::vec3 InsideUnitCircle() {
    const float angle = engine::Random::Range(0.0f, glm::two_pi<float>());
    // The root keeps the points evenly spread over the area. A draw of 0.25 gives radius 0.5, so a
    // quarter of the points fall in the inner half-radius disc, which is a quarter of the area;
    // without it they would crowd the centre.
    const float radius = std::sqrt(engine::Random::Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

// Calls `done` once every part handed out by Part() has finished.
class Join {
public:
    // The count starts at zero and `done` runs when it falls back to zero, so all parts have to be
    // handed out before the first one finishes. Each part may be called once. If a part is dropped
    // uncalled, as when its tween is cancelled, `done` does not run.
    explicit Join(std::function<void()> done) : mState(std::make_shared<State>(State{0, std::move(done)})) {}
    int Pending() const { return mState->pending; }
    std::function<void()> Part() {
        ++mState->pending;
        return [state = mState] {
            if (--state->pending == 0 && state->done) state->done();
        };
    }

private:
    struct State {
        int pending;
        std::function<void()> done;
    };
    // Shared with the parts, which can therefore outlive the Join that made them.
    std::shared_ptr<State> mState;
};

} // namespace

// ---- avatar ----

void UITempleAvatar::OnBind() {
    avatar = &Child<engine::Image>("avatar");
    avatarFrame = &Child<engine::Image>("avatarFrame");
    avatarBadge = &Child<engine::Image>("avatarBadge");
    // Held as an object, not an image, because it is switched on and off as a whole; SetAlpha
    // looks up its image when it needs it.
    shadow = &Child("shadow");
    animator = &VantorelAPIExtension::GetComponentExt<engine::Animator>(GetGameObject());
}

void UITempleAvatar::SetAvatarId(int32_t avatarId, int32_t avatarFrameId, int32_t avatarBadgeId, bool) {
    if (engine::Image* i = avatar.Get()) i->SetSprite(AssetLoader::GetAvatarSprite(avatarId));
    if (engine::Image* i = avatarFrame.Get()) i->SetSprite(AssetLoader::GetAvatarFrameSprite(avatarFrameId));
    if (engine::Image* i = avatarBadge.Get()) i->SetSprite(AssetLoader::GetAvatarBadgeSprite(avatarBadgeId));
}

void UITempleAvatar::Jump(float duration, bool showShadow) {
    // Shorter jumps get a higher speed: a duration of 0.36 gives 2, one of 1.44 gives 0.5. Zero or
    // less falls back to 1 and avoids the division.
    animationSpeed = duration > 0.0f ? 0.72f / duration : 1.0f;
    if (engine::Animator* a = animator.Get()) a->Play(JUMP_STATE, 0, 0.0f);
    if (engine::GameObject* s = shadow.Get()) s->SetActive(false);
    const engine::WeakRef<engine::GameObject> shade = shadow;
    // The shadow stays hidden in the air and comes back when the duration is over. The delayed
    // call belongs to mScope, so Return can cancel it, and it holds the shadow weakly in case the
    // object is gone by then.
    mScope.Add(CommonUtils::DelayExec(duration, [shade, showShadow] {
        if (engine::GameObject* s = shade.Get(); s && showShadow) s->SetActive(true);
    }));
}

void UITempleAvatar::SetAlpha(float alpha) {
    for (const auto& image : {avatar, avatarFrame, avatarBadge})
        if (engine::Image* i = image.Get()) VantorelAPIExtension::Alpha(*i, alpha);
    // The shadow keeps 0.35 of the avatar's alpha: at 0.5 it gets 0.175.
    if (engine::GameObject* s = shadow.Get())
        if (auto* i = s->GetComponent<engine::Image>()) VantorelAPIExtension::Alpha(*i, alpha * 0.35f);
}

// Gives null when there is no pool manager or the pool yields no object, so callers must check.
// Parent, position, scale and sprites are left for the caller to set.
UITempleAvatar* UITempleAvatar::Take(int capacity) {
    PoolManager* pools = PoolManager::Instance();
    engine::GameObject* object = pools ? pools->Take(PREFAB_PATH, capacity) : nullptr;
    if (object == nullptr) return nullptr;
    object->SetActive(true);
    UITempleAvatar& view = AttachTo<UITempleAvatar>(*object, PREFAB_PATH);
    // The last user may have faded the avatar to zero in flight or left it mid-jump with the
    // shadow off, so both are put back here.
    view.SetAlpha(1.0f);
    if (engine::GameObject* s = view.shadow.Get()) s->SetActive(true);
    return &view;
}

void UITempleAvatar::Return() {
    // Has to come before the hand-back: a pending shadow call would otherwise act on the object
    // after the pool has given it to someone else.
    mScope.Cancel();
    if (PoolManager* pools = PoolManager::Instance()) pools->Return(PREFAB_PATH, GetGameObject());
}

// ---- place marker ----

std::vector<UITempleGoldPlatform*> UITempleGoldPlatform::MarkPlaces(engine::GameObject& root) {
    const engine::Transform& t = root.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        engine::GameObject& child = t.GetChild(i)->GetGameObject();
        const std::string& name = child.Name();
        // Children that already carry the marker are passed over, so calling this again on the
        // same stage just collects the places anew.
        if (!name.starts_with("place_") || child.GetComponent<UITempleGoldPlatform>()) continue;
        // "place_12" gives slot 12. The text after the prefix must start with a number, since stoi
        // throws when it finds none.
        VantorelAPIExtension::GetComponentExt<UITempleGoldPlatform>(child).slot = std::stoi(name.substr(6));
    }
    std::vector<UITempleGoldPlatform*> places = root.GetComponentsInChildren<UITempleGoldPlatform>(true);
    // Sorted by number, not by name, so place_10 follows place_9 instead of place_1. The first
    // entry is the player's place.
    std::stable_sort(
        places.begin(), places.end(),
        [](const UITempleGoldPlatform* a, const UITempleGoldPlatform* b) { return a->slot < b->slot; });
    return places;
}

// ---- stage window ----

void UITempleGoldView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    topRect = &Child("uiRoot/top");
    topRectTrans = topRect;
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    btnHelper = &Child<engine::Image>("uiRoot/top/btnHelper");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    txtTotalRewardCoins = &Child<engine::FontText>("uiRoot/top/pot/txtTotalRewardCoins");
    txtLevelProgress = &Child<engine::FontText>("uiRoot/top/progress/txtLevelProgress");
    txtRemainingPlayer = &Child<engine::FontText>("uiRoot/top/players/txtRemainingPlayer");
    for (int s = 0; s < STAGE_COUNT; ++s) {
        stageList[static_cast<size_t>(s)] = &Child<engine::Image>("uiRoot/stages/stage" + std::to_string(s));
        // The result is dropped here; the call is made for the markers it leaves on the stage's
        // children.
        UITempleGoldPlatform::MarkPlaces(stageList[static_cast<size_t>(s)]->GetGameObject());
    }
    avatarRoot = &Child("uiRoot/avatarRoot");
    for (int i = 0; i < TIP_COUNT; ++i)
        handleTipPoint[static_cast<size_t>(i)] = &Child("uiRoot/tipPoints/tip" + std::to_string(i));
    rewardTipNode = &Child("uiRoot/rewardTipNode");
    lightCircle = &Child("uiRoot/rewardTipNode/lightCircle");
    // A child of the tip node, so hiding the node takes the button away with it.
    btnContinue = &Child<engine::Image>("uiRoot/rewardTipNode/btnContinue");
    tapContinueObj = &Child("uiRoot/tapContinue");
    // The image on the same node as tapContinueObj; ShowTapToContinue switches the two together.
    btnTapContinue = &Child<engine::Image>("uiRoot/tapContinue");
}

std::vector<UITempleGoldPlatform*> UITempleGoldView::GetPlatformSlot(int32_t winStreak) const {
    // A streak outside the stages, or a stage that is gone, gives an empty list. Callers then
    // place nobody.
    if (winStreak < 0 || winStreak >= STAGE_COUNT) return {};
    engine::Image* stage = stageList[static_cast<size_t>(winStreak)].Get();
    return stage ? UITempleGoldPlatform::MarkPlaces(stage->GetGameObject())
                 : std::vector<UITempleGoldPlatform*>{};
}

void UITempleGoldView::NotchScreenAdpater() {
    InsetForNotch(topRect.Get(), NotchInset::FromEdges);
}

void UITempleGoldView::SetCount(const engine::WeakRef<engine::FontText>& text, int32_t value, int32_t of) {
    SetText(text, Count(value, of));
}

void UITempleGoldView::UpdateTimer() {
    const TempleGoldProxy* proxy = Proxy();
    SetText(txtTimer, TimeTool::FormatDHorHMorMS(proxy ? proxy->GetRemainingSeconds() : 0));
}

void UITempleGoldView::OnOpen() {
    UIWindowBase::OnOpen();
    // Tweens stop before the avatars go back, so that none of them moves an avatar the pool
    // already owns.
    StopAnimations();
    ReturnAvatars();
    // These walk through the proxy's other players. SetUpStage starts them and NewOther carries on
    // from where they stand, so avatars added in later steps continue the sequence.
    mAvatarIndex = mAvatarFrameIndex = mAvatarBadgeIndex = 0;
    TempleGoldProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    // The window opens on the last streak, not the current one; the steps in between are played
    // after the entry. The clamp keeps the value usable as an index into the stage arrays.
    const int32_t s = std::clamp(proxy->LastWinStreak(), 0, STAGE_COUNT - 1);
    SetText(txtTotalRewardCoins, std::to_string(TempleGoldProxy::TotalReward()));
    UpdateTimer();
    SetCount(txtRemainingPlayer, proxy->GetRemainingPlayerCount(s), proxy->TotalPlayerCount());
    SetCount(txtLevelProgress, s, TempleGoldProxy::MAX_WIN_STREAK);
    mTipIndex = 0;
    if (engine::GameObject* tip = rewardTipNode.Get(); tip && proxy->RewardToastShowed())
        tip->SetActive(false);
    SetUpStage(s);
    ShowRewardTip();
    // Stays hidden until the steps are played, the last tip is dismissed, or the entry ends with
    // nothing to play.
    ShowTapToContinue(false);
}

// Expects a streak from 0 to STAGE_COUNT - 1, as it indexes mShowAvatarCount unchecked.
void UITempleGoldView::SetUpStage(int32_t winStreak) {
    TempleGoldProxy* proxy = Proxy();
    engine::GameObject* root = avatarRoot.Get();
    if (!proxy || !root) return;
    // Stage 0 is left out and keeps its colour. With a streak of 3, stages 1 and 2 turn gray and
    // those from 3 up get the default colour.
    for (int i = 1; i < STAGE_COUNT; ++i)
        if (engine::Image* stage = stageList[static_cast<size_t>(i)].Get())
            stage->SetColor(i < winStreak ? grayColor : engine::Color{});
    const std::vector<UITempleGoldPlatform*> places = GetPlatformSlot(winStreak);
    // A layout with fewer places than the configured count limits the avatars, which keeps
    // places[i] in range.
    const int32_t count = std::min<int32_t>(mShowAvatarCount[static_cast<size_t>(winStreak)],
                                            static_cast<int32_t>(places.size()));
    const UserProxy* user = UserProxy::Instance();
    for (int32_t i = 0; i < count; ++i) {
        UITempleAvatar* avatar = UITempleAvatar::Take(AVATAR_POOL_CAPACITY);
        if (avatar == nullptr) return;
        engine::Transform& t = avatar->GetGameObject().GetTransform();
        t.SetParent(&root->GetTransform(), false);
        t.SetPosition(places[static_cast<size_t>(i)]->GetGameObject().GetTransform().Position());
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Each newcomer goes in front of the earlier siblings in the order, so the player, added
        // first, ends up after the others and is drawn over them.
        t.SetAsFirstSibling();
        if (i == 0) {
            t.SetLocalScale(glm::vec3(1.0f));
            if (user)
                avatar->SetAvatarId(user->AvatarId(), user->AvatarFrameId(), user->AvatarBadgeId(), false);
        } else {
            t.SetLocalScale(glm::vec3(otherAvatarScale, otherAvatarScale, 1.0f));
            avatar->SetAvatarId(proxy->GetAvatarId(mAvatarIndex++),
                                proxy->GetAvatarFrameId(mAvatarFrameIndex++),
                                proxy->GetAvatarBadgeId(mAvatarBadgeIndex++), false);
        }
        // The order matters: the step and failed animations both take index 0 to be the player.
        mAvatarObjList.emplace_back(avatar);
    }
}

// Makes another player's avatar at a world position, or returns null. It is not put in a list
// here: the caller must add it to mAvatarObjList, or ReturnAvatars will not find it.
UITempleAvatar* UITempleGoldView::NewOther(const glm::vec3& position) {
    TempleGoldProxy* proxy = Proxy();
    engine::GameObject* root = avatarRoot.Get();
    // Proxy and root are checked before the pool is asked, so no object is taken and then left
    // without a parent.
    UITempleAvatar* avatar = proxy && root ? UITempleAvatar::Take(AVATAR_POOL_CAPACITY) : nullptr;
    if (avatar == nullptr) return nullptr;
    engine::Transform& t = avatar->GetGameObject().GetTransform();
    t.SetParent(&root->GetTransform(), false);
    t.SetLocalScale(glm::vec3(otherAvatarScale, otherAvatarScale, 1.0f));
    t.SetPosition(position);
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetAsFirstSibling();
    avatar->SetAvatarId(proxy->GetAvatarId(mAvatarIndex++), proxy->GetAvatarFrameId(mAvatarFrameIndex++),
                        proxy->GetAvatarBadgeId(mAvatarBadgeIndex++), false);
    return avatar;
}

// Shows one tip per call. OnOpen makes the first call and each press of btnContinue the next; the
// press after the last tip marks the tips as shown and brings up tap to continue.
void UITempleGoldView::ShowRewardTip() {
    TempleGoldProxy* proxy = Proxy();
    engine::GameObject* tip = rewardTipNode.Get();
    if (!proxy || !tip) return;
    if (proxy->RewardToastShowed()) {
        tip->SetActive(false);
        return;
    }
    // Both directions are cleared because neighbouring tips can differ: tip 0 uses the upward
    // bubble and tip 1 the downward one.
    HideBubbles();
    if (mTipIndex >= TIP_COUNT) {
        proxy->UpdateRewardToastShowed();
        tip->SetActive(false);
        ShowTapToContinue(true);
        return;
    }
    tip->SetActive(true);
    engine::GameObject* point = handleTipPoint[static_cast<size_t>(mTipIndex)].Get();
    // A missing tip point puts the tip at the world origin.
    const glm::vec3 at = point ? point->GetTransform().Position() : glm::vec3(0.0f);
    if (engine::GameObject* light = lightCircle.Get()) light->GetTransform().SetPosition(at);
    const bool above = mTipIndex == 0;
    const std::string text =
        above ? I18N::T("UI_EVENT_TEMPLE_GUIDE_DES1", {{"n", std::to_string(proxy->TotalPlayerCount())}})
              : I18N::T(mTipIndex == 1 ? "UI_EVENT_TEMPLE_GUIDE_DES2" : "UI_EVENT_TEMPLE_GUIDE_DES3");
    // Tip 0 has its bubble one unit above the point, the later ones one unit below.
    const glm::vec2 screen = ScreenPoint(at + glm::vec3(0.0f, above ? TIP_OFFSET : -TIP_OFFSET, 0.0f));
    SendNotification(above ? NotiName::SHOW_ITEM_BUBBLES_UP : NotiName::SHOW_ITEM_BUBBLES_DOWN,
                     CommonBubbleItemsVo(text, screen, false, BUBBLE_DISMISS_TIME, false));
    ++mTipIndex;
}

void UITempleGoldView::HideBubbles() {
    SendNotification(NotiName::HIDE_ITEM_BUBBLES_DOWN);
    SendNotification(NotiName::HIDE_ITEM_BUBBLES_UP);
}

void UITempleGoldView::ShowTapToContinue(bool show) {
    if (engine::GameObject* tap = tapContinueObj.Get()) tap->SetActive(show);
    if (engine::Image* button = btnTapContinue.Get())
        if (auto* b = button->GetGameObject().GetComponent<engine::Button>()) b->SetInteractable(show);
}

bool UITempleGoldView::IsTapToContinueShown() const {
    const engine::GameObject* tap = tapContinueObj.Get();
    // Tells the object's own switch, whether or not its parents are active.
    return tap && tap->ActiveSelf();
}

void UITempleGoldView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    TempleGoldProxy* proxy = Proxy();
    if (!proxy || !GetGameObject().ActiveInHierarchy()) return;
    // A streak above zero goes to PlayStepAnimation even when there is no new win: it then finds
    // nothing to play and goes straight to its ending. If no branch applies, the tips are still
    // running and the last of them shows tap to continue.
    if (proxy->CurWinStreak() > 0)
        PlayStepAnimation(proxy->LastWinStreak());
    else if (proxy->IsFailed())
        PlayFailedAnimation();
    else if (proxy->RewardToastShowed())
        ShowTapToContinue(true);
}

// How many avatars fly off in a step: those beyond `keep`, but at least the real losses up to
// four. With 10 shown, 6 kept and 20 lost, 4 leave; with 9 shown, 8 kept and 2 lost, 2 leave,
// though just one is to spare, and the caller adds the missing one. No losses means no flights.
int32_t UITempleGoldView::GetLostAvatarCount(int32_t shown, int32_t keep, int32_t lost) {
    if (lost <= 0) return 0;
    return std::max(shown - keep, std::min(lost, 4));
}

std::vector<glm::vec3> UITempleGoldView::GetAvatarJumpPath(const glm::vec3& origin,
                                                           const glm::vec3& target) const {
    const glm::vec3 delta = target - origin;
    const float distance = glm::length(delta);
    // When both points coincide the direction is zero, so the path collapses to one spot instead
    // of dividing by zero.
    const glm::vec3 d = distance > 0.00001f ? delta / distance : glm::vec3(0.0f);
    const glm::vec3 middle = (origin + target) * 0.5f;
    // The normal is flipped for leftward jumps so that the arc rises either way. From (0,0) to
    // (4,0) the direction is (1,0) and the normal (0,1); to (-4,0) the direction is (-1,0) and the
    // normal is (0,1) again. The middle point is raised by `height` in both cases.
    const glm::vec3 normal = target.x >= origin.x ? glm::vec3(-d.y, d.x, 0.0f) : glm::vec3(d.y, -d.x, 0.0f);
    return {origin, middle + height * normal, target};
}

// Angles are in degrees, counter-clockwise from the right: 270 lies straight below the centre.
glm::vec3 UITempleGoldView::GetRandomPointOnArc(float minAngle, float maxAngle, float radius,
                                                const glm::vec3& centre) {
    const float theta = glm::radians(engine::Random::Range(minAngle, maxAngle));
    return centre + radius * glm::vec3(std::cos(theta), std::sin(theta), 0.0f);
}

void UITempleGoldView::Lock() {
    // Counts this window's share of the touch lock, so that StopAnimations can give back exactly
    // what was taken here.
    ++mAnimLocks;
    UIManager::Instance().LockTouch();
}

void UITempleGoldView::Unlock() {
    // With nothing held this does nothing, so a surplus call cannot release a lock that belongs to
    // another window.
    if (mAnimLocks == 0) return;
    --mAnimLocks;
    UIManager::Instance().UnlockTouch();
}

// Plays the step from fromStreak to the next stage, then calls itself for the one after. With a
// last streak of 1 and a current one of 3 it plays 1 to 2 and 2 to 3, and the third call takes the
// ending below.
void UITempleGoldView::PlayStepAnimation(int32_t fromStreak) {
    TempleGoldProxy* proxy = Proxy();
    if (proxy == nullptr) return;
    const int32_t f = fromStreak;
    if (proxy->CurWinStreak() <= f || f + 1 >= STAGE_COUNT) {
        // Reached when no step is left to play, so a window closed midway has not come through
        // here.
        proxy->ResetLastWinStreak();
        proxy->Save();
        // A finished run whose reward is still unclaimed goes on to the win window; otherwise the
        // player may tap to leave.
        if (!proxy->IsCompleted() || proxy->IsRewardClaimed())
            ShowTapToContinue(true);
        else
            UIManager::Instance().OpenUIWindow<UITempleGoldWinView>();
        return;
    }
    Lock();
    const int32_t n = f + 1;
    const int32_t keep = mShowAvatarCount[static_cast<size_t>(n)];
    const int32_t lost = proxy->GetLostCountAtStep(n);
    // Dead references go first, since the counts and the indexing below take each entry as live.
    std::erase_if(mAvatarObjList, [](const engine::WeakRef<UITempleAvatar>& a) { return !a; });
    const auto shown = static_cast<int32_t>(mAvatarObjList.size());
    const int32_t dropOuts = GetLostAvatarCount(shown, keep, lost);
    // Tops the list up so that enough avatars can both stay and leave. With 6 shown, 5 kept and 3
    // lost, 3 drop out, so 8 are needed and 2 are added. Each starts on top of a randomly picked
    // avatar, which hides its arrival. An empty pool ends the loop early.
    while (!mAvatarObjList.empty() && static_cast<int32_t>(mAvatarObjList.size()) < keep + dropOuts) {
        const int32_t pick = CommonUtils::GetRandom(0, static_cast<int32_t>(mAvatarObjList.size()));
        const glm::vec3 at =
            mAvatarObjList[static_cast<size_t>(pick)]->GetGameObject().GetTransform().Position();
        UITempleAvatar* added = NewOther(at);
        if (added == nullptr) break;
        mAvatarObjList.emplace_back(added);
    }
    std::vector<engine::WeakRef<UITempleAvatar>> all = std::move(mAvatarObjList);
    // A moved-from vector has unspecified contents, so it is emptied before being refilled.
    mAvatarObjList.clear();
    std::vector<engine::WeakRef<UITempleAvatar>> leaving;
    for (size_t i = 0; i < all.size(); ++i) {
        // The first `keep` stay, the player among them, and the next dropOuts leave. A remainder
        // exists when nobody was lost but more are shown than the next stage keeps; those go back
        // to the pool without a flight.
        if (static_cast<int32_t>(i) < keep) {
            mAvatarObjList.push_back(all[i]);
        } else if (static_cast<int32_t>(i) < keep + dropOuts) {
            leaving.push_back(all[i]);
            // Also listed in the member, so that a close in mid-flight can still return them.
            mFlying.push_back(all[i]);
        } else if (UITempleAvatar* extra = all[i].Get()) {
            extra->Return();
        }
    }

    const TempleGoldJump& param = JumpParam();
    const std::vector<UITempleGoldPlatform*> places = GetPlatformSlot(n);
    const engine::LivenessToken owner = mAnimScope.Token();
    const engine::WeakRef<UITempleGoldView> self(this);
    Join join([self, n] {
        if (UITempleGoldView* view = self.Get()) {
            // The next step takes its own lock before this one is released, so the touch stays
            // locked between steps.
            view->PlayStepAnimation(n);
            view->Unlock();
        }
    });
    // Captures by reference, so it may be called during this function but not kept. The callbacks
    // it gives to the tweens copy what they need.
    const auto jump = [&](const engine::WeakRef<UITempleAvatar>& who, size_t place, float delay,
                          std::function<void()> onStart) {
        UITempleAvatar* avatar = who.Get();
        // An avatar without a place on the next stage stays where it is, and no part is taken from
        // the join for it.
        if (!avatar || place >= places.size()) return;
        // Read when the jump is queued, not when its delay ends, so nothing else may move the
        // avatar in between.
        const glm::vec3 origin = avatar->GetGameObject().GetTransform().Position();
        const glm::vec3 target = places[place]->GetGameObject().GetTransform().Position();
        auto path = std::make_shared<engine::CatmullRomPath>(GetAvatarJumpPath(origin, target), 10);
        const engine::AnimationCurve curve = param.jumpParam.AnimationCurve;
        const float duration = param.jumpParam.Duration;
        engine::Tweens::Value(owner, 0.0f, 1.0f, duration,
                              [who, path, curve](float t) {
                                  if (UITempleAvatar* a = who.Get())
                                      a->GetGameObject().GetTransform().SetPosition(
                                          path->At(Curve(curve, t)));
                              })
            .SetDelay(delay)
            .OnStart([who, duration, onStart = std::move(onStart)] {
                // Started with the tween, not when queued, so the shadow stays on during the delay
                // and returns as the avatar lands.
                if (UITempleAvatar* a = who.Get()) a->Jump(duration, true);
                if (onStart) onStart();
            })
            .OnComplete(join.Part());
    };

    const engine::WeakRef<engine::FontText> progress = txtLevelProgress;
    // The player jumps first, without delay, and brings the level counter along. An empty list
    // passes an empty reference, which `jump` ignores.
    jump(mAvatarObjList.empty() ? engine::WeakRef<UITempleAvatar>() : mAvatarObjList[0], 0, 0.0f,
         [owner, progress, f, n] {
             engine::Tweens::Value(owner, static_cast<float>(f), static_cast<float>(n), LEVEL_COUNT_DURATION,
                                   [progress](float v) {
                                       // Rounded down, so from 2 to 3 the text stays on 2 until
                                       // the count is complete.
                                       SetText(progress, Count(static_cast<int32_t>(std::floor(v)),
                                                               TempleGoldProxy::MAX_WIN_STREAK));
                                   });
         });
    for (size_t i = 1; i < mAvatarObjList.size(); ++i) {
        // Each of the others draws its own wait, which staggers the jumps instead of moving the
        // field as a block.
        const auto wait =
            static_cast<float>(CommonUtils::GetRandom(static_cast<double>(param.minDelayIntervalOtherJump),
                                                      static_cast<double>(param.maxDelayIntervalOtherJump)));
        jump(mAvatarObjList[i], i, wait + param.delayOtherJump, {});
    }

    // The counter and the passed stage follow the first drop-out's flight.
    auto counted = std::make_shared<bool>(false);
    const int32_t fromCount = proxy->GetRemainingPlayerCount(f);
    const int32_t toCount = proxy->GetRemainingPlayerCount(n);
    const int32_t total = proxy->TotalPlayerCount();
    const engine::WeakRef<engine::FontText> remaining = txtRemainingPlayer;
    // Stage 0 has no passed colour here either, in line with SetUpStage.
    const engine::WeakRef<engine::Image> passed =
        f > 0 ? stageList[static_cast<size_t>(f)] : engine::WeakRef<engine::Image>();
    const engine::Color gray = grayColor;
    for (const engine::WeakRef<UITempleAvatar>& who : leaving) {
        UITempleAvatar* avatar = who.Get();
        if (avatar == nullptr) continue;
        const glm::vec3 origin = avatar->GetGameObject().GetTransform().Position();
        const glm::vec3 offset = LOST_FLIGHT_RADIUS * InsideUnitCircle();
        const AnimationParamXY flight = param.lostDismissParam;
        engine::Tweens::Value(owner, 0.0f, 1.0f, flight.Duration,
                              [who, origin, offset, flight](float t) {
                                  UITempleAvatar* a = who.Get();
                                  if (!a) return;
                                  // Worked out from the fixed origin each time, so errors do not
                                  // add up. x and y have their own curves, which can bend the
                                  // flight.
                                  a->GetGameObject().GetTransform().SetPosition(
                                      origin + glm::vec3(offset.x * Curve(flight.AnimationCurveX, t),
                                                         offset.y * Curve(flight.AnimationCurveY, t), 0.0f));
                                  a->SetAlpha(1.0f - t);
                              })
            .SetDelay(param.delayLostDismiss)
            .OnStart([owner, counted, fromCount, toCount, total, remaining, passed, gray, flight] {
                // The flag is shared by all the leaving avatars: the first flight to start runs
                // the counter and the colour change, the others skip them.
                if (*counted) return;
                *counted = true;
                engine::Tweens::Value(
                    owner, static_cast<float>(fromCount), static_cast<float>(toCount), flight.Duration,
                    [remaining, total](float v) {
                        SetText(remaining, Count(static_cast<int32_t>(std::floor(v)), total));
                    })
                    .SetDelay(LOST_COUNT_DELAY);
                if (engine::Image* stage = passed.Get())
                    engine::Tweens::ToColor(*stage, gray, flight.Duration);
            })
            .OnComplete([self, who, part = join.Part()] {
                // Landing comes before the part is reported. The last part starts the next step,
                // which may take avatars from the pool, and this one should be back by then.
                if (UITempleGoldView* view = self.Get()) view->Land(who.Get());
                part();
            });
    }
    // Nothing to move (a layout without places): the step is over at once.
    if (join.Pending() == 0) {
        // Same order as in the join: the next step locks before this one lets go.
        PlayStepAnimation(n);
        Unlock();
    }
}

void UITempleGoldView::PlayFailedAnimation() {
    std::erase_if(mAvatarObjList, [](const engine::WeakRef<UITempleAvatar>& a) { return !a; });
    // With no avatar to throw off, the fail window opens at once and no lock is taken.
    if (mAvatarObjList.empty()) {
        UIManager::Instance().OpenUIWindow<UITempleGoldFailView>();
        return;
    }
    Lock();
    const engine::WeakRef<UITempleAvatar> player = mAvatarObjList.front();
    // Moved from one list to the other, not copied, so that ReturnAvatars gives it back once.
    mAvatarObjList.erase(mAvatarObjList.begin());
    mFlying.push_back(player);
    const glm::vec3 origin = player->GetGameObject().GetTransform().Position();
    // From 180 to 360 degrees is the lower half of the circle, so the player's avatar is thrown
    // downwards or sideways.
    const glm::vec3 target = GetRandomPointOnArc(180.0f, 360.0f, SELF_FLIGHT_RADIUS, origin);
    const AnimationParamXY flight = JumpParam().selfDismissParam;
    const engine::WeakRef<UITempleGoldView> self(this);
    engine::Tweens::Value(mAnimScope.Token(), 0.0f, 1.0f, flight.Duration,
                          [player, origin, target, flight](float t) {
                              UITempleAvatar* a = player.Get();
                              if (!a) return;
                              const glm::vec3 d = target - origin;
                              a->GetGameObject().GetTransform().SetPosition(
                                  origin + glm::vec3(d.x * Curve(flight.AnimationCurveX, t),
                                                     d.y * Curve(flight.AnimationCurveY, t), 0.0f));
                              a->SetAlpha(1.0f - t);
                          })
        .SetDelay(SELF_DISMISS_DELAY)
        .OnComplete([player, self] {
            if (UITempleGoldView* view = self.Get()) {
                view->Land(player.Get());
                // Released before the fail window opens, so this window's lock does not block its
                // buttons.
                view->Unlock();
            }
            UIManager::Instance().OpenUIWindow<UITempleGoldFailView>();
        });
}

void UITempleGoldView::Land(UITempleAvatar* avatar) {
    if (avatar == nullptr) return;
    // Taken off the list before it goes back, so a later ReturnAvatars does not return it a second
    // time.
    std::erase_if(mFlying, [avatar](const engine::WeakRef<UITempleAvatar>& a) { return a.Get() == avatar; });
    avatar->Return();
}

void UITempleGoldView::ReturnAvatars() {
    // Both lists are needed: avatars in flight have already left mAvatarObjList.
    for (auto* list : {&mAvatarObjList, &mFlying}) {
        for (const engine::WeakRef<UITempleAvatar>& avatar : *list)
            if (UITempleAvatar* a = avatar.Get()) a->Return();
        list->clear();
    }
}

void UITempleGoldView::OnClose() {
    // A close mid-step (only from code: the touch lock keeps the player's hands off) ends the
    // step's tweens and gives their locks back.
    StopAnimations();
    ReturnAvatars();
    HideBubbles();
}

void UITempleGoldView::StopAnimations() {
    // Cancelled tweens do not reach the unlock in their completion callbacks, so the loop below
    // gives back the locks they still held.
    mAnimScope.Cancel();
    while (mAnimLocks > 0)
        Unlock();
}

void UITempleGoldView::OnBackPressed() {
    // Back does not arrive as a touch, so the lock has to be checked here to keep it from closing
    // the window in the middle of a step.
    if (UIManager::Instance().IsTouchLocked()) return;
    UIWindowBase::OnBackPressed();
}

void UITempleGoldView::OnCloseButton() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void UITempleGoldView::OnHelperButton() {
    UIManager::Instance().OpenUIWindow<UITempleGoldHelpView>();
}

void UITempleGoldView::OnTapContinue() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void UITempleGoldViewMediator::OnRegister() {
    UITempleGoldView* view = ViewAs<UITempleGoldView>();
    if (view == nullptr) return;
    BindPress(*view, view->btnClose.Get(), &UITempleGoldView::OnCloseButton);
    BindPress(*view, view->btnHelper.Get(), &UITempleGoldView::OnHelperButton);
    // The tip's button calls ShowRewardTip directly, which is how a press leads from one tip to
    // the next.
    BindPress(*view, view->btnContinue.Get(), &UITempleGoldView::ShowRewardTip);
    BindPress(*view, view->btnTapContinue.Get(), &UITempleGoldView::OnTapContinue);
}

} // namespace merrowin
