/*
 * Drives the window in which a scene is restored: its controls, its reward bar and the effects
 * after a restoration. FreshUI stores the scene and reward ids that the later steps read, and
 * redraws the controls; the scene picture itself is switched through CHANGE_DECORATE_SCENE, so a
 * change of scene needs both. A finished building runs through OnBuildingCompleted,
 * DoFlyToProgress and DoFill, which hand over through callbacks and hold a touch lock while they
 * wait. Those callbacks hang on mScope, and OnClose cancels it and gives back the locks still
 * counted. The mediator turns clicks and notifications into calls on the window.
 */
#include "ui/home/DecorateUIView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/Commands.h"
#include "shell/GameEvents.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/DecoratePopups.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/DecorateSuitListView.h"
#include "ui/home/DecorateView.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/page/HomeWindows.h"
#include "ui/home/page/MainBgView.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GuideManager.h"

#include <any>

namespace merrowin {
namespace {

// OnOpen reports this step once the controls are in place; StartBuildGuide runs for this id alone
// and marks it complete.
constexpr int32_t GUIDE_BUILD = 3;
// The building the guide prefers to point at; GuideBuilding falls back to others when it can't be
// restored now.
constexpr int32_t GUIDE_BUILDING_ID = 1003;

// Can be null, so callers test it before use.
DecorateProxy* Proxy() {
    return DecorateProxy::Instance();
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

template <class C> engine::GameObject* ObjectOf(const engine::WeakRef<C>& ref) {
    C* c = ref.Get();
    return c ? &c->GetGameObject() : nullptr;
}

template <class C> void SetActive(const engine::WeakRef<C>& ref, bool active) {
    if (engine::GameObject* object = ObjectOf(ref)) object->SetActive(active);
}
// For a reference to an object this plain overload wins over the template, which would ask the
// object for GetGameObject as if it were a component.
void SetActive(const engine::WeakRef<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(active);
}

void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

void SetSprite(const engine::WeakRef<engine::Image>& image, const std::string& name) {
    if (engine::Image* i = image.Get()) i->SetSprite(AssetLoader::LoadSprite(name, DecorateUIView::ATLAS));
}

// Scene 3 gives UI_DECORATE_SUITE_3, which FreshUI then translates.
std::string SceneNameKey(int32_t sceneId) {
    // A scene's name is the key of the scene title with "_" and the scene id appended.
    return std::string("UI_DECORATE_SUITE") + "_" + std::to_string(sceneId);
}

glm::vec2 ScreenPoint(const glm::vec3& world) {
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        return engine::RectTransform::WorldToScreenPoint(*camera, world);
    // With no UI camera the world x and y are taken as screen coordinates unchanged.
    return {world.x, world.y};
}

// The world point of the top (sign 1) or bottom (sign -1) edge of a widget.
glm::vec3 EdgeOf(engine::GameObject* object, float sign) {
    // A missing widget yields the world origin, so callers get a point in every case and need no
    // test of their own.
    if (!object) return glm::vec3(0.0f);
    if (const engine::RectTransform* rect = RectOf(object))
        return RectTransformExtersion::EdgeMiddle(*rect, sign);
    // An object without a rect has no edge to measure, so its own position stands in.
    return object->GetTransform().Position();
}

// Needs a table row, enough stars and a tip to point at. A price equal to the remaining stars is
// enough: 3 stars left pay for a StarNum of 3.
bool Affordable(const DecorateBuilding& building) {
    const Tab_DecorateBuildItem* row = DecorateProxy::BuildItem(building.buildingId);
    const DecorateProxy* proxy = Proxy();
    return row && proxy && row->StarNum <= proxy->RemainingStarCount() && building.Tip();
}

// Picks the building the guide points at, or null when no waiting one can be restored now, which
// makes StartBuildGuide give up.
DecorateBuilding* GuideBuilding(const DecorateView* scene) {
    if (!scene) return nullptr;
    if (DecorateBuilding* own = scene->GetWaitingBuilding(GUIDE_BUILDING_ID); own && Affordable(*own))
        return own;
    // The order of mWaitingBuilding decides here: the first affordable entry wins, not the
    // cheapest.
    for (const int32_t id : scene->mWaitingBuilding)
        if (DecorateBuilding* building = scene->GetWaitingBuilding(id); building && Affordable(*building))
            return building;
    return nullptr;
}

const engine::Canvas* WindowCanvas(const UIWindowBase& window) {
    return window.GetGameObject().GetComponent<engine::Canvas>();
}

// Without the settings object the flight runs on the default values of the struct, so callers
// needn't handle its absence.
DecorateStarFlyParam FlyParam() {
    const GameAnimationParam* settings = GameAnimationParam::Instance();
    return settings ? settings->decorateStarFlyParam : DecorateStarFlyParam{};
}

} // namespace

// The paths start at the window's root and must match the prefab: a node moved or renamed there
// has to be changed here too. The background and the star bar are views of their own, attached to
// their nodes.
void DecorateUIView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    decorateBgView = &engine::UIView::AttachTo<DecorateBgView>(Child("uiRoot/decorateBgView"), PrefabPath());
    topRoot = &Child("uiRoot/topRoot");
    txtCurSceneName = &Child<engine::FontText>("uiRoot/topRoot/txtCurSceneName");
    txtCurSceneNameReplay = &Child<engine::FontText>("uiRoot/topRoot/txtCurSceneNameReplay");
    txtTimer = &Child<engine::FontText>("uiRoot/topRoot/timerRoot/txtTimer");
    starBar = &engine::UIView::AttachTo<StarBarUI>(Child("uiRoot/topRoot/starBar"), PrefabPath());
    rightRoot = &Child("uiRoot/rightRoot");
    btnReplay = &Child<engine::Button>("uiRoot/rightRoot/btnReplay");
    btnReview = &Child<engine::Button>("uiRoot/rightRoot/btnReview");
    bottomRoot = &Child("uiRoot/bottomRoot");
    btnArrowLeft = &Child<engine::Image>("uiRoot/bottomRoot/btnArrowLeft");
    btnArrowRight = &Child<engine::Image>("uiRoot/bottomRoot/btnArrowRight");
    btnHome = &Child<engine::Button>("uiRoot/bottomRoot/btnHome");
    btnBack = &Child<engine::Button>("uiRoot/bottomRoot/btnBack");
    progressRoot = &Child("uiRoot/bottomRoot/progressRoot");
    btnRewardBox = &Child<engine::Button>("uiRoot/bottomRoot/progressRoot/btnRewardBox");
    rewardBox = &Child<engine::Image>("uiRoot/bottomRoot/progressRoot/btnRewardBox/rewardBox");
    rewardProgress = &Child<engine::Slider>("uiRoot/bottomRoot/progressRoot/rewardProgress");
    txtProgress = &Child<engine::FontText>("uiRoot/bottomRoot/progressRoot/txtProgress");
    completedRoot = &Child("uiRoot/completedRoot");
    txtCompleted = &Child<engine::FontText>("uiRoot/completedRoot/txtCompleted");
    completedNode = &Child("uiRoot/completedNode");
}

// Counts the touch locks this window holds, so that OnClose can give back exactly those whose
// callbacks no longer run.
void DecorateUIView::Lock() {
    ++mLocks;
    UIManager::Instance().LockTouch();
}

void DecorateUIView::Unlock() {
    // An unlock that comes after OnClose has emptied the count ends here and doesn't release a
    // lock taken by someone else.
    if (mLocks == 0) return;
    --mLocks;
    UIManager::Instance().UnlockTouch();
}

// Redraws what depends on the scene. With replay set, the reward progress, star counter and timer
// are hidden and the name goes to the replay title. It doesn't change the scene picture.
void DecorateUIView::FreshUI(int32_t sceneId, bool replay) {
    DecorateProxy* proxy = Proxy();
    if (!proxy) return;
    mCurSceneId = sceneId;
    mCurRewardId = proxy->GetCurrentRewardIdBySceneId(sceneId);
    const auto [done, needed] = proxy->GetCurrentRewardProgress(mCurRewardId);
    SetText(txtProgress, std::to_string(done) + "/" + std::to_string(needed));
    if (engine::Slider* bar = rewardProgress.Get()) {
        // A fill under way ends here (its wait, unlock and tips still follow): it would otherwise go on
        // to fill the bar of the next reward.
        engine::Tweens::Kill(bar, true);
        // The casts keep the fraction: 2 of 5 gives 0.4, where integer division would give 0. A
        // requirement of zero shows an empty bar and avoids the division.
        bar->SetValue(needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 0.0f);
    }
    UpdateStarNum();

    const bool restored = proxy->IsSceneBuildCompleted(sceneId);
    const bool last = sceneId >= DecorateProxy::MaxSceneId();
    // The arrow pictures follow the tests in OnArrowLeft and OnArrowRight. A gray arrow can still
    // be clicked and answers with a message, so a change to one condition belongs in both places.
    SetSprite(btnArrowLeft, sceneId <= DecorateProxy::MinSceneId() ? "ui_decorate_left_arrow_gray_left"
                                                                   : "ui_decorate_left_arrow_green_left");
    SetSprite(btnArrowRight,
              restored && !last ? "ui_decorate_left_arrow_green_right" : "ui_decorate_left_arrow_gray_right");
    SetActive(completedRoot, restored);
    if (restored) SetText(txtCompleted, "");
    SetActive(progressRoot, !replay);
    SetActive(btnReplay, restored);

    // One title gets the name and the other is emptied, so that a switch between the two modes
    // leaves no old name behind.
    SetText(replay ? txtCurSceneNameReplay : txtCurSceneName, I18N::T(SceneNameKey(sceneId)));
    SetText(replay ? txtCurSceneName : txtCurSceneNameReplay, "");
    // The box picture repeats after three rewards, counted from sceneId * 1000. For scene 2 and
    // reward 2004 the offset is 4, 4 % 3 + 1 is 2, and ui_decorate_box_2 is shown.
    SetSprite(rewardBox, "ui_decorate_box_" + std::to_string((mCurRewardId - sceneId * 1000) % 3 + 1));

    const bool current = sceneId == proxy->GetCurrentSceneId();
    // The conditions for home and back are exact opposites, so one of the two buttons shows: back
    // while an unfinished game displays a scene other than the current one, home otherwise.
    SetActive(btnHome, current || proxy->IsCompleted());
    SetActive(btnBack, !proxy->IsCompleted() && !current);
    SetActive(btnReview, false);
    SetActive(starBar, !replay);
    // The text lies inside timerRoot, so its parent is switched to hide the whole timer and not
    // just the digits.
    if (engine::FontText* timer = txtTimer.Get())
        if (engine::Transform* parent = timer->GetGameObject().GetTransform().Parent())
            parent->GetGameObject().SetActive(!replay);
}

void DecorateUIView::UpdateTimer() {
    const DecorateProxy* proxy = Proxy();
    SetText(txtTimer, TimeTool::FormatDHorHMorMS(proxy ? proxy->GetRemainingSeconds() : 0));
}

void DecorateUIView::UpdateStarNum() {
    const DecorateProxy* proxy = Proxy();
    if (StarBarUI* bar = starBar.Get()) bar->SetCount(proxy ? proxy->RemainingStarCount() : 0);
}

// Puts the three groups where their opening slide begins. It has to run before DoUIOpenAnimation,
// because SlideTo reads its starting value from the current position. The right group moves on x,
// the others on y, and the other coordinate is kept as it is.
void DecorateUIView::InitUIAnimation() {
    if (auto* rect = RectOf(rightRoot.Get()))
        rect->SetAnchoredPosition({rightParam.start.x, rect->AnchoredPosition().y});
    if (auto* rect = RectOf(topRoot.Get()))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, topParam.start.y});
    if (auto* rect = RectOf(bottomRoot.Get()))
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, bottomParam.start.y});
}

// Adds a tween that moves one coordinate of the node, x for axis 0 and y otherwise. A missing node
// adds nothing, so the remaining groups still slide.
void DecorateUIView::SlideTo(engine::GameObject* node, int axis, float value,
                             const HomePageNodeAnimationParam& param, std::vector<engine::Tween>& tweens) {
    engine::RectTransform* rect = RectOf(node);
    if (!rect) return;
    // The tween outlives this call, so it looks the node up again at each step and stops writing
    // once the node is gone.
    const engine::WeakRef<engine::GameObject> ref(node);
    const glm::vec2 from = rect->AnchoredPosition();
    engine::Tween tween = engine::Tweens::Value(mScope.Token(), axis == 0 ? from.x : from.y, value,
                                                param.duration, [ref, axis](float v) {
                                                    engine::RectTransform* r = RectOf(ref.Get());
                                                    if (!r) return;
                                                    // Read afresh at each step so that only the chosen
                                                    // axis is overwritten; a change made to the other
                                                    // one meanwhile survives.
                                                    glm::vec2 p = r->AnchoredPosition();
                                                    (axis == 0 ? p.x : p.y) = v;
                                                    r->SetAnchoredPosition(p);
                                                });
    tweens.push_back(Eased(tween, param.cure, engine::Ease::OutQuad));
}

// Slides the three groups together and calls completed when the last has arrived. The right group
// uses rightParam in both directions, while top and bottom get theirs from the caller.
void DecorateUIView::Slide(float rightX, float topY, const HomePageNodeAnimationParam& top, float bottomY,
                           const HomePageNodeAnimationParam& bottom, std::function<void()> completed) {
    Lock();
    std::vector<engine::Tween> tweens;
    SlideTo(rightRoot.Get(), 0, rightX, rightParam, tweens);
    SlideTo(topRoot.Get(), 1, topY, top, tweens);
    SlideTo(bottomRoot.Get(), 1, bottomY, bottom, tweens);
    const engine::WeakRef<DecorateUIView> self(this);
    CommonUtils::WhenAllComplete(tweens, [self, completed = std::move(completed)] {
        DecorateUIView* view = self.Get();
        if (!view) return;
        // Released before the continuation, which may close the window, as the one from Exit does.
        view->Unlock();
        if (completed) completed();
    });
}

void DecorateUIView::DoUIOpenAnimation(std::function<void()> completed) {
    Slide(rightParam.end.x, topParam.end.y, topParam, bottomParam.end.y, bottomParam, std::move(completed));
}

// Slides back to the start values; top and bottom take their targets, durations and curves from
// separate parameters for leaving.
void DecorateUIView::DoUICloseAnimation(std::function<void()> completed) {
    Slide(rightParam.start.x, topOutParam.start.y, topOutParam, bottomOutParam.start.y, bottomOutParam,
          std::move(completed));
}

// First step after a restoration; position is the world point the light will fly from. Touch stays
// locked during the delay so that the player can't leave or switch scenes in between.
void DecorateUIView::OnBuildingCompleted(const glm::vec3& position) {
    SendNotification(NotiName::PLAY_SOUND, std::string(ITEM_COMPLETE_SOUND));
    Lock();
    const engine::WeakRef<DecorateUIView> self(this);
    // Held by mScope, so closing the window cancels the wait; OnClose then gives back the lock
    // this callback would have released.
    mScope.Add(CommonUtils::DelayExec(FlyParam().flyToProgressDelay, [self, position] {
        if (DecorateUIView* view = self.Get()) {
            // This lock ends and the next step takes its own within the same call, which leaves no
            // frame in which a touch could slip through.
            view->Unlock();
            view->DoFlyToProgress(position);
        }
    }));
}

void DecorateUIView::DoFlyToProgress(const glm::vec3& startPos) {
    const DecorateStarFlyParam param = FlyParam();
    engine::GameObject* glow = PoolManager::Instance()->Take(FLY_TO_PROGRESS_PATH, 1);
    engine::FontText* target = txtProgress.Get();
    if (!glow || !target) {
        // With no light to wait for the fill starts at once; it can't be skipped, since it also
        // claims the reward.
        DoFill();
        return;
    }
    engine::Transform& transform = glow->GetTransform();
    transform.SetParent(&GetGameObject().GetTransform(), false);
    // A pooled object may still carry the transform of its last use, so scale, rotation and
    // position are all set anew.
    transform.SetLocalScale(glm::vec3(1.0f));
    transform.SetLocalRotation(glm::identity<glm::quat>());
    transform.SetPosition(startPos);
    glow->SetActive(true);
    const engine::WeakRef<engine::GameObject> weak(glow);
    const auto giveBack = [weak] {
        if (engine::GameObject* played = weak.Get()) {
            played->SetActive(false);
            PoolManager::Instance()->Return(FLY_TO_PROGRESS_PATH, *played);
        }
    };
    // The light returns to the pool 0.6 s after it lands: a flight of 1 s gives it back after 1.6
    // s.
    mScope.Add(CommonUtils::DelayExec(param.decorateFlyToProgress.Duration + 0.6f, giveBack));
    const glm::vec3 end = target->GetGameObject().GetTransform().Position();
    const float duration = param.decorateFlyToProgress.Duration;
    Lock();
    // The two axes have separate tweens so that their curves can differ, which lets the path bend
    // instead of running straight.
    engine::Tween x = engine::Tweens::MoveX(transform, end.x, duration);
    engine::Tween y = engine::Tweens::MoveY(transform, end.y, duration);
    Eased(x, param.decorateFlyToProgress.AnimationCurveX, engine::Ease::InQuad);
    Eased(y, param.decorateFlyToProgress.AnimationCurveY, engine::Ease::OutQuad);
    const engine::WeakRef<DecorateUIView> self(this);
    // Both tweens last equally long, so the end of the y tween stands for the end of the flight.
    y.OnComplete(mScope.Token().Guard([self] {
        if (DecorateUIView* view = self.Get()) {
            view->Unlock();
            view->DoFill();
        }
    }));
}

// Shows the new count at once and lets the bar follow. The lock is held through the fill and the
// wait after it, and only then do the tips of the waiting buildings appear. The reward is claimed
// in this call, without waiting for the bar.
void DecorateUIView::DoFill() {
    DecorateProxy* proxy = Proxy();
    if (!proxy) return;
    const auto [done, needed] = proxy->GetCurrentRewardProgress(mCurRewardId);
    SetText(txtProgress, std::to_string(done) + "/" + std::to_string(needed));
    Lock();
    const engine::WeakRef<DecorateUIView> self(this);
    const float to = needed > 0 ? static_cast<float>(done) / static_cast<float>(needed) : 1.0f;
    engine::Slider* bar = rewardProgress.Get();
    // Completes an earlier fill first, so that the new one starts from its end value and two
    // tweens don't write to the same bar.
    if (bar) engine::Tweens::Kill(bar, true);
    // Without a bar the tween runs from the target to itself; it still takes its time and still
    // leads to the unlock.
    const float from = bar ? bar->Value() : to;
    engine::Tween fill = engine::Tweens::Value(mScope.Token(), from, to, FILL_SECONDS, [self](float v) {
                             if (DecorateUIView* view = self.Get())
                                 if (engine::Slider* s = view->rewardProgress.Get()) s->SetValue(v);
                         }).OnComplete(mScope.Token().Guard([self] {
        DecorateUIView* view = self.Get();
        if (!view) return;
        view->mScope.Add(CommonUtils::DelayExec(FILL_WAIT_SECONDS, [self] {
            DecorateUIView* v = self.Get();
            if (!v) return;
            v->Unlock();
            if (DecorateBgView* bg = v->decorateBgView.Get())
                if (DecorateView* scene = bg->GetDecorateView()) scene->ShowWaitingTips();
        }));
    }));
    // Ties the tween to the bar, which is how Tweens::Kill finds it here and in FreshUI.
    fill.SetTarget(bar);
    // Pays only the restoration that reaches the threshold: past the scene's last threshold the bar
    // stays full, and each further restoration would otherwise pay the last reward again.
    const Tab_DecorateReward* row = TableManager::GetDecorateRewardByID(mCurRewardId);
    // With a BuildDes of 4, the fourth restoration makes the counts equal and pays, while a fifth
    // gives 5 and doesn't.
    const bool crossed = row && proxy->GetBuildingCompletedCountBySceneId(mCurSceneId) == row->BuildDes;
    if (done == needed && crossed && !proxy->IsRewardClaimed(mCurRewardId)) {
        // Claimed before the refresh, so that FreshUI asks for the current reward with this one
        // already taken. The refresh also completes the fill just started, whose callback still
        // brings the unlock.
        proxy->ClaimRewards(mCurRewardId);
        FreshUI(mCurSceneId, false);
    }
}

void DecorateUIView::PlayCompletedEffect() {
    // While an effect is already up only the sound plays again, so a second one isn't taken from
    // the pool.
    if (!mEffectObj) {
        engine::GameObject* node = completedNode.Get();
        engine::GameObject* effect =
            node ? PoolManager::Instance()->Take(COMPLETED_PARTICLE_PATH, 1) : nullptr;
        if (effect) {
            effect->GetTransform().SetParent(&node->GetTransform(), false);
            effect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            effect->GetTransform().SetLocalScale(glm::vec3(1.0f));
            effect->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
            effect->SetActive(true);
            // Remembered only when the pool delivered one, so a failed attempt is repeated on the
            // next call.
            mEffectObj = effect;
        }
    }
    SendNotification(NotiName::PLAY_SOUND, std::string(SUITE_COMPLETE_SOUND));
}

void DecorateUIView::ClearEffect() {
    if (engine::GameObject* effect = mEffectObj.Get()) {
        effect->SetActive(false);
        PoolManager::Instance()->Return(COMPLETED_PARTICLE_PATH, *effect);
    }
    // Cleared even when the object is already gone, so that PlayCompletedEffect can take a new
    // one. With no effect up the whole call changes nothing.
    mEffectObj = nullptr;
}

// Falls back to the window's own position when the star bar or its star is missing.
glm::vec3 DecorateUIView::GetStarWorldPos() const {
    const StarBarUI* bar = starBar.Get();
    if (bar && bar->star) return bar->star->GetTransform().Position();
    return GetGameObject().GetTransform().Position();
}

// Sends its notification before the slide begins, so that what answers it can run alongside. The
// window closes and the main bar opens only when the slide is over.
void DecorateUIView::Exit() {
    SendNotification(NotiName::DO_DECORATE_SMALL_ANIMATION);
    const engine::WeakRef<DecorateUIView> self(this);
    DoUICloseAnimation([self] {
        DecorateUIView* view = self.Get();
        if (!view) return;
        UIManager::Instance().CloseUIWindow(view, false);
        if (MainChromeView* bar = UIManager::Instance().OpenUIWindow<MainChromeView>({}, false))
            bar->Refresh({std::any(ChromeType::Home)});
    });
}

void DecorateUIView::StartBuildGuide() {
    // The mask covers everything but the star counter and the pointed building's tip, so the guide runs
    // only with a building the player can restore now: its own, else the first affordable one that
    // waits. Otherwise it stays open for a later opening.
    DecorateBgView* bg = decorateBgView.Get();
    DecorateBuilding* building = GuideBuilding(bg ? bg->GetDecorateView() : nullptr);
    if (!building) return;
    StarBarUI* bar = starBar.Get();
    const engine::Canvas* canvas = WindowCanvas(*this);
    const std::string layer = canvas ? canvas->sortingLayerName : engine::Canvas::DEFAULT_SORTING_LAYER;
    const int order = canvas ? canvas->sortingOrder : 0;
    // Sign -1 takes the bottom edge of the star counter, where the downward bubble is attached.
    const glm::vec2 point = ScreenPoint(EdgeOf(bar ? &bar->GetGameObject() : nullptr, -1.0f));
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_DOWN,
                     CommonBubbleItemsVo(I18N::T("UI_DECORATE_GUIDE2"), point, false, 2.0f, false));
    // The counter and the tip are sorted one above the mask. For a window at order 10 the mask
    // lies at 12 and both of them at 13, so they stay visible over it.
    UIManager::Instance().ShowMask(layer, order + 2, 1.0f);
    if (bar) VantorelAPIExtension::SortOnOwnCanvas(bar->GetGameObject(), layer, order + 3);
    GuideManager::Instance().ShowGuideHandOnUIAtPosition(building->GetAttachPoint());
    building->UpdateTipRenderSorting(layer, order + 3);
    // Marked complete as soon as it is shown, not when the player restores the building. The early
    // return above leaves the step open.
    GuideManager::Instance().CompleteGuide(GUIDE_BUILD, false);
}

// Removes the canvas that StartBuildGuide put on the star counter, so that it is drawn with the
// window again. The mediator calls this for the end of whichever guide, and without such a canvas
// nothing happens.
void DecorateUIView::EndBuildGuide() {
    if (StarBarUI* bar = starBar.Get())
        if (engine::Canvas* own = bar->GetGameObject().GetComponent<engine::Canvas>())
            own->DestroyImmediate();
}

void DecorateUIView::OnBackPressed() {
    // The slides hold a touch lock, so a second press while the window is leaving can't start
    // another Exit.
    if (mReplaying || UIManager::Instance().IsTouchLocked()) return;
    Exit();
}

void DecorateUIView::OnOpen() {
    UIWindowBase::OnOpen();
    UpdateTimer();
    InitUIAnimation();
    // Sent only after the slide, because the guide measures the star counter on screen and needs
    // it at rest.
    DoUIOpenAnimation([] { EventManager::Send(GameEvents::GuideStep{GUIDE_BUILD, false}); });
    DecorateProxy* proxy = Proxy();
    // Zero means that no scene has been chosen yet; one set earlier is kept.
    if (mCurSceneId == 0 && proxy) mCurSceneId = proxy->GetCurrentSceneId();
    FreshUI(mCurSceneId, false);
    if (DecorateBgView* bg = decorateBgView.Get()) bg->ShowDecorateBg(true, false);
    // A restoration is saved as its stars land, its reward only once the bar has filled: what a run
    // ended in between left unpaid is paid here.
    if (proxy && !proxy->PayReachedRewards().empty()) FreshUI(mCurSceneId, false);
}

void DecorateUIView::OnClose() {
    // Cancelled first, so that no pending step of a slide, flight or fill acts on the window while
    // it is being closed.
    mScope.Cancel();
    // The cancelled callbacks were the ones to unlock. Closing in the middle of a flight leaves a
    // lock counted, and without this loop touch would stay blocked.
    while (mLocks > 0)
        Unlock();
    // A replay cut short by closing must not leave this set, or the back key would be refused at
    // the next opening.
    mReplaying = false;
    ClearEffect();
    if (DecorateBgView* bg = decorateBgView.Get()) bg->RecycleDecorate();
    UIWindowBase::OnClose();
}

// ---- mediator ----

void DecorateUIViewMediator::OnRegister() {
    DecorateUIView* view = Window();
    if (!view) return;
    engine::GameObject& owner = view->GetGameObject();
    const engine::WeakRef<DecorateUIView> ref(view);
    VantorelAPIExtension::BindClickWithSound(view->btnHome.Get(), owner, [ref] {
        if (DecorateUIView* v = ref.Get()) v->Exit();
    });
    VantorelAPIExtension::BindClickWithSound(view->btnRewardBox.Get(), owner, [this] { OnRewardBox(); });
    VantorelAPIExtension::BindClickWithSound(view->btnArrowLeft.Get(), owner, [this] { OnArrowLeft(); });
    VantorelAPIExtension::BindClickWithSound(view->btnArrowRight.Get(), owner, [this] { OnArrowRight(); });
    VantorelAPIExtension::BindClickWithSound(view->btnReplay.Get(), owner, [this] { OnReplay(); });
    VantorelAPIExtension::BindClickWithSound(view->btnBack.Get(), owner, [this] { OnBack(); });
    VantorelAPIExtension::BindClickWithSound(view->btnReview.Get(), owner, [] {
        UIManager::Instance().OpenUIWindow<DecorateSuitListView>({}, true);
    });
}

// Shows the contents of the scene's current reward in a bubble at the top edge of the box. It
// claims nothing, and without a table row no bubble appears.
void DecorateUIViewMediator::OnRewardBox() {
    DecorateUIView* view = Window();
    const DecorateProxy* proxy = Proxy();
    if (!view || !proxy) return;
    const Tab_DecorateReward* row =
        TableManager::GetDecorateRewardByID(proxy->GetCurrentRewardIdBySceneId(view->CurSceneId()));
    if (!row) return;
    const glm::vec2 point = ScreenPoint(EdgeOf(ObjectOf(view->btnRewardBox), 1.0f));
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP,
                     CommonBubbleItemsVo(StringTool::ParseItemList(row->Reward), point, true, 2.0f));
}

void DecorateUIViewMediator::OnArrowLeft() {
    DecorateUIView* view = Window();
    if (!view) return;
    if (view->CurSceneId() <= DecorateProxy::MinSceneId()) {
        UIManager::Instance().PushMessage(I18N::T("UI_DECORATE_TIPS1"));
        return;
    }
    const int32_t to = view->CurSceneId() - 1;
    // This mediator listens to the notification too and switches the picture in
    // HandleNotification; the controls need the separate FreshUI.
    SendNotification(NotiName::CHANGE_DECORATE_SCENE, to);
    view->FreshUI(to, false);
}

void DecorateUIViewMediator::OnArrowRight() {
    DecorateUIView* view = Window();
    const DecorateProxy* proxy = Proxy();
    if (!view || !proxy) return;
    const int32_t shown = view->CurSceneId();
    // Tested before the last-scene check, so an unrestored last scene reports that it isn't
    // finished, not that there is no further one.
    if (!proxy->IsSceneBuildCompleted(shown)) {
        UIManager::Instance().PushMessage(I18N::T("UI_DECORATE_TIPS2"));
        return;
    }
    if (shown >= DecorateProxy::MaxSceneId()) {
        UIManager::Instance().PushMessage(I18N::T("UI_DECORATE_TIPS3"));
        return;
    }
    SendNotification(NotiName::CHANGE_DECORATE_SCENE, shown + 1);
    view->FreshUI(shown + 1, false);
}

void DecorateUIViewMediator::OnReplay() {
    DecorateUIView* view = Window();
    if (!view) return;
    view->ClearEffect();
    // Set before the slide, so that the back key is refused from the first frame until the replay
    // has ended.
    view->StartReplay();
    // The replay begins only when the controls have slid out.
    view->DoUICloseAnimation([this] { SendNotification(NotiName::DECORATE_REPLAY); });
}

// Returns from an older scene to the one in work. The completed effect is removed first, as it
// belongs to the scene being left.
void DecorateUIViewMediator::OnBack() {
    DecorateUIView* view = Window();
    const DecorateProxy* proxy = Proxy();
    if (!view || !proxy) return;
    view->ClearEffect();
    const int32_t current = proxy->GetCurrentSceneId();
    SendNotification(NotiName::CHANGE_DECORATE_SCENE, current);
    view->FreshUI(current, false);
}

// A name needs both an entry here and a branch in HandleNotification to have an effect.
std::vector<std::string> DecorateUIViewMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL,
            NotiName::DECORATE_COMPLETED_ONE_BUILDING,
            NotiName::GUIDE_START_BY_ID,
            NotiName::REFRESH_DECORATE_VIEW,
            NotiName::CLOSED_UI,
            NotiName::START_GAME_FORM_DECORATE_STAR,
            NotiName::DECORATE_REPLAY_COMPLETED,
            NotiName::GUIDE_CLOSED_BY_ID,
            NotiName::DECORATE_REVIEW_SCENE,
            NotiName::DECORATE_CONSUME_STAR,
            NotiName::CHANGE_DECORATE_SCENE,
            NotiName::DECORATE_REPLAY};
}

void DecorateUIViewMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    DecorateUIView* view = Window();
    // A window that is hidden or gone ignores its notifications, the timer tick included.
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    const std::string& name = notification.GetName();
    const std::any& body = notification.GetBody();
    // Null unless the body holds exactly an int32_t; a long or an enum with the same value doesn't
    // match. Branches that require the id are then passed over, so senders must keep to this type.
    const int32_t* id = std::any_cast<int32_t>(&body);
    if (name == NotiName::ONE_SECOND_INTERVAL) {
        view->UpdateTimer();
    } else if (name == NotiName::DECORATE_CONSUME_STAR) {
        // Only the counter is updated: a full FreshUI would also set the reward bar, which is to
        // fill later, after the light has landed.
        view->UpdateStarNum();
    } else if (name == NotiName::DECORATE_COMPLETED_ONE_BUILDING) {
        const glm::vec3* position = std::any_cast<glm::vec3>(&body);
        view->OnBuildingCompleted(position ? *position : glm::vec3(0.0f));
    } else if (name == NotiName::REFRESH_DECORATE_VIEW && id) {
        view->FreshUI(*id, false);
    } else if (name == NotiName::CHANGE_DECORATE_SCENE && id) {
        if (DecorateBgView* bg = view->decorateBgView.Get()) bg->ChangeDecorateBySceneId(*id);
    } else if (name == NotiName::DECORATE_REVIEW_SCENE && id) {
        // A replay started from outside uses the replay layout and begins at once, whereas
        // OnReplay keeps the normal layout and waits for the controls to slide out.
        view->FreshUI(*id, true);
        view->SetUIClosed();
        view->StartReplay();
        SendNotification(NotiName::DECORATE_REPLAY);
    } else if (name == NotiName::DECORATE_REPLAY) {
        if (DecorateBgView* bg = view->decorateBgView.Get()) bg->Replay();
    } else if (name == NotiName::DECORATE_REPLAY_COMPLETED) {
        // Ignores the end of a replay that this window didn't mark as its own, which would
        // otherwise bring up the effect and slide the controls.
        if (!view->IsReplaying()) return;
        view->PlayCompletedEffect();
        const engine::WeakRef<DecorateUIView> ref(view);
        // The replay is ended only when the controls are back, so the back key stays refused
        // during this slide as well.
        view->DoUIOpenAnimation([ref] {
            if (DecorateUIView* v = ref.Get()) v->ReplayCompleted();
        });
    } else if (name == NotiName::START_GAME_FORM_DECORATE_STAR) {
        const PowerProxy* power = PowerProxy::Instance();
        // One unit of power or a free period is enough to start. Otherwise this window stays open
        // and the power window is opened.
        if (power && (power->IsPowerEnough(1) || power->IsPowerFree())) {
            UIManager::Instance().CloseUIWindow(view, false);
            UIManager::Instance().CloseUIWindow(std::string_view(MainBgView::CLASS_NAME), false);
            SendNotification(Commands::START_MAIN_LEVEL);
        } else {
            OpenHomeWindow("Vantorel.UI.PowerInfoView", true);
        }
    } else if (name == NotiName::CLOSED_UI) {
        // The popup for a finished scene waits until the reward window has closed, so that the two
        // don't overlap. Other closed windows, and scenes with buildings left, are ignored.
        const std::string* closed = std::any_cast<std::string>(&body);
        const DecorateProxy* proxy = Proxy();
        if (closed && *closed == ChapRewardUI::CLASS_NAME && proxy &&
            proxy->IsSceneBuildCompleted(view->CurSceneId()))
            if (auto* done = UIManager::Instance().OpenUIWindow<DecorateSceneCompleted>({}, true))
                done->Refresh({std::any(view->CurSceneId())});
    } else if (name == NotiName::GUIDE_START_BY_ID) {
        if (id && *id == GUIDE_BUILD) view->StartBuildGuide();
    } else if (name == NotiName::GUIDE_CLOSED_BY_ID) {
        view->EndBuildGuide();
    }
}

} // namespace merrowin
