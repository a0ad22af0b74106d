/*
 * Shows the climb as a tower of platforms that slides behind a rocket, and plays what has changed
 * since the window was last open. OnOpen draws the state last shown, and once the enter animation
 * ends PlayWinStreak animates the drop or the climb, pays the platforms passed and records the
 * result in the proxy straight away. The moving parts are tweens that reach their views through
 * weak references, while a count of touch locks keeps input blocked during the moves; OnClose
 * stops the tweens and gives the locks back. The mediators bind the buttons and pass streak
 * notifications on to the proxy.
 */
#include "features/events/SpaceTreasureView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ParticleSystem.h"
#include "engine/Reactive.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/EventWindowKit.h"
#include "features/events/SpaceTreasureProxy.h"
#include "framework/AssetLoader.h"
#include "framework/CommonUtils.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"

#include <algorithm>

namespace merrowin {
namespace {

SpaceTreasureProxy* Proxy() {
    return SpaceTreasureProxy::Instance();
}

engine::RectTransform* RectOf(engine::GameObject& object) {
    return engine::RectTransform::Of(object.GetTransform());
}

void SetActive(engine::Component* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// A platform without a cost gives an empty bar instead of a division by zero, and the clamp keeps
// surplus wins from overfilling it.
float Fraction(int32_t done, int32_t need) {
    return need > 0 ? std::clamp(static_cast<float>(done) / static_cast<float>(need), 0.0f, 1.0f) : 0.0f;
}

engine::Tween Eased(engine::Tween tween, const AnimationParam& param) {
    return EventWindowKit::Eased(std::move(tween), param.AnimationCurve, engine::Ease::InOutQuad);
}

// Platform 5 has 5 % 4 = 1, whose icon number is 2, so it loads ui_win_streak_box_2.
const engine::Sprite* BoxSprite(int32_t lv) {
    return AssetLoader::LoadSprite("ui_win_streak_box_" +
                                       std::to_string(SpaceTreasureProxy::GetRewardBoxIconIdx(lv)),
                                   SpaceTreasureView::WINSTREAK_ATLAS);
}

const engine::Color GREY{0.6f, 0.6f, 0.6f, 1.0f};
const engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

// ---- platform ----

void SpaceTreasurePlat::OnBind() {
    levelImg = &Child<engine::Image>("levelImg");
    lvTxt = &Child<engine::FontText>("lvTxt");
    rewardBox = &Child<engine::Image>("rewardBox");
    finishImg = &Child<engine::Image>("finishImg");
    levelProBar = &Child<engine::Image>("barBg/levelProBar");
    // The flag keeps a second OnBind from subscribing again, which would report one press twice.
    if (!mButtonBound) {
        mButtonBound = true;
        const engine::WeakRef<SpaceTreasurePlat> self(this);
        VantorelAPIExtension::OnPointerWithSoundClickAsObservable(rewardBox.Get())
            .Subscribe([self](const engine::Unit&) {
                // A press does nothing on a platform already passed, as its reward has been paid.
                SpaceTreasurePlat* plat = self.Get();
                if (plat && !plat->bOpen && plat->OnBoxPressed) plat->OnBoxPressed(*plat);
            })
            .AddTo(GetGameObject());
    }
}

void SpaceTreasurePlat::InitPlatInfo(const SpaceTreasureProxy& proxy, int32_t k) {
    level = k;
    const int32_t cost = proxy.GetLevelWinStreak(k);
    // Platforms below the recorded one count as passed. The recorded one shows its partial
    // progress, and those above it stay empty.
    bOpen = k < proxy.GetLevelId();
    if (engine::FontText* text = lvTxt.Get()) {
        text->SetText(std::to_string(cost));
        text->GetGameObject().SetActive(!bOpen);
    }
    SetActive(finishImg.Get(), bOpen);
    if (engine::Image* bar = levelProBar.Get()) {
        if (bOpen)
            bar->SetFillAmount(1.0f);
        else if (k == proxy.GetLevelId())
            bar->SetFillAmount(Fraction(proxy.GetLastWinStreak(), cost));
        else
            bar->SetFillAmount(0.0f);
    }
    if (engine::Image* picture = levelImg.Get())
        picture->SetSprite(AssetLoader::LoadSprite(
            bOpen ? "ui_space_treasure_star" : "ui_space_treasure_gem2", SpaceTreasureView::ATLAS));
    if (engine::Image* box = rewardBox.Get()) {
        box->SetSprite(BoxSprite(k));
        box->SetColor(bOpen ? GREY : WHITE);
    }
}

// ---- rocket ----

void SpaceTreasureRole::OnBind() {
    fireLeft = &Child<engine::ParticleSystem>("fireLeft");
    fireCenter = &Child<engine::ParticleSystem>("fireCenter");
    fireRight = &Child<engine::ParticleSystem>("fireRight");
    smoke = &Child<engine::ParticleSystem>("smoke");
    // Nothing burns or smokes until the window says so.
    StopFireParticle();
    StopSmoke();
}

// The cast is there because RectOf takes a non-const object; the position is only read.
float SpaceTreasureRole::Y() const {
    return RectOf(const_cast<engine::GameObject&>(GetGameObject()))->AnchoredPosition().y;
}

void SpaceTreasureRole::SetY(float y) {
    engine::RectTransform* rect = RectOf(GetGameObject());
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

// Hovers between y and y + floatHeight without end, so it must be stopped before another tween
// moves the rocket. Stopping the old hover first keeps two tweens from writing the same height.
void SpaceTreasureRole::PlayFloatAni(float y) {
    StopFloatAni();
    SetY(y);
    const engine::WeakRef<SpaceTreasureRole> self(this);
    mFloat = engine::Tweens::Value(Token(), y, y + floatHeight, floatDuration,
                                   [self](float v) {
                                       if (SpaceTreasureRole* role = self.Get()) role->SetY(v);
                                   })
                 .SetEase(engine::Ease::InOutSine)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

// Ends the shake of PlaySmoke as well as the hover, since both write the rocket's height.
void SpaceTreasureRole::StopFloatAni() {
    mFloat.Kill();
    mShake.Kill();
}

void SpaceTreasureRole::PlaySmoke() {
    StopFloatAni();
    // The object is switched on before Play, and StopSmoke works in the reverse order; IsSmoking
    // needs it to be both active and playing.
    SetActive(smoke.Get(), true);
    if (engine::ParticleSystem* s = smoke.Get()) s->Play();
    const float y = Y();
    const engine::WeakRef<SpaceTreasureRole> self(this);
    const auto set = [self](float v) {
        if (SpaceTreasureRole* role = self.Get()) role->SetY(v);
    };
    // Six steps of 0.1 seconds shake the rocket with shrinking lifts. From y = 100 it goes 115,
    // 100, 110, 100, 105, 100, so it ends exactly where it landed.
    mShake = engine::Tweens::NewSequence(Token());
    float from = y;
    for (float lift : {15.0f, 0.0f, 10.0f, 0.0f, 5.0f, 0.0f}) {
        mShake.Append(
            engine::Tweens::Value(Token(), from, y + lift, 0.1f, set).SetEase(engine::Ease::InOutSine));
        from = y + lift;
    }
}

void SpaceTreasureRole::StopSmoke() {
    if (engine::ParticleSystem* s = smoke.Get()) s->Stop();
    SetActive(smoke.Get(), false);
}

void SpaceTreasureRole::StartFireParticle() {
    for (engine::ParticleSystem* fire : {fireLeft.Get(), fireCenter.Get(), fireRight.Get()}) {
        SetActive(fire, true);
        if (fire) fire->Play();
    }
}

void SpaceTreasureRole::StopFireParticle() {
    for (engine::ParticleSystem* fire : {fireLeft.Get(), fireCenter.Get(), fireRight.Get()}) {
        if (fire) fire->Stop();
        SetActive(fire, false);
    }
}

// The three flames are switched together, so the centre one answers for all of them.
bool SpaceTreasureRole::IsFireOn() const {
    const engine::ParticleSystem* fire = fireCenter.Get();
    return fire && fire->GetGameObject().ActiveSelf() && fire->IsPlaying();
}

bool SpaceTreasureRole::IsSmoking() const {
    const engine::ParticleSystem* s = smoke.Get();
    return s && s->GetGameObject().ActiveSelf() && s->IsPlaying();
}

// ---- window ----

void SpaceTreasureView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    mainBg = &Child("uiRoot/mainBg");
    progressBg = &Child<engine::Image>("uiRoot/mainBg/progressBg");
    platGrp = &Child("uiRoot/mainBg/platGrp");
    prefabSpaceTreasurePlat = &engine::UIView::AttachTo<SpaceTreasurePlat>(
        Child("uiRoot/mainBg/platGrp/plat0"), PrefabPath() + ":plat0");
    airAgent =
        &engine::UIView::AttachTo<SpaceTreasureRole>(Child("uiRoot/airAgent"), PrefabPath() + ":airAgent");
    topPanel = &Child("uiRoot/top");
    topRectTrans = topPanel;
    btnClose = &Child<engine::Image>("uiRoot/top/btnClose");
    btnHelper = &Child<engine::Image>("uiRoot/top/btnHelper");
    txtTimer = &Child<engine::FontText>("uiRoot/top/timer/txtTimer");
    ruleTxt = &Child<engine::FontText>("uiRoot/top/panel/ruleTxt");
    actProBar = &Child<engine::Image>("uiRoot/top/panel/barBg/actProBar");
    progressTxt = &Child<engine::FontText>("uiRoot/top/panel/barBg/progressTxt");
    stageRewardBox = &Child<engine::Image>("uiRoot/top/panel/stageRewardBox");
    // The scene's own plat0 serves both as platform 1 and as the model for the copies, so the list
    // starts with it. Index i holds platform i + 1 throughout.
    platList.clear();
    platList.emplace_back(prefabSpaceTreasurePlat.Get());
}

void SpaceTreasureView::NotchScreenAdpater() {
    // The top panel moves in, instead of the whole window.
    InsetForNotch(topPanel.Get(), NotchInset::FromEdges);
}

// The tower moves while the rocket stays near one height. Platforms 1 and 2 have their own
// positions, and from there each platform shifts the tower down by one spacing: platform 4 gives
// SecondFloorPosY - 2 * PlatSpacing.
float SpaceTreasureView::CalculateAltitudeByLevel(int32_t k) {
    if (k <= 1) return FirstFloorPosY;
    return SecondFloorPosY - PlatSpacing * static_cast<float>(k - 2);
}

// On platform 1 the rocket stands on its landing height; above that it rests at the idle height
// and the tower brings the platform to it.
float SpaceTreasureView::CalcAirBaseAltitudeByLevel(int32_t k) {
    return k <= 1 ? AirLandPosY : AirIdlePosY;
}

// Gives the progress from which the play starts. After 2 shown wins are lost the record holds 0
// with a drop of 2, so the window opens at 2 and falls. If the streak was only interrupted,
// lastWinStreak still holds the 2 and is used.
int32_t SpaceTreasureView::ShownProgress() const {
    const SpaceTreasureProxy* proxy = Proxy();
    if (!proxy) return 0;
    // A break has already taken the shown wins off the record; the window still shows them, to drop.
    if (proxy->GetCurrentCachedWinStreak() == -1 && proxy->GetDropWinStreak() > 0)
        return proxy->GetDropWinStreak();
    return proxy->GetLastWinStreak();
}

void SpaceTreasureView::OnOpen() {
    UIWindowBase::OnOpen();
    SpaceTreasureProxy* proxy = Proxy();
    if (!proxy) return;
    // Cancelled first, so that opening the window again does not leave two timers running.
    mTimerDisposal.Cancel();
    const engine::WeakRef<SpaceTreasureView> self(this);
    RefreshTimer();
    mTimerDisposal.Add(engine::Interval(1.0f).Subscribe([self](const std::int64_t&) {
        if (SpaceTreasureView* view = self.Get()) view->RefreshTimer();
    }));
    // curLv stays at the platform shown on opening. PlayWinStreak needs it as the start of the
    // climb, because the record moves on to the target before the animation is over.
    curLv = proxy->GetLevelId();
    const int32_t shown = ShownProgress();
    InitTopPanel(curLv, shown);
    InitMainView(curLv, shown);
    if (SpaceTreasureRole* role = airAgent.Get()) role->StopSmoke();
    SpaceTreasureVo* vo = proxy->GetActivityVo();
    if (vo && !vo->helpPop) {
        UIManager::Instance().OpenUIWindow<SpaceTreasureHelpView>({}, true);
        // Saved right after it is set, so the help opens by itself only once for this record.
        vo->helpPop = true;
        if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
    }
}

void SpaceTreasureView::RefreshTimer() {
    if (SpaceTreasureProxy* proxy = Proxy(); proxy && txtTimer)
        txtTimer->SetText(TimeTool::FormatDHorHMorMS(proxy->GetRemainingSeconds()));
}

// Needs a live proxy, which OnOpen has checked. The bar and text show the state before the play,
// while the box already belongs to the platform the streak can reach.
void SpaceTreasureView::InitTopPanel(int32_t lv, int32_t shown) {
    SpaceTreasureProxy* proxy = Proxy();
    const int32_t cost = proxy->GetLevelWinStreak(lv);
    if (engine::FontText* rule = ruleTxt.Get())
        rule->SetText(I18N::T("UI_EVENT_SPACETREASURE_DES1", {{"n", std::to_string(cost)}}));
    if (engine::Image* bar = actProBar.Get()) bar->SetFillAmount(Fraction(shown, cost));
    if (engine::FontText* text = progressTxt.Get())
        text->SetText(std::to_string(shown) + "/" + std::to_string(cost));
    if (engine::Image* box = stageRewardBox.Get()) box->SetSprite(BoxSprite(proxy->GetAchieveLevel()));
}

// Keeps at least lv + 1 platforms, so that one stands above the platform reached: for platform 4
// the list grows to five. It never shrinks, and every call that gets past the checks lays out the
// whole list, because a new platform shifts the sibling index of the others.
void SpaceTreasureView::EnsurePlatforms(int32_t lv) {
    engine::GameObject* group = platGrp.Get();
    SpaceTreasurePlat* model = prefabSpaceTreasurePlat.Get();
    if (!group || !model) return;
    while (platList.size() < static_cast<size_t>(lv) + 1) {
        engine::GameObject& copy =
            engine::GameObject::Instantiate(model->GetGameObject(), &group->GetTransform());
        copy.GetTransform().SetLocalScale(glm::vec3(1.0f));
        SpaceTreasurePlat& plat = engine::UIView::AttachTo<SpaceTreasurePlat>(copy, model->PrefabPath());
        if (plat.finishImg) plat.finishImg->SetFillAmount(0.0f);
        platList.emplace_back(&plat);
    }
    LayoutPlatforms();
}

void SpaceTreasureView::LayoutPlatforms() {
    const size_t n = platList.size();
    const engine::WeakRef<SpaceTreasureView> self(this);
    for (size_t i = 0; i < n; ++i) {
        SpaceTreasurePlat* plat = platList[i].Get();
        if (!plat) continue;
        // Platform 1 is the last child, at the bottom; each next one stands 800 higher.
        plat->SetID(static_cast<int32_t>(i));
        plat->GetGameObject().SetName("plat" + std::to_string(i));
        // With three platforms, platform 1 gets sibling index 2 and height 0, and platform 3 gets
        // index 0 and height 1600.
        plat->GetGameObject().GetTransform().SetSiblingIndex(n - 1 - i);
        plat->showIdx = static_cast<int32_t>(n - 1 - i);
        if (engine::RectTransform* rect = RectOf(plat->GetGameObject()))
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, PlatSpacing * static_cast<float>(i)});
        plat->OnBoxPressed = [self](SpaceTreasurePlat& pressed) {
            if (SpaceTreasureView* view = self.Get()) view->ShowPlatRewards(pressed);
        };
    }
    if (engine::Image* column = progressBg.Get())
        RectOf(column->GetGameObject())
            ->SetSizeWithCurrentAnchors(1, static_cast<float>(n) * PlatSpacing + 1000.0f);
}

// Takes the platform number, which starts at 1, and gives null outside the list, so callers must
// check the result.
SpaceTreasurePlat* SpaceTreasureView::PlatOf(int32_t k) const {
    if (k < 1 || static_cast<size_t>(k) > platList.size()) return nullptr;
    return platList[static_cast<size_t>(k - 1)].Get();
}

// EnsurePlatforms must come before the loop, so that new copies are filled in as well. The reached
// bar is set again after the loop because InitPlatInfo uses lastWinStreak, which is already 0
// after a break.
void SpaceTreasureView::InitMainView(int32_t lv, int32_t shown) {
    SpaceTreasureProxy* proxy = Proxy();
    SetBackgroundY(CalculateAltitudeByLevel(lv));
    EnsurePlatforms(lv);
    for (size_t i = 0; i < platList.size(); ++i)
        if (SpaceTreasurePlat* plat = platList[i].Get())
            plat->InitPlatInfo(*proxy, static_cast<int32_t>(i) + 1);
    // The platform reached shows the progress the window is about to play from.
    if (SpaceTreasurePlat* reached = PlatOf(lv); reached && reached->levelProBar)
        reached->levelProBar->SetFillAmount(Fraction(shown, proxy->GetLevelWinStreak(lv)));
    SpaceTreasureRole* role = airAgent.Get();
    if (!role) return;
    role->StopSmoke();
    // The rocket rises one spacing over a platform's full cost: 2 wins of 4 put it 400 above its
    // base height.
    const float y =
        CalcAirBaseAltitudeByLevel(lv) + PlatSpacing * Fraction(shown, proxy->GetLevelWinStreak(lv));
    role->SetY(y);
    if (shown <= 0) {
        role->StopFireParticle();
        role->StopFloatAni();
    } else {
        role->StartFireParticle();
        role->PlayFloatAni(y);
    }
}

float SpaceTreasureView::BackgroundY() const {
    engine::GameObject* bg = mainBg.Get();
    return bg ? RectOf(*bg)->AnchoredPosition().y : 0.0f;
}

void SpaceTreasureView::SetBackgroundY(float y) {
    if (engine::GameObject* bg = mainBg.Get()) {
        engine::RectTransform* rect = RectOf(*bg);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

// The count records how many touch locks this window holds, so that OnClose can return exactly
// that many.
void SpaceTreasureView::Lock() {
    ++mLocks;
    UIManager::Instance().LockTouch();
}

void SpaceTreasureView::Unlock() {
    // A call arriving after OnClose has returned the locks must not release one that belongs to
    // another window.
    if (mLocks == 0) return;
    --mLocks;
    UIManager::Instance().UnlockTouch();
}

void SpaceTreasureView::MoveBackground(float y) {
    const float from = BackgroundY();
    // Returns before Lock, as no tween would follow to release it.
    if (from == y) return;
    const AnimationParam& param = y < from ? airPlaneDropAnimParam : airPlaneUpAnimParam;
    const engine::WeakRef<SpaceTreasureView> self(this);
    Lock();
    // Joined to mMoves, so it runs alongside the rocket's move and OnClose can kill both at once.
    // The lock is released on completion.
    mMoves.Join(Eased(engine::Tweens::Value(GetGameObject().Token(), from, y, param.Duration,
                                            [self](float v) {
                                                if (SpaceTreasureView* view = self.Get())
                                                    view->SetBackgroundY(v);
                                            }),
                      param)
                    .OnComplete([self] {
                        if (SpaceTreasureView* view = self.Get()) view->Unlock();
                    }));
}

// Moves the rocket from where it is now, so the hover has to stop first. `then` runs after the
// lock is released, and is skipped if the window is gone by then.
void SpaceTreasureView::MoveRocket(float y, std::function<void()> then) {
    SpaceTreasureRole* role = airAgent.Get();
    if (!role) return;
    role->StopFloatAni();
    const engine::WeakRef<SpaceTreasureRole> rocket(role);
    const engine::WeakRef<SpaceTreasureView> self(this);
    Lock();
    mMoves.Join(Eased(engine::Tweens::Value(role->Token(), role->Y(), y, airPlaneUpAnimParam.Duration,
                                            [rocket](float v) {
                                                if (SpaceTreasureRole* r = rocket.Get()) r->SetY(v);
                                            }),
                      airPlaneUpAnimParam)
                    .OnComplete([self, then] {
                        SpaceTreasureView* view = self.Get();
                        if (!view) return;
                        view->Unlock();
                        if (then) then();
                    }));
}

void SpaceTreasureView::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                                  const UIArgs& objs) {
    // Touch stays blocked until OnCompleteEnterAnim releases this lock, or until OnClose does if
    // the window closes earlier.
    Lock();
    UIWindowBase::EnterAnim(animComplete, callBack, objs);
}

void SpaceTreasureView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    Unlock();
    // Started only now, so the player sees the old state before it changes; the moves take locks
    // of their own.
    PlayWinStreak();
}

void SpaceTreasureView::PlayWinStreak() {
    SpaceTreasureProxy* proxy = Proxy();
    SpaceTreasureRole* role = airAgent.Get();
    if (!proxy || !role) return;
    const int32_t a = ShownProgress();
    const int32_t b = proxy->GetWinStreak();
    const int32_t c = proxy->GetCurrentCachedWinStreak();
    // Nothing is played when no win or break has come in since the last play, or when there is no
    // progress to raise or drop.
    if ((b == 0 && c == 0) || a + b == 0) return;
    const int32_t target = proxy->GetAchieveLevel();
    const int32_t w = proxy->GetLevelWinStreak(target);
    // What is left for the target after paying the platforms below it. With 1 win shown, 3 new
    // ones, platform 3 costing 2 and platform 4 costing 3, the target is 4 and 4 - 2 = 2 remain,
    // filling its bar to 2/3.
    int32_t remain = proxy->GetLastWinStreak() + b - proxy->GetNeedWinStreakToLevel(target);
    const engine::LivenessToken token = GetGameObject().Token();
    const engine::WeakRef<SpaceTreasureView> self(this);
    flySequence.Kill();
    mMoves.Kill();
    // Must exist before MoveRocket and MoveBackground are called, since both join their tweens to
    // it. The earlier play is killed first so that it cannot go on writing the same positions.
    mMoves = engine::Tweens::NewSequence(token);
    if (c == -1) {
        // A broken streak keeps the platforms its wins have paid for but loses the progress into
        // the next one. In the example above platform 3 is still passed, and platform 4 starts at
        // 0 instead of 2.
        remain = 0;
        const float dropTime = airPlaneDropAnimParam.Duration;
        if (engine::Image* bar = actProBar.Get()) {
            const engine::WeakRef<engine::FontText> text(progressTxt.Get());
            Eased(engine::Tweens::FillAmount(*bar, 0.0f, dropTime), airPlaneDropAnimParam)
                .OnComplete([text, w] {
                    if (engine::FontText* t = text.Get()) t->SetText("0/" + std::to_string(w));
                });
        }
        if (SpaceTreasurePlat* reached = PlatOf(curLv); reached && reached->levelProBar)
            Eased(engine::Tweens::FillAmount(*reached->levelProBar.Get(), 0.0f, dropTime),
                  airPlaneDropAnimParam);
        if (target == curLv) {
            role->StopFireParticle();
            // The rocket falls and smokes only if it had risen; wins lost before they were shown
            // never lifted it.
            if (a > 0) {
                const engine::WeakRef<SpaceTreasureRole> rocket(role);
                MoveRocket(CalcAirBaseAltitudeByLevel(target), [rocket] {
                    if (SpaceTreasureRole* r = rocket.Get()) r->PlaySmoke();
                });
                if (curLv > 1) MoveBackground(CalculateAltitudeByLevel(target));
            }
            // Recorded before the fall ends, which also clears the drop, so opening the window
            // again does not play it twice.
            proxy->UpdateVoInfo(target, 0, 0);
            return;
        }
    }
    // The climb over every platform passed, then into the one reached.
    EnsurePlatforms(target);
    const float rise = airPlaneUpAnimParam.Duration;
    // The rise time is shared among the platforms passed, less a short margin. A rise of 2 seconds
    // over 4 platforms gives 0.5 - 0.1 = 0.4 seconds each. The inner max avoids dividing by zero
    // when no platform is passed, and the outer one avoids a negative time.
    const float d = std::max(0.0f, rise / static_cast<float>(std::max(1, target - curLv)) - 0.1f);
    flySequence = engine::Tweens::NewSequence(token);
    for (int32_t k = curLv; k < target; ++k) {
        SpaceTreasurePlat* plat = PlatOf(k);
        if (!plat || !plat->levelProBar) continue;
        const engine::WeakRef<SpaceTreasurePlat> ref(plat);
        const int32_t level = k;
        // Appended, so the bars fill one after another from the bottom up, and each platform turns
        // to its passed look when its own bar is full.
        flySequence.Append(engine::Tweens::FillAmount(*plat->levelProBar.Get(), 1.0f, d)
                               .SetEase(engine::Ease::Linear)
                               .OnComplete([ref, level] {
                                   SpaceTreasurePlat* p = ref.Get();
                                   if (SpaceTreasureProxy* st = Proxy(); p && st) {
                                       p->InitPlatInfo(*st, level);
                                       // Passed, whatever the record says while the play runs.
                                       p->bOpen = true;
                                   }
                               }));
    }
    const float share = Fraction(remain, w);
    if (SpaceTreasurePlat* reached = PlatOf(target); reached && reached->levelProBar) {
        engine::Tween last =
            engine::Tweens::FillAmount(*reached->levelProBar.Get(), share, d).SetEase(engine::Ease::Linear);
        // The top bar belongs to the reached platform, so it waits for that platform's fill to
        // start. When the climb ends exactly on a new platform there is nothing to fill, and the
        // bar is set to 0 below.
        if (engine::Image* bar = actProBar.Get(); bar && !(remain == 0 && target > curLv))
            last.OnStart([self, share, rise] {
                if (SpaceTreasureView* view = self.Get(); view && view->actProBar)
                    Eased(engine::Tweens::FillAmount(*view->actProBar.Get(), share, rise),
                          view->airPlaneUpAnimParam);
            });
        flySequence.Append(last);
    }
    if (engine::FontText* rule = ruleTxt.Get())
        rule->SetText(I18N::T("UI_EVENT_SPACETREASURE_DES1", {{"n", std::to_string(w)}}));
    if (engine::FontText* text = progressTxt.Get())
        text->SetText(std::to_string(remain) + "/" + std::to_string(w));
    if (engine::Image* bar = actProBar.Get(); bar && remain == 0 && target > curLv) bar->SetFillAmount(0.0f);
    if (engine::Image* box = stageRewardBox.Get()) box->SetSprite(BoxSprite(target));

    // Measured from the target's base height, since the tower's own move covers the platforms
    // passed.
    const float end = CalcAirBaseAltitudeByLevel(target) + PlatSpacing * share;
    if (remain > 0 || target > curLv) role->StartFireParticle();
    const engine::WeakRef<SpaceTreasureRole> rocket(role);
    MoveRocket(end, [rocket, remain, end] {
        SpaceTreasureRole* r = rocket.Get();
        if (!r) return;
        // With progress left the rocket hovers where it stopped; without any it has landed, so the
        // fire goes out.
        if (remain != 0)
            r->PlayFloatAni(end);
        else
            r->StopFireParticle();
    });
    MoveBackground(CalculateAltitudeByLevel(target));
    // The test matters for the rewards: for an equal start and end GetAllRewards returns that
    // platform's reward, which would pay a platform not yet passed. A climb from 3 to 5 pays
    // platforms 3 and 4.
    if (target > curLv) {
        // Paid with the climb's record, so neither a closed window nor a killed app loses the platforms
        // passed; the reward window only shows them.
        ItemList rewards = proxy->GetAllRewards(curLv, target);
        if (UserProxy* user = UserProxy::Instance())
            user->ChapterRewardDataSaveAndLog(rewards, REWARD_POS, false);
        mPendingReward = std::move(rewards);
        // Waits until the rocket's rise is over. OnClose cancels this delay together with the
        // pending reward.
        mDelays.Add(CommonUtils::DelayExec(rise + REWARD_DELAY, [self] {
            if (SpaceTreasureView* view = self.Get()) view->ShowPendingReward();
        }));
    }
    // Recorded before it plays: closing the window mid-climb loses nothing, and reopening replays nothing.
    proxy->UpdateVoInfo(target, remain, 0);
}

void SpaceTreasureView::ShowPendingReward() {
    // The list is taken out and reset before it is shown, so a second call shows nothing.
    if (!mPendingReward) return;
    ItemList rewards = std::move(*mPendingReward);
    mPendingReward.reset();
    if (rewards.empty()) return;
    RewardDataWrapper wrapper(rewards, false);
    wrapper.isHaveExtra = true;
    // Tells the reward window that the items were already paid in PlayWinStreak.
    wrapper.granted = true;
    ChapRewardUI::Show(std::move(wrapper), REWARD_POS);
}

void SpaceTreasureView::OnClose() {
    mTimerDisposal.Cancel();
    mDelays.Cancel();
    // The tweens are killed before the locks are returned, so no move goes on behind a closed
    // window. The loop returns the locks whose completion callbacks have not run.
    flySequence.Kill();
    mMoves.Kill();
    while (mLocks > 0)
        Unlock();
    if (SpaceTreasureRole* role = airAgent.Get()) role->StopFloatAni();
    // The platforms passed were paid with the climb; only their showing is dropped.
    mPendingReward.reset();
}

void SpaceTreasureView::ShowBubble(const ItemList& rewards, const engine::Component& box) {
    glm::vec3 world = box.GetGameObject().GetTransform().Position();
    world.y += 0.6f;
    // Without a UI camera the world position itself serves as the screen position.
    glm::vec2 screen(world.x, world.y);
    if (const engine::Camera* camera = UIManager::Instance().UICamera())
        screen = engine::RectTransform::WorldToScreenPoint(*camera, world);
    SendNotification(NotiName::SHOW_ITEM_BUBBLES_UP, CommonBubbleItemsVo(rewards, screen, true, 2.0f));
}

// After a play the record already stands on the target, so the box shows the reward of the
// platform now being climbed.
void SpaceTreasureView::ShowStageRewards() {
    if (SpaceTreasureProxy* proxy = Proxy(); proxy && stageRewardBox)
        ShowBubble(proxy->GetRewardsByLevel(proxy->GetLevelId()), *stageRewardBox.Get());
}

void SpaceTreasureView::ShowPlatRewards(SpaceTreasurePlat& plat) {
    if (SpaceTreasureProxy* proxy = Proxy(); proxy && plat.rewardBox)
        ShowBubble(proxy->GetRewardsByLevel(plat.level), *plat.rewardBox.Get());
}

void SpaceTreasureView::OpenHelp() {
    UIManager::Instance().OpenUIWindow<SpaceTreasureHelpView>({}, true);
}

void SpaceTreasureView::CloseSelf() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void SpaceTreasureHelpView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
}

void SpaceTreasureHelpView::CloseSelf() {
    UIManager::Instance().CloseUIWindow(this, true);
}

// ---- mediators ----

std::vector<std::string> SpaceTreasureViewMediator::ListNotificationInterests() const {
    return {NotiName::SPACE_TREASURE_WIN_STREAK, NotiName::SPACE_TREASURE_LEVEL};
}

// A body that is not an int32_t is ignored. The number means wins gained in the streak
// notification and a platform in the level one.
void SpaceTreasureViewMediator::HandleNotification(const engine::INotification& notification) {
    SpaceTreasureProxy* proxy = Proxy();
    const auto* value = notification.BodyAs<int32_t>();
    if (!proxy || !value) return;
    if (notification.GetName() == NotiName::SPACE_TREASURE_WIN_STREAK) {
        if (*value <= 0) {
            // Zero or fewer wins only mark the streak as broken; the wins stay in the record until
            // the window plays the drop or ResetWinStreak removes them.
            proxy->SetCurrentCachedWinStreak(-1);
        } else {
            proxy->SetCurrentCachedWinStreak(1);
            proxy->UpdateWinStreak(*value);
        }
    } else {
        // Jumps to the given platform with no progress. Since UpdateVoInfo leaves nothing to show,
        // the window opens there without a climb and without paying the platforms in between.
        proxy->UpdateVoInfo(*value, 0, 0);
        proxy->SetCurrentCachedWinStreak(0);
    }
}

void SpaceTreasureViewMediator::OnRegister() {
    SpaceTreasureView* view = ViewAs<SpaceTreasureView>();
    // A mediator attached to another kind of view binds nothing.
    if (!view) return;
    BindPress(*view, view->btnClose.Get(), &SpaceTreasureView::CloseSelf);
    BindPress(*view, view->btnHelper.Get(), &SpaceTreasureView::OpenHelp);
    BindPress(*view, view->stageRewardBox.Get(), &SpaceTreasureView::ShowStageRewards);
}

void SpaceTreasureHelpViewMediator::OnRegister() {
    SpaceTreasureHelpView* view = ViewAs<SpaceTreasureHelpView>();
    if (view) BindPress(*view, view->btnClose.Get(), &SpaceTreasureHelpView::CloseSelf);
}

} // namespace merrowin
