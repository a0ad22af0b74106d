#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Transform;
} // namespace engine

class UIWindowBase;

// The arguments handed through an open or close to its callback, or to a window's refresh.
using UIArgs = std::vector<std::any>;
// A callback of the window machinery: the window and the arguments.
using UICallBack = std::function<void(UIWindowBase*, const UIArgs&)>;
// What a window's animation calls when it has finished: the window, the completion, the arguments.
using UIAnimCallBack = std::function<void(UIWindowBase*, const UICallBack&, const UIArgs&)>;

// The window layers, drawn in this order; each but Upper has its own back stack.
enum class UIType { GameUI = 0, Fixed = 1, Normal = 2, TopBar = 3, Upper = 4, PopUp = 5 };

// The steps of a window's life at which the UI event hub tells its handlers.
enum class UIEvent {
    OnOpen = 0,
    OnOpened = 1,
    OnClose = 2,
    OnClosed = 3,
    OnHide = 4,
    OnShow = 5,
    OnInit = 6,
    OnDestroy = 7,
    OnRefresh = 8,
    OnStartEnterAnim = 9,
    OnCompleteEnterAnim = 10,
    OnStartExitAnim = 11,
    OnCompleteExitAnim = 12,
};
std::string_view UIEventName(UIEvent event);

// The default window animations, set on the scene (CustomParam): each a number and the tween
// setting of the move.
struct WindowZoomInParam {
    float initSize = 0.8f; // scale of the content root when the entry starts
    AnimationParam animParam;
};
struct WindowFadeToParam {
    float initAlpha = 0.0f; // alpha of the content root when the entry starts; animParam drives all fades
    AnimationParam animParam;
};
struct WindowZoomOutParam {
    float targetSize = 0.8f; // scale the content root shrinks to on exit
    AnimationParam animParam;
};

// What every window component shares: the class name under which the window manager keeps it.
class UIBase : public engine::UIView {
public:
    // The namespace-qualified class name ("Vantorel.UI.ShopView").
    std::string UIClassName;

    // Stores the class name when it is not empty, then runs OnInit.
    void Init(const std::string& uiClassName);
    void Dispose() { OnUIDestroy(); }

    virtual void OnInit() {}
    // Destroys the window's object.
    virtual void OnUIDestroy();

protected:
    // A window without widgets of its own binds nothing.
    void OnBind() override {}
};

// Base of every window. The window manager drives it through its life; callers hand data to an
// opened window with Refresh.
class UIWindowBase : public UIBase {
public:
    enum class WindowStatus { Create = 0, Open = 1, Close = 2, OpenAnim = 3, CloseAnim = 4, Hide = 5 };

    // The opacity a dimming background fades to on entry.
    static constexpr float BG_MASK_ALPHA = 0.82f;

    // ---- set on the window's template ----
    std::string cameraKey; // empty: the first camera's layers
    UIType uiType = UIType::Normal;
    WindowStatus windowStatus = WindowStatus::Create;
    engine::WeakRef<engine::Image> bgMask;      // the full-screen dimming background
    engine::WeakRef<engine::GameObject> uiRoot; // the content, zoomed and faded by the default animations
    float posZ = 0.0f;
    engine::WeakRef<engine::GameObject> topRectTrans, midRectTrans, rootRectTrans; // moved for a notch
    bool fullScreen = false;   // closes without the default exit animation
    bool isChromePage = false; // a page of the home tab bar; set by every open
    // A page that also opens as a window (the shop): as a window it covers what opened it, a pop-up
    // among them, so it stands on the pop-up layer then.
    bool alsoPopUp = false;

    // The layer the window stands on and whose back stack holds it while open.
    UIType Layer() const { return alsoPopUp && !isChromePage ? UIType::PopUp : uiType; }
    bool entering = false;     // while the default entry plays

    // Raises OnRefresh (its handlers get no arguments), then runs OnRefresh(args).
    void Refresh(const UIArgs& args);
    // The back key: OnBackPressed, unless a tutorial guide is showing.
    void Back();
    // A one-shot / repeating timer of the window object's life (not of its opening): it keeps firing
    // while the window is hidden, and ends with the object.
    void Delay(float secs, std::function<void()> action);
    void Interval(float secs, std::function<void()> action);
    void SendNotification(const std::string& notiName, std::any body = {});
    // The canvas group of the content root, added when missing.
    engine::CanvasGroup& GetRootCanvasGroup();

    // ---- virtual operations, in the order windows override them ----
    virtual void NotchScreenAdpater();
    // Every text under the window that shows a key shows that key's text again.
    virtual void UpdateI18NTextTags();
    // Closes the window with its exit animation.
    virtual void OnBackPressed();
    // Refreshes the texts.
    virtual void OnOpen();
    virtual void OnClose() {}
    virtual void OnHide() {}
    virtual void OnShow() {}
    virtual void OnRefresh(const UIArgs& args) { (void)args; }
    // The entry: zoom and fade in, then animComplete. A window without content root finishes at once.
    virtual void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                           const UIArgs& objs);
    virtual void OnCompleteEnterAnim() { entering = false; }
    // The exit: zoom out and fade with touch locked, then animComplete; at once for a full-screen one.
    virtual void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIArgs& objs);
    virtual void OnCompleteExitAnim() {}
    virtual void Show();
    virtual void Hide();
    // The home tab bar sorts at its own fixed order.
    virtual bool IsChromeBar() const { return false; }

    // Tutorial highlight: the shared mask just under the window's canvas order + 3, the button raised
    // above it on a canvas of its own.
    virtual void ShowGuideOnButton(engine::GameObject& btnRect, float alpha = 0.0f);
    virtual void RemoveGuideCanvasOnButton(engine::GameObject& btnRect) { RemoveHighCanvas(btnRect); }
    // The window is closing: a tutorial highlight of it still up (the shared mask just above its
    // canvas, and the hand) goes with it, so that no mask is left over the screens that follow.
    // Another window's mask stays.
    void EndGuideHighlight();
    // Gives the element a canvas of its own on the target canvas's layer, 3 above it; and back.
    static void HighRenderElement(engine::GameObject& element, const engine::Canvas& targetCanvas);
    static void RemoveHighCanvas(engine::GameObject& element);

protected:
    UIWindowBase() = default;

    // The top area of a window that adapts to a notch on its own keeps clear of the notch above and of
    // the bar below, on a notched screen only; its sides stay. Its edges lie those shifts inside its
    // anchors (FromAnchors), or move in by them from where the layout put them (FromEdges).
    enum class NotchInset { FromAnchors, FromEdges };
    static void InsetForNotch(engine::GameObject* area, NotchInset from);

private:
    engine::Tween FadeRoot(float alpha, const AnimationParam& param);
};

} // namespace merrowin
