/*
 * Gives windows their common behaviour: entry and exit animations, notch insets, relocalized
 * texts, timers tied to the window, and the guide highlight. EnterAnim and ExitAnim start tweens
 * and report back through a completion callback, which runs at once when there is nothing to
 * animate and is skipped if the window has died meanwhile. Animation settings come from
 * CustomParam, or from built-in defaults without it. The highlight methods share one stacking
 * rule: the mask lies two orders above the window's canvas and the raised element three.
 */
#include "ui/framework/UIWindowBase.h"

#include "engine/GameObject.h"
#include "engine/Reactive.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/VantorelAPIExtension.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISystemEvent.h"
#include "ui/level/GuideManager.h"

#include <cmath>
#include <memory>
#include <stdexcept>

namespace merrowin {
namespace {

// Looked up on each call, so the defaults serve only as long as no CustomParam instance exists.
const WindowZoomInParam& ZoomIn() {
    static const WindowZoomInParam defaults;
    const CustomParam* param = CustomParam::Instance();
    return param ? param->windowZoomInParamNew : defaults;
}
const WindowFadeToParam& FadeTo() {
    static const WindowFadeToParam defaults;
    const CustomParam* param = CustomParam::Instance();
    return param ? param->windowFadeToParamNew : defaults;
}
const WindowZoomOutParam& ZoomOut() {
    static const WindowZoomOutParam defaults;
    const CustomParam* param = CustomParam::Instance();
    return param ? param->windowZoomOutParamNew : defaults;
}

} // namespace

// Indexed by the enum's value, so the names must keep the enum's order. A value outside the table,
// a negative one included since the cast makes it huge, gives the generic name.
std::string_view UIEventName(UIEvent event) {
    static constexpr std::string_view names[] = {"OnOpen",
                                                 "OnOpened",
                                                 "OnClose",
                                                 "OnClosed",
                                                 "OnHide",
                                                 "OnShow",
                                                 "OnInit",
                                                 "OnDestroy",
                                                 "OnRefresh",
                                                 "OnStartEnterAnim",
                                                 "OnCompleteEnterAnim",
                                                 "OnStartExitAnim",
                                                 "OnCompleteExitAnim"};
    const auto index = static_cast<std::size_t>(event);
    return index < std::size(names) ? names[index] : "UIEvent";
}

// An empty name keeps the current UIClassName. The name is set first, so OnInit can already read
// it.
void UIBase::Init(const std::string& uiClassName) {
    if (!uiClassName.empty()) UIClassName = uiClassName;
    OnInit();
}

void UIBase::OnUIDestroy() {
    GetGameObject().Destroy();
}

// Handlers hear of the refresh before the window applies it, and they get an empty argument list;
// the real arguments go to OnRefresh alone.
void UIWindowBase::Refresh(const UIArgs& args) {
    UISystemEvent::Dispatch(this, UIEvent::OnRefresh, {});
    OnRefresh(args);
}

// While a guide step is running the back action is swallowed. Only this path is gated: calling
// OnBackPressed directly still closes the window.
void UIWindowBase::Back() {
    if (GuideManager::Instance().mGuiding) return;
    OnBackPressed();
}

// The subscription is bound to the window's object, so an action that captures the window does not
// outlive it.
void UIWindowBase::Delay(float secs, std::function<void()> action) {
    engine::Timer(secs)
        .Subscribe([action = std::move(action)](const engine::Unit&) {
            if (action) action();
        })
        .AddTo(GetGameObject());
}

// Repeats until the window's object goes; no handle is returned, so the caller cannot stop it
// sooner.
void UIWindowBase::Interval(float secs, std::function<void()> action) {
    engine::Interval(secs)
        .Subscribe([action = std::move(action)](std::int64_t) {
            if (action) action();
        })
        .AddTo(GetGameObject());
}

void UIWindowBase::SendNotification(const std::string& notiName, std::any body) {
    GameFacade::Instance().SendNotification(notiName, std::move(body));
}

// The top and middle pieces are moved from where they stand, so a second call would shift them
// again, while the root's offsets are set outright. With a top shift of 80 and a down shift of 51,
// the top piece drops by 80, the middle one by 51, and the root gets a bottom offset of 25
// (integer division) and a top offset of -80.
void UIWindowBase::NotchScreenAdpater() {
    const CustomParam* param = CustomParam::Instance();
    if (!param || !param->isNotchScreen) return;
    const int32_t top = ConstDefine::NOTCH_SCR_TOP_SHIFT;
    const int32_t down = ConstDefine::NOTCH_SCR_DOWN_SHIFT;
    const auto shiftY = [](engine::GameObject* object, int32_t by) {
        if (!object) return;
        if (engine::RectTransform* rect = engine::RectTransform::Of(object->GetTransform())) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() - glm::vec2(0.0f, static_cast<float>(by)));
            return;
        }
        glm::vec3 position = object->GetTransform().LocalPosition();
        position.y -= static_cast<float>(by);
        object->GetTransform().SetLocalPosition(position);
    };
    shiftY(topRectTrans.Get(), top);
    shiftY(midRectTrans.Get(), down);
    // The content keeps clear of the notch above and of half the bar below.
    if (engine::GameObject* root = rootRectTrans.Get())
        if (engine::RectTransform* rect = engine::RectTransform::Of(root->GetTransform()))
            rect->SetOffsets({0.0f, static_cast<float>(down / 2)}, {0.0f, static_cast<float>(-top)});
}

// FromAnchors overwrites the vertical offsets and can be repeated; the other mode adds to the
// current ones and accumulates. With offsets 10 and -20, down 30 and top 60, the first gives 30
// and -60, the second 40 and -80. The horizontal offsets stay as they are.
void UIWindowBase::InsetForNotch(engine::GameObject* area, NotchInset from) {
    const CustomParam* param = CustomParam::Instance();
    engine::RectTransform* rect = area ? engine::RectTransform::Of(area->GetTransform()) : nullptr;
    if (!param || !param->isNotchScreen || !rect) return;
    const glm::vec2 min = rect->OffsetMin(), max = rect->OffsetMax();
    const float down = static_cast<float>(ConstDefine::NOTCH_SCR_DOWN_SHIFT);
    const float top = static_cast<float>(ConstDefine::NOTCH_SCR_TOP_SHIFT);
    if (from == NotchInset::FromAnchors)
        rect->SetOffsets({min.x, down}, {max.x, -top});
    else
        rect->SetOffsets({min.x, min.y + down}, {max.x, max.y - top});
}

// Texts without a key are passed over, since their content was set directly and has nothing to be
// looked up again.
void UIWindowBase::UpdateI18NTextTags() {
    for (engine::TextGraphic* text : GetGameObject().GetComponentsInChildren<engine::TextGraphic>(true))
        if (!text->Key().empty()) text->Relocalize();
}

// Falls back to the window's own object when there is no uiRoot, and adds the group on first use,
// so callers can fade without checking.
engine::CanvasGroup& UIWindowBase::GetRootCanvasGroup() {
    engine::GameObject& root = uiRoot ? *uiRoot.Get() : GetGameObject();
    engine::CanvasGroup* group = root.GetComponent<engine::CanvasGroup>();
    return group ? *group : root.AddComponent<engine::CanvasGroup>();
}

// The fade starts from the group's current alpha, so a caller wanting another start must set it
// beforehand, as EnterAnim does. The lambdas hold the group by reference, hence the group's token
// handed to the tween.
engine::Tween UIWindowBase::FadeRoot(float alpha, const AnimationParam& param) {
    engine::CanvasGroup& group = GetRootCanvasGroup();
    return engine::Tweens::To<float>(
               group.Token(), [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
               alpha, param.Duration)
        .SetEase(param.AnimationCurve)
        .SetTarget(&group);
}

void UIWindowBase::OnBackPressed() {
    UIManager::Instance().CloseUIWindow(this, true);
}

void UIWindowBase::OnOpen() {
    UpdateI18NTextTags();
}

void UIWindowBase::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                             const UIArgs& objs) {
    // Everything is captured by copy because the tween may end long after the parameters are gone;
    // the token guards the raw window pointer.
    const auto finish = [this, token = Token(), animComplete, callBack, objs] {
        if (token.IsAlive() && animComplete) animComplete(this, callBack, objs);
    };
    engine::GameObject* root = uiRoot.Get();
    const WindowFadeToParam& fade = FadeTo();
    // The mask's fade is not waited for: completion depends on the root alone.
    if (engine::Image* mask = bgMask.Get()) {
        VantorelAPIExtension::TransparentChildren(mask->GetGameObject());
        engine::Tweens::Fade(*mask, BG_MASK_ALPHA, fade.animParam.Duration)
            .SetEase(fade.animParam.AnimationCurve);
    }
    if (!root) {
        // Nothing to zoom or fade: the entry is over at once.
        finish();
        // Leaves before the entering flag is set, as no animation of the root is under way.
        return;
    }
    const WindowZoomInParam& zoom = ZoomIn();
    // The starting scale and alpha must be in place before their tweens, which run from the
    // current values.
    root->GetTransform().SetLocalScale({zoom.initSize, zoom.initSize, 1.0f});
    engine::Tweens::Scale(root->GetTransform(), glm::vec3(1.0f), zoom.animParam.Duration)
        .SetEase(zoom.animParam.AnimationCurve);
    GetRootCanvasGroup().SetAlpha(fade.initAlpha);
    // The end of the fade, not of the zoom, completes the entry; a zoom with a longer duration
    // would still be running then.
    FadeRoot(1.0f, fade.animParam).OnComplete(finish);
    entering = true;
}

// A full-screen window skips the animation and takes no touch lock. Otherwise touches are locked
// and completion waits for the root's two tweens and the mask's one, whichever of them exist.
void UIWindowBase::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                            const UIArgs& objs) {
    if (fullScreen) {
        if (animComplete) animComplete(this, callBack, objs);
        return;
    }
    // The lock lasts until the last tween ends; should the tweens go with their objects first, the lock
    // goes with them.
    struct Pending {
        int count = 0;
        std::unique_ptr<ScopedTouchLock> lock = std::make_unique<ScopedTouchLock>();
    };
    // Shared by the copies of the closure held by the tweens, so the lock is also freed when those
    // copies are dropped without being run.
    auto pending = std::make_shared<Pending>();
    auto done = [this, pending, token = Token(), animComplete, callBack, objs] {
        // With root and mask the count goes 3, 2, 1, 0, and only the last call gets past this
        // line.
        if (--pending->count > 0) return;
        // Released before the callback, and even if the window is gone, so the callback does not
        // run under this lock.
        pending->lock.reset();
        if (token.IsAlive() && animComplete) animComplete(this, callBack, objs);
    };
    // The exit has its own zoom settings but shares the fade duration and curve with the entry.
    const WindowFadeToParam& fade = FadeTo();
    engine::GameObject* root = uiRoot.Get();
    engine::Image* mask = bgMask.Get();
    // The full count is made up before any tween starts, so one that ends early cannot bring it to
    // zero while others are still to come.
    if (root) pending->count += 2;
    if (mask) pending->count += 1;
    if (pending->count == 0) {
        // Stands for a single finished step: done brings it to 0 and completes within this call.
        pending->count = 1;
        done();
        return;
    }
    const auto onEnd = [done](engine::Tween& tween) {
        tween.OnKill(done); // completion or the tween's end with its object: the count must move
    };
    if (root) {
        const WindowZoomOutParam& zoom = ZoomOut();
        engine::Tween scale =
            engine::Tweens::Scale(root->GetTransform(), glm::vec3(zoom.targetSize), zoom.animParam.Duration);
        scale.SetEase(zoom.animParam.AnimationCurve);
        onEnd(scale);
        engine::Tween alpha = FadeRoot(0.0f, fade.animParam);
        onEnd(alpha);
    }
    if (mask) {
        engine::Tween maskFade = engine::Tweens::Fade(*mask, 0.0f, fade.animParam.Duration);
        maskFade.SetEase(fade.animParam.AnimationCurve);
        onEnd(maskFade);
    }
}

void UIWindowBase::Show() {
    GetGameObject().SetActive(true);
}

void UIWindowBase::Hide() {
    GetGameObject().SetActive(false);
}

// Without a canvas on the window only the hand is shown. With the canvas at order 10, the mask
// goes to 12 and the button to 13, so the button alone stands out.
void UIWindowBase::ShowGuideOnButton(engine::GameObject& btnRect, float alpha) {
    GuideManager::Instance().ShowGuideHandOnUIAt(btnRect.GetTransform());
    const engine::Canvas* canvas = GetGameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    UIManager::Instance().ShowMask(canvas->sortingLayerName, canvas->sortingOrder + 2, alpha);
    HighRenderElement(btnRect, *canvas);
}

// The mask is shared, so it is hidden only if it is active and sits exactly where
// ShowGuideOnButton puts it for this window: same layer, order plus two. Otherwise the hand and
// bubbles stay too. The button keeps its raised canvas until RemoveHighCanvas is called on it.
void UIWindowBase::EndGuideHighlight() {
    const engine::Canvas* own = GetGameObject().GetComponent<engine::Canvas>();
    UIManager& ui = UIManager::Instance();
    engine::GameObject* mask = ui.MaskObject();
    const engine::Canvas* canvas = mask ? mask->GetComponent<engine::Canvas>() : nullptr;
    if (!own || !mask || !mask->ActiveSelf() || !canvas || canvas->sortingLayerName != own->sortingLayerName ||
        canvas->sortingOrder != own->sortingOrder + 2)
        return;
    ui.HideMask();
    GuideManager::Instance().HideGuideHandleOnUI();
    // A highlight's tip is a bubble on the top layer: left up, it would take the presses meant for the
    // windows that come after.
    GameFacade::Instance().SendNotification(NotiName::HIDE_ITEM_BUBBLES_DOWN);
    GameFacade::Instance().SendNotification(NotiName::HIDE_ITEM_BUBBLES_UP);
}

// An existing canvas is reused, so a repeated call only updates its sorting.
void UIWindowBase::HighRenderElement(engine::GameObject& element, const engine::Canvas& targetCanvas) {
    engine::Canvas* own = element.GetComponent<engine::Canvas>();
    if (!own) {
        // Drawn above the mask, the button must take the taps the mask keeps from the rest.
        own = &element.AddComponent<engine::Canvas>();
        if (!element.GetComponent<engine::GraphicRaycaster>())
            element.AddComponent<engine::GraphicRaycaster>();
    }
    // Without the override a nested canvas would sort with its parent and the order below would
    // have no effect.
    own->overrideSorting = true;
    own->sortingLayerName = targetCanvas.sortingLayerName;
    own->sortingOrder = targetCanvas.sortingOrder + 3;
}

// The raycaster goes first because it works on the canvas. Both are removed immediately, so a
// HighRenderElement call in the same frame finds no canvas and adds a new one.
void UIWindowBase::RemoveHighCanvas(engine::GameObject& element) {
    engine::Canvas* own = element.GetComponent<engine::Canvas>();
    if (!own) return;
    if (auto* receiver = element.GetComponent<engine::GraphicRaycaster>()) receiver->DestroyImmediate();
    own->DestroyImmediate();
}

} // namespace merrowin
