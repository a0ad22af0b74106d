/*
 * Runs the decoration scene: which pictures of a scene are visible, the star tips over those
 * waiting to be restored, the paid restoration and the replay. The scene host takes a scene from
 * the pool, places it and has it initialised from the proxy's saved progress. A tap on a tip goes
 * through its building to the scene view, which charges the stars, flies them to the tip, records
 * the building as restored and then starts its build animation. Touch locks, delays and tweens are
 * held by the object that started them, so the StopAll methods must run before a scene goes back
 * to the pool.
 */
#include "ui/home/DecorateView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/PoolManager.h"
#include "framework/Res.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "tables/TableManager.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateGetMoreStars.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/DecorateUIView.h"
#include "ui/home/page/HomeWindows.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <sstream>

namespace merrowin {
namespace {

constexpr int32_t GUIDE_FIRST_BUILDING = 3;
constexpr float HIT_SECONDS = 0.5f; // the hit burst's play length

// Can return null, so callers test the result before they use it.
DecorateProxy* Proxy() {
    return DecorateProxy::Instance();
}

void Send(const char* name, std::any body = {}) {
    GameFacade::Instance().SendNotification(name, std::move(body));
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

// Falls back to the struct's default values while the shared animation settings are absent, so a
// flight can still be set up.
DecorateStarFlyParam FlyParam() {
    const GameAnimationParam* settings = GameAnimationParam::Instance();
    return settings ? settings->decorateStarFlyParam : DecorateStarFlyParam{};
}

// Puts a pooled object under `parent` at scale 1 without rotation, active.
void Place(engine::GameObject& object, engine::GameObject& parent) {
    // The parent is set first because the scale, rotation and position after it are local to that
    // parent. Callers that need a world position must set it after this call, or the zero local
    // position here overwrites it.
    engine::Transform& transform = object.GetTransform();
    transform.SetParent(&parent.GetTransform(), false);
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::identity<glm::quat>());
    transform.SetLocalPosition(glm::vec3(0.0f));
    object.SetActive(true);
}

// Anchors in opposite corners with a zero size delta make the object exactly as large as its
// parent, and make it follow later changes of the parent's size.
void Stretch(engine::GameObject& object) {
    if (engine::RectTransform* rect = RectOf(&object)) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

// Only the y offset changes; the x position the root already has is written back. Without a root
// object the view is left as it is.
void SetRootScaleAndY(DecorateView& view, float scale, float offsetY) {
    engine::GameObject* root = view.root.Get();
    if (!root) return;
    root->GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (engine::RectTransform* rect = RectOf(root))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, offsetY});
}

// The fade starts from the group's present alpha, not from a fixed one, so a fade that begins
// halfway through another does not jump. The weak reference lets the tween outlive the group.
void FadeGroup(engine::CanvasGroup& group, float alpha, float duration, const engine::LivenessToken& owner) {
    const engine::WeakRef<engine::CanvasGroup> ref(&group);
    engine::Tweens::Value(owner, group.Alpha(), alpha, duration, [ref](float a) {
        if (engine::CanvasGroup* g = ref.Get()) g->SetAlpha(a);
    });
}

} // namespace

// ---- star tip ----

void DecorateStarNeedPop::OnBind() {
    txtStarNum = &Child<engine::FontText>("txtStarNum");
    icon = &Child<engine::Image>("icon");
    starImage = &Child<engine::Image>("starImage");
    button = &Child<engine::Button>("");
    // The click handler holds the tip weakly and the subscription is tied to the game object, so a
    // click cannot reach a tip that is gone.
    const engine::WeakRef<DecorateStarNeedPop> self(this);
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button.Get())
        .Subscribe([self](const engine::Unit&) {
            if (DecorateStarNeedPop* tip = self.Get()) tip->Click();
        })
        .AddTo(GetGameObject());
}

// Does nothing until SetStarNum has set the building and the handler, or once the building no
// longer exists.
void DecorateStarNeedPop::Click() {
    DecorateBuilding* building = mBuilding.Get();
    if (building && mOnClick) mOnClick(*building);
}

// Runs again each time a tip is shown, also for one that is already up, so it replaces the
// building and handler from before. If the table has no row for the id, the old number and icon
// stay, but sorting and click target are still updated.
void DecorateStarNeedPop::SetStarNum(int32_t buildingId, const std::string& layer, int order,
                                     std::function<void(DecorateBuilding&)> click,
                                     DecorateBuilding& building) {
    const Tab_DecorateBuildItem* row = DecorateProxy::BuildItem(buildingId);
    if (row && txtStarNum) txtStarNum->SetText(std::to_string(row->StarNum));
    if (row && icon)
        icon->SetSprite(
            AssetLoader::LoadSprite("ui_decorate_" + row->Icon, MerrowinConst::Res::ATLAS_DECORATE));
    SetSortingOrder(layer, order);
    mBuilding = &building;
    mOnClick = std::move(click);
}

void DecorateStarNeedPop::SetSortingOrder(const std::string& layer, int order) {
    VantorelAPIExtension::SortOnOwnCanvas(GetGameObject(), layer, order);
}

// ---- building ----

void DecorateBuilding::OnBind() {
    skeleton = &Child("skeleton");
    attachPoint = &Child("attach");
    const std::string& name = GetGameObject().Name();
    // The id is the number after the first underscore of the object's name: "building_1003" gives
    // 1003. Without an underscore, npos + 1 wraps to 0 and the whole name is parsed; a name that
    // does not start with a number then gives 0.
    buildingId = std::atoi(name.substr(name.find('_') + 1).c_str());
    engine::Transform& transform = GetGameObject().GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i)->GetGameObject();
        // rfind with start position 0 is a prefix test, so "sparkle" and "sparkle2" both count as
        // effect points, but "bigsparkle" does not.
        if (child.Name().rfind("sparkle", 0) == 0) starEffects.push_back({&child});
    }
}

void DecorateBuilding::ShowSkeleton(bool shown, float progress) {
    engine::GameObject* picture = skeleton.Get();
    if (!picture) return;
    picture->SetActive(shown);
    const float scale = 0.25f + 0.75f * progress;
    picture->GetTransform().SetLocalScale({scale, scale, 1.0f});
    if (engine::Image* image = picture->GetComponent<engine::Image>())
        image->SetColor(engine::Color{}.WithAlpha(std::clamp(progress * 2.0f, 0.0f, 1.0f)));
}

bool DecorateBuilding::IsShown() const {
    const engine::GameObject* picture = skeleton.Get();
    return picture && picture->ActiveSelf();
}

// A picture that is not restored is hidden at progress 1, so its scale and alpha are already those
// of the finished picture. A tip appears only if the building is waiting and the caller wants
// tips.
void DecorateBuilding::Init(bool completed, bool waitingBuilding, bool showTips) {
    if (completed) {
        ShowSkeleton(true, 1.0f);
        HideBuildingTips();
    } else {
        ShowSkeleton(false, 1.0f);
        if (waitingBuilding && showTips) ShowBuildingTips();
    }
}

// A tip that is already up is reused and only refreshed, so repeated calls do not stack tips.
// OnClick is copied into the tip here, so it must be set on the building beforehand; a handler set
// later reaches the tip only at the next call.
void DecorateBuilding::ShowBuildingTips() {
    DecorateStarNeedPop* tip = mDecorateTip.Get();
    if (!tip) {
        engine::GameObject* object = PoolManager::Instance()->Take(DecorateStarNeedPop::PREFAB_PATH,
                                                                   DecorateStarNeedPop::POOL_CAPACITY);
        engine::GameObject* anchor = attachPoint.Get();
        if (!object || !anchor) return;
        Place(*object, *anchor);
        tip = &engine::UIView::AttachTo<DecorateStarNeedPop>(*object, DecorateStarNeedPop::PREFAB_PATH);
        mDecorateTip = tip;
    }
    // The tip is sorted two steps above the canvas the building is drawn on; sparkles and hit
    // bursts use three, so they appear over the tip.
    const auto [layer, order] = GetSortingOrder();
    tip->SetStarNum(buildingId, layer, order + 2, OnClick, *this);
}

void DecorateBuilding::HideBuildingTips() {
    if (DecorateStarNeedPop* tip = mDecorateTip.Get())
        PoolManager::Instance()->Return(DecorateStarNeedPop::PREFAB_PATH, tip->GetGameObject());
    // The reference is dropped along with the return to the pool, because the pool may hand the
    // same object to another building.
    mDecorateTip = nullptr;
}

// Walks up from the building itself, at most ten levels, to the nearest canvas that sets its own
// sorting or is a root canvas. Nested canvases that merely inherit their sorting are passed over,
// as their own values have no effect. If none is found, the default layer with order 0 is used.
std::pair<std::string, int> DecorateBuilding::GetSortingOrder() const {
    const engine::Transform* at = &GetGameObject().GetTransform();
    for (int i = 0; i < 10 && at; ++i, at = at->Parent())
        if (const auto* canvas = at->GetGameObject().GetComponent<engine::Canvas>();
            canvas && (canvas->overrideSorting || canvas->IsRootCanvas()))
            return {canvas->sortingLayerName, canvas->sortingOrder};
    return {engine::Canvas::DEFAULT_SORTING_LAYER, 0};
}

void DecorateBuilding::UpdateTipRenderSorting(const std::string& layer, int order) {
    if (DecorateStarNeedPop* tip = mDecorateTip.Get()) tip->SetSortingOrder(layer, order);
}

glm::vec3 DecorateBuilding::GetAttachPoint() const {
    const engine::GameObject* anchor = attachPoint.Get();
    return anchor ? anchor->GetTransform().Position() : GetGameObject().GetTransform().Position();
}

// The star flight aims at the star picture within the tip. Without a tip the attach point serves,
// and without that the building's own position, so there is always a usable target.
glm::vec3 DecorateBuilding::GetTipStarPosition() const {
    const DecorateStarNeedPop* tip = mDecorateTip.Get();
    if (tip && tip->starImage) return tip->starImage->GetGameObject().GetTransform().Position();
    return GetAttachPoint();
}

// The shared animation of a paid restoration and of a replay. Progress 0 is applied at once, so
// the picture does not show at its old size before the first tween step. At the end progress 1 is
// set explicitly, and mBuilding is cleared before the caller's callback runs, so that callback
// sees the building as finished.
engine::Tween DecorateBuilding::BuildTween(std::function<void()> completed) {
    const engine::WeakRef<DecorateBuilding> self(this);
    ShowSkeleton(true, 0.0f);
    mBuilding = true;
    return engine::Tweens::Value(mAnimation.Token(), 0.0f, 1.0f, BUILD_SECONDS,
                                 [self](float p) {
                                     if (DecorateBuilding* b = self.Get()) b->ShowSkeleton(true, p);
                                 })
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, completed = std::move(completed)] {
            DecorateBuilding* b = self.Get();
            if (!b) return;
            b->mBuilding = false;
            b->ShowSkeleton(true, 1.0f);
            if (completed) completed();
        });
}

// Holds one touch lock for the length of the build and notes it in mHoldsLock, so that either the
// end of the tween or StopAll releases it, but not both. The lock is given back before the
// completion notification goes out, so its receivers can take locks of their own.
void DecorateBuilding::StartBuilding(const glm::vec3& starPosition) {
    UIManager::Instance().LockTouch();
    mHoldsLock = true;
    const engine::WeakRef<DecorateBuilding> self(this);
    BuildTween([self, starPosition] {
        DecorateBuilding* b = self.Get();
        if (!b) return;
        if (b->OnBuildCompleted) b->OnBuildCompleted(b->buildingId);
        if (b->mHoldsLock) {
            b->mHoldsLock = false;
            UIManager::Instance().UnlockTouch();
        }
        Send(NotiName::DECORATE_COMPLETED_ONE_BUILDING, starPosition);
        b->PlayStarEffect();
    });
}

// The replay's version of the build: the same tween, but without touch lock, notification or
// sparkles. The schedule and the scene view take care of locking and of reporting the end.
void DecorateBuilding::PlayBuilding(std::function<void()> completedCallback) {
    BuildTween(std::move(completedCallback));
}

void DecorateBuilding::PlayStarEffect() {
    const auto [layer, order] = GetSortingOrder();
    for (const DecorateBuildingStarEffect& point : starEffects) {
        engine::GameObject* at = point.point.Get();
        engine::GameObject* sparkle = at ? PoolManager::Instance()->Take(SPARKLE_PATH, 2) : nullptr;
        if (!sparkle) continue;
        // The sparkle becomes a child of the building, not of the effect point. Place resets its
        // position and scale, so the point's world position and the size are set afterwards.
        Place(*sparkle, GetGameObject());
        sparkle->GetTransform().SetPosition(at->GetTransform().Position());
        // The point's scale is a percentage: 100 keeps the effect at its own size and 50 halves
        // it.
        sparkle->GetTransform().SetLocalScale(glm::vec3(point.scale / 100.0f));
        VantorelAPIExtension::SortOnOwnCanvas(*sparkle, layer, order + 3);
        mAnimation.Add(
            CommonUtils::DelayExec(point.duration, [weak = engine::WeakRef<engine::GameObject>(sparkle)] {
                // The object may have been destroyed during the wait, hence the weak reference. It
                // is switched off before it goes back, so the pool does not hold a visible effect.
                if (engine::GameObject* played = weak.Get()) {
                    played->SetActive(false);
                    PoolManager::Instance()->Return(SPARKLE_PATH, *played);
                }
            }));
    }
}

// Ends a build early. The picture jumps to its finished state instead of staying half grown, and
// the lock that the tween's end would have released is released here. TryInstance is used because
// the window manager may already be gone at shutdown. A second call changes nothing.
void DecorateBuilding::StopAll() {
    mAnimation.Cancel();
    if (mBuilding) ShowSkeleton(true, 1.0f);
    mBuilding = false;
    if (mHoldsLock) {
        mHoldsLock = false;
        if (UIManager* manager = UIManager::TryInstance()) manager->UnlockTouch();
    }
}

// ---- replay schedule ----

void DecorateTimelineBehaviour::Play(std::function<void()> completedCallback, engine::LifetimeScope& owner) {
    // The counter is shared by the callbacks of all nodes. Start times count from this call and
    // not from the end of the previous node, so builds may overlap: nodes at 0 and 0.4 seconds
    // give a count of 2, and the callback runs when the second of them to finish brings it to 0.
    auto count = std::make_shared<int>(0);
    for (const DecorateTimeline& group : timeline)
        *count += static_cast<int>(group.nodes.size());
    // With no nodes nothing would ever count down, so the callback runs at once, inside this call.
    // Callers must have their own state ready before they call Play.
    if (*count == 0) {
        if (completedCallback) completedCallback();
        return;
    }
    // The callback is moved into shared storage because the countdown lambda is copied into each
    // wait, and those copies must work on one callback and one counter.
    auto done = std::make_shared<std::function<void()>>(std::move(completedCallback));
    const auto one = [count, done] {
        if (--*count == 0 && *done) (*done)();
    };
    for (const DecorateTimeline& group : timeline)
        for (const DecorateTimelineNode& node : group.nodes) {
            DecorateBuilding* building = nullptr;
            for (const auto& ref : buildings)
                if (ref && ref->buildingId == node.buildingId) {
                    building = ref.Get();
                    break;
                }
            // A node without its building still counts down, so the replay ends.
            if (!building) {
                engine::Log::Error("decoration schedule: no building " + std::to_string(node.buildingId));
                owner.Add(CommonUtils::DelayExec(node.startAt, one));
                continue;
            }
            owner.Add(CommonUtils::DelayExec(node.startAt,
                                             [ref = engine::WeakRef<DecorateBuilding>(building), one] {
                                                 if (DecorateBuilding* b = ref.Get()) b->PlayBuilding(one);
                                             }));
        }
}

void DecorateTimelineBehaviour::Fetch() {
    buildingInfos.clear();
    for (const auto& ref : buildings)
        if (ref) {
            std::ostringstream line;
            line << ref->buildingId << " --> " << DecorateBuilding::BUILD_SECONDS;
            buildingInfos.push_back(line.str());
        }
}

// ---- scene view ----

std::string DecorateView::TemplatePath(int32_t id) {
    std::string path = TEMPLATE_PATH;
    path.replace(path.find("{0}"), 3, std::to_string(id));
    return path;
}

void DecorateView::OnBind() {
    root = &Child("root");
    engine::Transform& buildings = Child("root/buildings").GetTransform();
    for (std::size_t i = 0; i < buildings.ChildCount(); ++i) {
        engine::GameObject& object = buildings.GetChild(i)->GetGameObject();
        mBuildings.emplace_back(&engine::UIView::AttachTo<DecorateBuilding>(object, PrefabPath()));
    }
    // The schedule gets its own copy of the list, so buildings added to mBuildings later would be
    // unknown to it.
    schedule.buildings = mBuildings;
    // The timeline is optional. Its children are groups, and each child of a group is one node:
    // the object's name is the building id and its text the start time in seconds. A node "1003"
    // with the text "0.5" starts building 1003 half a second into the replay; a node without text
    // starts at 0.
    if (engine::Transform* timeline = GetGameObject().GetTransform().Find("timeline"))
        for (std::size_t g = 0; g < timeline->ChildCount(); ++g) {
            engine::Transform& group = *timeline->GetChild(g);
            DecorateTimeline line;
            for (std::size_t n = 0; n < group.ChildCount(); ++n) {
                engine::GameObject& node = group.GetChild(n)->GetGameObject();
                const engine::FontText* text = node.GetComponent<engine::FontText>();
                line.nodes.push_back(
                    DecorateTimelineNode{std::atoi(node.Name().c_str()),
                                         text ? std::strtof(text->GetText().c_str(), nullptr) : 0.0f});
            }
            schedule.timeline.push_back(std::move(line));
        }
    // The handlers are stored in the buildings, which the view refers to in turn. A weak reference
    // keeps a handler from using a view that is gone.
    const engine::WeakRef<DecorateView> self(this);
    for (const auto& ref : mBuildings) {
        ref->OnClick = [self](DecorateBuilding& building) {
            if (DecorateView* view = self.Get()) view->OnClickBuilding(building);
        };
        ref->OnBuildCompleted = [](int32_t) {};
    }
}

// Returns null when the pool has no object to give. The scene id is written only after the view is
// attached, so binding code cannot rely on it.
DecorateView* DecorateView::Take(int32_t id) {
    const std::string path = TemplatePath(id);
    engine::GameObject* object = PoolManager::Instance()->Take(path, 1);
    if (!object) return nullptr;
    DecorateView& view = engine::UIView::AttachTo<DecorateView>(*object, path);
    view.sceneId = id;
    return &view;
}

// The order matters: flights, builds and locks end first, then the tips go back to their own pool,
// and only then does the scene. A tip left in place would travel into the pool as a child of the
// scene.
void DecorateView::Recycle() {
    StopAll();
    HideBuildingTips();
    PoolManager::Instance()->Return(PrefabPath(), GetGameObject());
}

// Reads the waiting list anew from the proxy and sets each building by it. Without a proxy it
// returns early: input is on, but the buildings and the old list stay as they were.
void DecorateView::Init(bool showTips) {
    inputEnabled = true;
    const DecorateProxy* proxy = Proxy();
    if (!proxy) return;
    mWaitingBuilding = proxy->GetCurrentWaitingBuildingListBySceneId(sceneId);
    for (const auto& ref : mBuildings)
        if (ref)
            ref->Init(IsRestored(ref->buildingId),
                      std::ranges::find(mWaitingBuilding, ref->buildingId) != mWaitingBuilding.end(),
                      showTips);
}

bool DecorateView::IsRestored(int32_t buildingId) {
    // A building of the template that the table does not list is never restored, rather than breaking
    // the window.
    const DecorateProxy* proxy = Proxy();
    return proxy && DecorateProxy::BuildItem(buildingId) && proxy->IsBuildingCompletedById(buildingId);
}

// Shows the saved progress as a plain picture, without tips. The waiting list is neither read nor
// changed.
void DecorateView::InitLikeOneImageRealTime() {
    for (const auto& ref : mBuildings)
        if (ref) ref->Init(IsRestored(ref->buildingId), false, false);
}

// Shows the scene as if everything in it were restored, whatever the saved progress says.
void DecorateView::InitLikeOneImage() {
    for (const auto& ref : mBuildings)
        if (ref) ref->Init(true, false, false);
}

std::vector<engine::Image*> DecorateView::SkeletonImages() const {
    std::vector<engine::Image*> images;
    for (const auto& ref : mBuildings)
        if (ref && ref->skeleton)
            if (engine::Image* image = ref->skeleton->GetComponent<engine::Image>()) images.push_back(image);
    return images;
}

void DecorateView::FadeOut(float duration, const engine::AnimationCurve& curve) {
    for (engine::Image* image : SkeletonImages())
        Eased(engine::Tweens::Fade(*image, 0.0f, duration), curve, engine::Ease::Linear);
}

DecorateBuilding* DecorateView::FindBuilding(int32_t buildingId) const {
    for (const auto& ref : mBuildings)
        if (ref && ref->buildingId == buildingId) return ref.Get();
    return nullptr;
}

// Each waiting id must have a building in the template; otherwise this throws, and tips shown
// before the missing one stay up.
void DecorateView::ShowBuildingTips() {
    for (const int32_t id : mWaitingBuilding) {
        DecorateBuilding* building = FindBuilding(id);
        if (!building) throw std::runtime_error("cannot find building " + std::to_string(id));
        building->ShowBuildingTips();
    }
}

void DecorateView::HideWaitingBuildingTips() {
    for (const int32_t id : mWaitingBuilding) {
        DecorateBuilding* building = FindBuilding(id);
        if (!building) throw std::runtime_error("cannot find building " + std::to_string(id));
        building->HideBuildingTips();
    }
}

void DecorateView::HideBuildingTips() {
    for (const auto& ref : mBuildings)
        if (ref) ref->HideBuildingTips();
}

// When the last waiting building has been paid for, the list is empty and there is nothing to
// show. Init then fetches the next waiting buildings from the proxy and shows their tips.
void DecorateView::ShowWaitingTips() {
    ShowBuildingTips();
    if (mWaitingBuilding.empty()) Init(true);
}

// With -1 the first waiting building is returned, with another value only that building, and only
// if it is waiting. Null means that nothing matches or that the template lacks the building.
DecorateBuilding* DecorateView::GetWaitingBuilding(int32_t buildingIdIfWaiting) const {
    for (const int32_t id : mWaitingBuilding)
        if (buildingIdIfWaiting == -1 || id == buildingIdIfWaiting) return FindBuilding(id);
    return nullptr;
}

// The view counts its own locks, since the window manager's lock is shared with others. StopAll
// can then release exactly as many as this view took.
void DecorateView::Lock() {
    ++mLocks;
    UIManager::Instance().LockTouch();
}

void DecorateView::Unlock() {
    // A late call after StopAll finds the count at 0 and must not release a lock that belongs to
    // someone else.
    if (mLocks == 0) return;
    --mLocks;
    // At shutdown the window manager may be gone before the scene.
    if (UIManager* manager = UIManager::TryInstance()) manager->UnlockTouch();
}

void DecorateView::StopAll() {
    mFlights.Cancel();
    mReplaying = false;
    while (mLocks > 0)
        Unlock();
    for (const auto& ref : mBuildings)
        if (ref) ref->StopAll();
}

// A tap counts only while input is on, the decoration is open and the building is still waiting.
// The last test also stops a second tap from paying twice, because the id leaves the list with the
// first one.
void DecorateView::OnClickBuilding(DecorateBuilding& building) {
    DecorateProxy* proxy = Proxy();
    const auto waiting = std::ranges::find(mWaitingBuilding, building.buildingId);
    if (!inputEnabled || !proxy || proxy->IsClosed() || waiting == mWaitingBuilding.end()) return;
    const Tab_DecorateBuildItem* row = DecorateProxy::BuildItem(building.buildingId);
    // A building without a table row costs 0, which PlayStarFly answers by completing at once
    // without stars.
    const int32_t cost = row ? row->StarNum : 0;
    if (proxy->RemainingStarCount() < cost) {
        UIManager::Instance().OpenUIWindow<DecorateGetMoreStars>({}, true);
        return;
    }
    // Locked from here until the last star has landed and its delay is over, so no other building
    // can be tapped in between.
    Lock();
    GuideManager::Instance().HideGuideHandleOnUI();
    GuideManager::Instance().SetGuidingFlag();
    UIManager::Instance().HideMask();
    Send(NotiName::HIDE_ITEM_BUBBLES_DOWN);
    Send(NotiName::GUIDE_CLOSED_BY_ID, GUIDE_FIRST_BUILDING);

    proxy->ConsumeStar(cost);
    GameLogManager::Instance().SendDecorateBuild(cost, building.buildingId, building.buildingId / 1000);
    Send(NotiName::DECORATE_CONSUME_STAR);

    // The target is read while the tip still exists, because its star picture is what the stars
    // fly to.
    const glm::vec3 target = building.GetTipStarPosition();
    // The tapped building leaves the list first, so the next call hides only the other tips. Its
    // own tip stays as the stars' goal and is hidden after the last landing.
    mWaitingBuilding.erase(waiting);
    HideWaitingBuildingTips();
    const engine::WeakRef<DecorateView> self(this);
    const engine::WeakRef<DecorateBuilding> tapped(&building);
    const int32_t id = building.buildingId;
    PlayStarFly(building, cost, target, [self, tapped, id, target] {
        DecorateView* view = self.Get();
        if (!view) return;
        // The view's lock is released just before StartBuilding takes the building's own. Progress
        // is recorded before the animation, so breaking off the animation does not lose the
        // restoration.
        view->Unlock();
        if (DecorateProxy* p = Proxy()) p->BuildingCompleted(id);
        if (DecorateBuilding* b = tapped.Get()) b->StartBuilding(target);
    });
}

void DecorateView::PlayStarFly(DecorateBuilding& building, int32_t starCount, const glm::vec3& target,
                               std::function<void()> completed) {
    DecorateUIView* window = UIManager::Instance().GetUI<DecorateUIView>();
    // Without the window there is no star counter to start from. The callback then runs inside
    // this call, so the caller must have finished its own preparations by now.
    if (!GameFacade::Instance().RetrieveMediator(DecorateUIViewMediator::NAME) || !window || starCount <= 0) {
        completed();
        return;
    }
    const DecorateStarFlyParam param = FlyParam();
    const glm::vec3 start = window->GetStarWorldPos();
    // Flights use the token of mFlights, so cancelling that scope in StopAll also covers stars
    // already in the air.
    const engine::LivenessToken owner = mFlights.Token();
    const engine::WeakRef<DecorateView> self(this);
    const engine::WeakRef<DecorateBuilding> tipOwner(&building);
    const auto [layer, order] = building.GetSortingOrder();
    auto remaining = std::make_shared<int>(starCount);
    auto finish = std::make_shared<std::function<void()>>(std::move(completed));
    // Runs once per star: it plays the hit burst and the sound and counts down. With a cost of 3
    // the counter goes 3, 2, 1, 0, and only the third landing schedules the callback and the
    // hiding of the tip, each after its own delay.
    const auto landed = [self, tipOwner, remaining, finish, param, target, layer, order] {
        DecorateView* view = self.Get();
        if (!view) return;
        if (engine::GameObject* hit = PoolManager::Instance()->Take(HIT_PATH, STAR_CAPACITY)) {
            Place(*hit, view->GetGameObject());
            hit->GetTransform().SetPosition(target);
            VantorelAPIExtension::SortOnOwnCanvas(*hit, layer, order + 3);
            view->mFlights.Add(
                CommonUtils::DelayExec(HIT_SECONDS, [weak = engine::WeakRef<engine::GameObject>(hit)] {
                    if (engine::GameObject* played = weak.Get()) {
                        played->SetActive(false);
                        PoolManager::Instance()->Return(HIT_PATH, *played);
                    }
                }));
        }
        Send(NotiName::PLAY_SOUND, std::string(USE_STAR_SOUND));
        if (--*remaining > 0) return;
        view->mFlights.Add(CommonUtils::DelayExec(param.delay, [finish] {
            if (*finish) (*finish)();
        }));
        view->mFlights.Add(CommonUtils::DelayExec(param.hideTipDelay, [tipOwner] {
            if (DecorateBuilding* b = tipOwner.Get()) b->HideBuildingTips();
        }));
    };
    // Counting from 1 spaces the launches and delays the first one too: with an interval of 0.1
    // seconds, three stars leave at 0.1, 0.2 and 0.3.
    for (int32_t i = 1; i <= starCount; ++i)
        mFlights.Add(CommonUtils::DelayExec(
            param.starInterval * static_cast<float>(i), [self, owner, start, target, param, landed] {
                DecorateView* view = self.Get();
                engine::GameObject* star =
                    view ? PoolManager::Instance()->Take(STAR_PATH, STAR_CAPACITY) : nullptr;
                // A star the pool cannot supply counts as landed; otherwise the counter would
                // never reach 0 and the touch lock would stay.
                if (!star) {
                    landed();
                    return;
                }
                Place(*star, view->GetGameObject());
                engine::Transform& transform = star->GetTransform();
                transform.SetPosition(start);
                engine::Sequence flight = engine::Tweens::NewSequence(owner);
                // X and Y move in separate tweens so the path can bend. With InQuad on X and
                // OutQuad on Y, halfway through the time the star has covered a quarter of the way
                // across but three quarters of the way up or down. Rotation is given in turns: a
                // rotateCircle of 2 means 720 degrees.
                flight
                    .Append(Eased(engine::Tweens::MoveX(transform, target.x, param.flyParam.Duration),
                                  param.flyParam.AnimationCurveX, engine::Ease::InQuad))
                    .Join(Eased(engine::Tweens::MoveY(transform, target.y, param.flyParam.Duration),
                                param.flyParam.AnimationCurveY, engine::Ease::OutQuad))
                    .Join(Eased(engine::Tweens::LocalRotate(transform,
                                                            {0.0f, 0.0f, param.rotateCircle * 360.0f},
                                                            param.rotateParam.Duration),
                                param.rotateParam.AnimationCurve, engine::Ease::Linear))
                    .Join(Eased(engine::Tweens::Scale(transform, {param.targetScale, param.targetScale, 1.0f},
                                                      param.scaleParam.Duration),
                                param.scaleParam.AnimationCurve, engine::Ease::Linear));
                flight.OnComplete(owner.Guard([landed, weak = engine::WeakRef<engine::GameObject>(star)] {
                    // The star goes back to the pool before the landing is counted, so a following
                    // star can already reuse it.
                    if (engine::GameObject* flown = weak.Get()) {
                        flown->SetActive(false);
                        PoolManager::Instance()->Return(STAR_PATH, *flown);
                    }
                    landed();
                }));
            }));
}

// Hides all buildings and lets the schedule build them again; the saved progress is not touched.
// The lock and mReplaying are set before Play, because an empty schedule calls back immediately.
// The waits belong to mFlights, so StopAll breaks off a running replay.
void DecorateView::Replay() {
    for (const auto& ref : mBuildings)
        if (ref) ref->Init(false, false, false);
    Lock();
    mReplaying = true;
    const engine::WeakRef<DecorateView> self(this);
    schedule.Play(
        [self] {
            DecorateView* view = self.Get();
            if (!view) return;
            view->mReplaying = false;
            view->Unlock();
            Send(NotiName::DECORATE_REPLAY_COMPLETED);
        },
        mFlights);
}

DecorateView* CreateDecorateUnder(engine::GameObject& parent, int32_t sceneId, float scale, float offsetY) {
    DecorateView* view = DecorateView::Take(sceneId);
    if (!view) return nullptr;
    Place(view->GetGameObject(), parent);
    Stretch(view->GetGameObject());
    SetRootScaleAndY(*view, scale, offsetY);
    // A pooled scene may come back with pictures that FadeOut made transparent, so their colour is
    // reset before use.
    for (engine::Image* image : view->SkeletonImages())
        image->SetColor(engine::Color{});
    return view;
}

// ---- scene host ----

void DecorateBgView::OnBind() {
    decorateBgRoot = &Child("");
    decorateBg1 = &Child("decorateBg1");
    decorateBg2 = &Child("decorateBg2");
    txtDecorateTimer = &Child<engine::FontText>("decorateBg1/txtDecorateTimer");
    decorateAttach = &Child("decorateAttach");
}

void DecorateBgView::ShowDecorateBg(bool show, bool showDecorateBg) {
    if (engine::GameObject* rootObject = decorateBgRoot.Get()) rootObject->SetActive(show);
    for (engine::GameObject* layer : {decorateBg1.Get(), decorateBg2.Get()}) {
        if (!layer) continue;
        layer->SetActive(show && showDecorateBg);
        // DoDecorateBigger leaves these layers at alpha 0, so a layer that is shown again needs
        // its alpha restored.
        if (layer->ActiveSelf())
            if (engine::CanvasGroup* group = layer->GetComponent<engine::CanvasGroup>())
                group->SetAlpha(1.0f);
    }
    // Must follow the switching of the layers, because the timer text is written only while its
    // layer is active in the hierarchy.
    UpdateTimer();
    if (const DecorateProxy* proxy = Proxy()) ShowDecorateView(proxy->GetCurrentSceneId(), true);
}

void DecorateBgView::UpdateTimer() {
    const engine::GameObject* layer = decorateBg1.Get();
    const DecorateProxy* proxy = Proxy();
    if (layer && layer->ActiveInHierarchy() && proxy && txtDecorateTimer)
        txtDecorateTimer->SetText(TimeTool::FormatDHorHMorMS(proxy->GetRemainingSeconds()));
}

void DecorateBgView::ShowDecorateView(int32_t sceneId, bool showTips) {
    // The scene already on show is kept as it is, with its scale, tips and progress, even if
    // showTips differs from last time. ChangeDecorateBySceneId rebuilds it in any case.
    if (DecorateView* shown = mDecorateView.Get(); shown && shown->sceneId == sceneId) return;
    RecycleDecorate();
    // With tips the scene is at full size for decorating; without them it takes the smaller scale
    // and the offset of the home page.
    DecorateView* view = showTips
                             ? CreateDecorate(sceneId, 1.0f, 0.0f)
                             : CreateDecorate(sceneId, decorateScaledInHomePage, decorateOffsetYInHomePage);
    if (view) view->Init(showTips);
}

DecorateView* DecorateBgView::CreateDecorate(int32_t sceneId, float scale, float offsetY) {
    engine::GameObject* parent = decorateAttach.Get();
    DecorateView* view = parent ? CreateDecorateUnder(*parent, sceneId, scale, offsetY) : nullptr;
    // A failed creation stores null, so the other methods treat the host as empty.
    mDecorateView = view;
    return view;
}

void DecorateBgView::RecycleDecorate() {
    // The host's tweens are cancelled before the scene is returned, since they would otherwise
    // keep moving a root that may already be in use again.
    mTweens.Cancel();
    if (DecorateView* view = mDecorateView.Get()) view->Recycle();
    mDecorateView = nullptr;
}

void DecorateBgView::ChangeDecorateBySceneId(int32_t sceneId) {
    RecycleDecorate();
    if (DecorateView* view = CreateDecorate(sceneId, 1.0f, 0.0f)) {
        view->Init(true);
        if (engine::RectTransform* rect = RectOf(&view->GetGameObject()))
            rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void DecorateBgView::Replay() {
    if (DecorateView* view = mDecorateView.Get()) view->Replay();
}

// Grows the scene from its home page size to full size. Input and tips come only when the scaling
// ends, so nothing can be tapped while it moves. The guard ties that last step to mTweens, so
// recycling the scene meanwhile drops it. Without a scene nothing happens, and the backgrounds are
// not faded either.
void DecorateBgView::DoDecorateBigger() {
    DecorateView* view = mDecorateView.Get();
    engine::RectTransform* rect = view ? RectOf(view->root.Get()) : nullptr;
    if (!rect) return;
    const engine::LivenessToken owner = mTweens.Token();
    const engine::WeakRef<DecorateView> ref(view);
    engine::Tweens::Value(
        owner, rect->AnchoredPosition().y, decorateOffsetYInDecorating, 0.25f, [ref](float y) {
            if (DecorateView* v = ref.Get(); v && RectOf(v->root.Get()))
                RectOf(v->root.Get())->SetAnchoredPosition({RectOf(v->root.Get())->AnchoredPosition().x, y});
        });
    engine::Tweens::Scale(view->root->GetTransform(), 1.0f, 0.25f).OnComplete(owner.Guard([ref] {
        if (DecorateView* v = ref.Get()) {
            v->inputEnabled = true;
            v->ShowBuildingTips();
        }
    }));
    for (engine::GameObject* layer : {decorateBg1.Get(), decorateBg2.Get()})
        if (engine::CanvasGroup* group = layer ? layer->GetComponent<engine::CanvasGroup>() : nullptr)
            FadeGroup(*group, 0.0f, 0.2f, mTweens.Token());
}

// The way back to the home page size. Here input goes off and the tips disappear at once rather
// than at the end, so the shrinking scene takes no taps, while the background layers fade in
// again.
void DecorateBgView::DoDecorateSmaller() {
    DecorateView* view = mDecorateView.Get();
    engine::RectTransform* rect = view ? RectOf(view->root.Get()) : nullptr;
    if (!rect) return;
    const engine::LivenessToken owner = mTweens.Token();
    const engine::WeakRef<DecorateView> ref(view);
    engine::Tweens::Scale(view->root->GetTransform(), decorateScaledInHomePage, 0.25f);
    engine::Tweens::Value(
        owner, rect->AnchoredPosition().y, decorateOffsetYInHomePage, 0.25f, [ref](float y) {
            if (DecorateView* v = ref.Get(); v && RectOf(v->root.Get()))
                RectOf(v->root.Get())->SetAnchoredPosition({RectOf(v->root.Get())->AnchoredPosition().x, y});
        });
    view->inputEnabled = false;
    view->HideBuildingTips();
    for (engine::GameObject* layer : {decorateBg1.Get(), decorateBg2.Get()})
        if (engine::CanvasGroup* group = layer ? layer->GetComponent<engine::CanvasGroup>() : nullptr)
            FadeGroup(*group, 1.0f, 0.3f, mTweens.Token());
}

} // namespace merrowin
