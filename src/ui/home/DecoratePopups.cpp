/*
 * Runs four decoration pop-ups: the offer to play for more stars, the unlock notice, the
 * restored-scene celebration and the end window. A window finds its child nodes in OnBind and
 * fills them in OnOpen, while its mediator wires the buttons in OnRegister and passes control on
 * through UIManager, notifications or events. Delayed callbacks hold weak references and look the
 * window up again when they run, since it may be gone by then. The celebration gets its scene id
 * through OnRefresh, and it borrows a pooled particle and a scene copy that OnClose gives back.
 */
#include "ui/home/DecoratePopups.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameEvents.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateGetMoreStars.h"
#include "ui/home/DecorateProxy.h"
#include "ui/home/DecorateView.h"
#include "ui/home/page/HomeWindows.h"
#include "ui/level/GuideManager.h"

#include <any>

namespace merrowin {
namespace {

// The result can be null, so each caller here tests it and falls back, for example to a star count
// of 0.
DecorateProxy* Proxy() {
    return DecorateProxy::Instance();
}

// The weak button reference is resolved here, once, so OnBind must have filled it before a
// mediator registers.
template <class W, class Fn> void OnClick(engine::WeakRef<engine::Image>& button, W& window, Fn&& onClick) {
    VantorelAPIExtension::BindClickWithSound(button.Get(), window.GetGameObject(), std::forward<Fn>(onClick));
}

// Without a CustomParam instance the default-constructed parameters are returned, so callers can
// start their fades without a test of their own.
WindowFadeToParam FadeParam() {
    const CustomParam* param = CustomParam::Instance();
    return param ? param->windowFadeToParamNew : WindowFadeToParam{};
}

} // namespace

// ---- get more stars ----

void DecorateGetMoreStars::OnBind() {
    // The paths start at the window's own node and must match the prefab's hierarchy. Child
    // returns a reference, so there is no null result to test for here.
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnConfirm = &Child<engine::Image>("uiRoot/btnConfirm");
    txtConfirm = &Child<engine::FontText>("uiRoot/btnConfirm/txtConfirm");
}

void DecorateGetMoreStars::OnOpen() {
    UIWindowBase::OnOpen();
    const UserProxy* user = UserProxy::Instance();
    // Without a user the text falls back to level 1. A level equal to CUR_MAX_LEVEL still shows
    // its number; the first one above it shows the endless text.
    const int32_t level = user ? user->CurLevel() : 1;
    if (engine::FontText* text = txtConfirm.Get())
        text->SetText(level > ConstDefine::CUR_MAX_LEVEL
                          ? I18N::T("UI_ENDLESS_LEVEL")
                          : I18N::T("UI_LEVEL_NUMBER", {{"n", std::to_string(level)}}));
}

void DecorateGetMoreStarsMediator::OnRegister() {
    auto* view = ViewAs<DecorateGetMoreStars>();
    if (!view) return;
    const engine::WeakRef<DecorateGetMoreStars> ref(view);
    OnClick(view->btnClose, *view, [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    });
    OnClick(view->btnConfirm, *view, [ref] {
        auto* v = ref.Get();
        if (!v) return;
        // The start request travels in the callback given to the close call. It captures nothing,
        // so it does not depend on the window still existing when it runs.
        UIManager::Instance().CloseUIWindow(v, true, [](UIWindowBase*, const UIArgs&) {
            GameFacade::Instance().SendNotification(NotiName::START_GAME_FORM_DECORATE_STAR);
        });
    });
}

// ---- unlock ----

void DecorateUnlockView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnHome = &Child<engine::Image>("uiRoot/btnHome");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
    txtStarNum = &Child<engine::FontText>("uiRoot/starRoot/txtStarNum");
}

void DecorateUnlockView::OnOpen() {
    UIWindowBase::OnOpen();
    // Shows what is left to spend, not what was earned: 12 stars collected and 5 consumed show 7.
    const DecorateProxy* proxy = Proxy();
    if (engine::FontText* text = txtStarNum.Get())
        text->SetText(std::to_string(proxy ? proxy->RemainingStarCount() : 0));
}

void DecorateUnlockView::OnCompleteEnterAnim() {
    UIWindowBase::OnCompleteEnterAnim();
    // Waits for the entrance to finish. Sent from OnOpen, the guide step would be announced while
    // the window is still animating in.
    EventManager::Send(GameEvents::GuideStep{GUIDE_UNLOCK, false});
}

void DecorateUnlockViewMediator::OnRegister() {
    auto* view = ViewAs<DecorateUnlockView>();
    if (!view) return;
    const engine::WeakRef<DecorateUnlockView> ref(view);
    // Both buttons leave the finished level for the home screen.
    const auto leave = [ref] {
        // The guide calls and the exit event do not need the window, so they run even if it is
        // gone. The window is looked up after the event is sent, so one destroyed while the event
        // is handled is skipped.
        GuideManager::Instance().HideGuideHandleOnUI();
        GuideManager::Instance().SetGuidingFlag();
        EventManager::Send(GamePlayEvent::Exit{});
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, false);
    };
    OnClick(view->btnHome, *view, leave);
    OnClick(view->btnContinue, *view, leave);
}

std::vector<std::string> DecorateUnlockViewMediator::ListNotificationInterests() const {
    return {NotiName::GUIDE_START_BY_ID};
}

void DecorateUnlockViewMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    auto* view = ViewAs<DecorateUnlockView>();
    // The pointer form of any_cast gives null instead of throwing when the body is empty or holds
    // another type. The id is tested before it is read below, so such a notification is ignored,
    // as is one that arrives while the window is inactive or that names another guide.
    const auto* id = std::any_cast<int32_t>(&notification.GetBody());
    if (!view || !view->GetGameObject().ActiveInHierarchy() || !id || *id != DecorateUnlockView::GUIDE_UNLOCK)
        return;
    if (engine::Image* button = view->btnContinue.Get())
        GuideManager::Instance().ShowGuideHandOnUIAt(button->GetGameObject().GetTransform());
    // The guide is completed as soon as the hand has been requested, without waiting for a click,
    // and also when the button is missing.
    GuideManager::Instance().CompleteGuide(DecorateUnlockView::GUIDE_UNLOCK, false);
}

// ---- scene completed ----

void DecorateSceneCompleted::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnContinue = &Child<engine::Image>("uiRoot/btnContinue");
    txtButton = &Child<engine::FontText>("uiRoot/btnContinue/txtButton");
    effectNode = &Child("uiRoot/effectNode");
    decorateNode = &Child("uiRoot/decorateNode");
}

DecorateView* DecorateSceneCompleted::CreateDecorate(engine::GameObject& parent, int32_t sceneId,
                                                     float initSize, float offsetY) {
    return CreateDecorateUnder(parent, sceneId, initSize, offsetY);
}

void DecorateSceneCompleted::OnOpen() {
    UIWindowBase::OnOpen();
    const engine::WeakRef<DecorateSceneCompleted> self(this);
    // Both waits belong to mScope, so OnClose can cancel them. The button's delay of 1.8 is
    // shorter than the particles' 2.0, so a player can continue and close the window before the
    // particles are due.
    mScope.Add(CommonUtils::DelayExec(PARTICLE_DELAY, [self] {
        DecorateSceneCompleted* window = self.Get();
        engine::GameObject* node = window ? window->effectNode.Get() : nullptr;
        // One effect is held at a time. Taking a second would overwrite the only reference through
        // which OnClose returns the first.
        if (!node || window->mEffectObj) return;
        if (engine::GameObject* effect = PoolManager::Instance()->Take(PARTICLE_PATH, 1)) {
            effect->GetTransform().SetParent(&node->GetTransform(), false);
            // A pooled object may still have the pose of its last use, so scale, position and
            // rotation are reset before it becomes visible.
            effect->GetTransform().SetLocalScale(glm::vec3(1.0f));
            effect->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            effect->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
            effect->SetActive(true);
            window->mEffectObj = effect;
        }
    }));
    const DecorateProxy* proxy = Proxy();
    // The label depends on the last scene, not on the one being shown. With five scenes, finishing
    // scene 3 offers a new one, and once scene 5 is restored the label is the plain continue.
    const bool lastDone = proxy && proxy->IsSceneBuildCompleted(DecorateProxy::MaxSceneId());
    if (engine::FontText* text = txtButton.Get())
        text->SetText(I18N::T(lastDone ? "UI_COMMON_CONTINUE" : "UI_DECORATE_NEW"));
    // Hidden until the delay below ends, so the celebration cannot be skipped at once.
    if (engine::Image* button = btnContinue.Get()) button->GetGameObject().SetActive(false);
    mScope.Add(CommonUtils::DelayExec(BUTTON_DELAY, [self] {
        DecorateSceneCompleted* window = self.Get();
        engine::Image* button = window ? window->btnContinue.Get() : nullptr;
        if (!button) return;
        engine::Transform& transform = button->GetGameObject().GetTransform();
        button->GetGameObject().SetActive(true);
        // Starts at 0.3 in width and height and grows to full size; OutBack overshoots a little
        // before it settles.
        transform.SetLocalScale({0.3f, 0.3f, 1.0f});
        engine::Tweens::Scale(transform, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
    }));
    SendNotification(NotiName::PLAY_SOUND, std::string(SOUND));
}

void DecorateSceneCompleted::OnRefresh(const UIArgs& args) {
    // The first argument must hold exactly an int32_t. Otherwise SceneId and the copy already on
    // show stay as they are.
    const int32_t* id = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    engine::GameObject* parent = decorateNode.Get();
    if (!id || !parent) return;
    SceneId = *id;
    // The previous copy is recycled before the new one is made, so a repeated refresh does not
    // stack two scenes under the node.
    if (DecorateView* old = mDecorateView.Get()) old->Recycle();
    DecorateView* view = CreateDecorate(*parent, SceneId, initScale, 0.0f);
    mDecorateView = view;
    if (!view) return;
    if (engine::GameObject* root = view->root.Get()) {
        // The copy is created at initScale, 0.45, and grows from there to targetScale, 0.8.
        engine::Tween grow = engine::Tweens::Scale(root->GetTransform(), {targetScale, targetScale, 1.0f},
                                                   scaleParam.Duration);
        Eased(grow, scaleParam.AnimationCurve, engine::Ease::OutBack);
    }
    const WindowFadeToParam fade = FadeParam();
    for (engine::Image* image : view->SkeletonImages()) {
        // Alpha has to be 0 before the tween starts; an image already opaque would show no fade
        // towards 1.
        image->SetColor(engine::Color{}.WithAlpha(0.0f));
        engine::Tween tween = engine::Tweens::Fade(*image, 1.0f, fade.animParam.Duration);
        Eased(tween, fade.animParam.AnimationCurve, engine::Ease::Linear);
    }
    view->Replay();
    view->inputEnabled = false;
}

void DecorateSceneCompleted::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                                       const UIArgs& objs) {
    UIWindowBase::EnterAnim(animComplete, callBack, objs);
    // The framework's zoom and fade, over a darker mask.
    if (engine::Image* mask = bgMask.Get()) {
        // Has to follow the base call: it stops a fade started there on the same mask, which would
        // otherwise pull the alpha towards a different end value.
        engine::Tweens::Kill(mask);
        const WindowFadeToParam fade = FadeParam();
        engine::Tweens::Fade(*mask, MASK_ALPHA, fade.animParam.Duration)
            .SetEase(fade.animParam.AnimationCurve);
    }
}

void DecorateSceneCompleted::OnClose() {
    // Cancelled first, so that no pending wait can take a new particle or show the button while
    // the window is being cleared.
    mScope.Cancel();
    if (engine::GameObject* effect = mEffectObj.Get()) {
        effect->SetActive(false);
        // Returned under the same path it was taken with, and switched off beforehand so that it
        // does not go on playing in the pool.
        PoolManager::Instance()->Return(PARTICLE_PATH, *effect);
    }
    mEffectObj = nullptr;
    if (DecorateView* view = mDecorateView.Get()) view->Recycle();
    mDecorateView = nullptr;
    UIWindowBase::OnClose();
}

void DecorateSceneCompletedMediator::OnRegister() {
    auto* view = ViewAs<DecorateSceneCompleted>();
    if (!view) return;
    OnClick(view->btnContinue, *view, [this] { OnContinue(); });
}

void DecorateSceneCompletedMediator::OnContinue() {
    auto* view = ViewAs<DecorateSceneCompleted>();
    const DecorateProxy* proxy = Proxy();
    if (!view || !proxy) return;
    // Copied before the close call, because the window may no longer be there to read from
    // afterwards.
    const int32_t scene = view->SceneId;
    UIManager::Instance().CloseUIWindow(view, false);
    // Relies on scene numbers without gaps: after scene 2 of 5, both notifications carry 3. The
    // scene change goes out before the refresh.
    if (scene != DecorateProxy::MaxSceneId()) {
        SendNotification(NotiName::CHANGE_DECORATE_SCENE, scene + 1);
        SendNotification(NotiName::REFRESH_DECORATE_VIEW, scene + 1);
    } else if (DecorateProxy* decorate = Proxy(); decorate && decorate->IsCompleted()) {
        // Restoring the last scene is not enough by itself; the proxy must report all scenes
        // complete before the end window opens.
        UIManager::Instance().OpenUIWindow<DecorateEndView>({}, true);
    }
}

// ---- end ----

void DecorateEndView::OnBind() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    btnClose = &Child<engine::Image>("uiRoot/btnClose");
    btnConfirm = &Child<engine::Image>("uiRoot/btnConfirm");
}

void DecorateEndView::OnOpen() {
    UIWindowBase::OnOpen();
    // The request for this window is cleared on opening, not on closing, so quitting while it is
    // on screen does not bring it back.
    if (DecorateProxy* proxy = Proxy()) proxy->EndViewPopup();
}

void DecorateEndViewMediator::OnRegister() {
    auto* view = ViewAs<DecorateEndView>();
    if (!view) return;
    const engine::WeakRef<DecorateEndView> ref(view);
    // Both buttons share this handler, since the window only informs and offers no choice.
    const auto close = [ref] {
        if (auto* v = ref.Get()) UIManager::Instance().CloseUIWindow(v, true);
    };
    OnClick(view->btnClose, *view, close);
    OnClick(view->btnConfirm, *view, close);
}

} // namespace merrowin
