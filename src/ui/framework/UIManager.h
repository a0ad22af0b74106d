#pragma once

#include "engine/Lifetime.h"
#include "engine/Reactive.h"
#include "engine/render/Camera.h"
#include "framework/MonoSingleton.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UISystemEvent.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/UIWindowRegistry.h"

#include <deque>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {

namespace engine {
class RectTransform;
}

class CommonFloatTipsUI;

// The one entry through which windows open, close, are found and destroyed, by class name: each
// window with its mediator, on its layer and back stack, with its animations. It also keeps the
// counted touch lock, the toast queue, the shared dimming mask and the common tips dialog. A component
// on the UI root of the current engine's scene, kept across scene loads.
class UIManager : public MonoSingleton<UIManager> {
public:
    static constexpr std::string_view FLOAT_TIPS_PATH =
        "Assets/Game/GameRes/Prefabs/UI/prefab_common_float_tips.prefab";
    static constexpr int FLOAT_TIPS_CAPACITY = 2;
    static constexpr std::string_view MASK_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Common/prefab_common_ui_mask.prefab";
    static constexpr std::string_view MAIN_BG_VIEW = "Vantorel.UI.MainBgView";
    // The windows that stand on the home background.
    static const std::set<std::string, std::less<>> HOME_BACKGROUND_WINDOWS;

    // The manager of the current engine, made on first use; throws std::logic_error with no engine.
    static UIManager& Instance();
    // The same, or null when there is none (no engine, or it quits).
    static UIManager* TryInstance() { return MonoSingleton<UIManager>::Instance(); }

    // Once: the UI camera and its layers, the touch shield, the companion components, the window
    // handlers of the event hub and the safe-area shifts.
    void Init() override;
    bool IsInit() const { return mIsInit; }

    // ---- windows ----
    UIWindowBase* OpenUIWindow(const std::string& uiClassName, bool isPlayAnim, bool isChromePage,
                               const UICallBack& callback = {}, const UIArgs& objs = {});
    template <class T>
    T* OpenUIWindow(const UICallBack& callBack = {}, bool isPlayAnim = true, const UIArgs& param = {}) {
        return dynamic_cast<T*>(OpenUIWindow(ClassNameOf<T>(), isPlayAnim, false, callBack, param));
    }
    // A page of the home tab bar: no animation, sorting order 10.
    template <class T> T* OpenChromeUIWindow(const UIArgs& param = {}) {
        return dynamic_cast<T*>(OpenUIWindow(ClassNameOf<T>(), false, true, {}, param));
    }
    // Runs the whole close, also for a window already closed.
    void CloseUIWindow(UIWindowBase* ui, bool isPlayAnim = true, const UICallBack& callback = {},
                       const UIArgs& objs = {});
    // Closes the open window of that name; nothing when none is open.
    void CloseUIWindow(std::string_view uiClassName, bool isPlayAnim = false, const UICallBack& callback = {},
                       const UIArgs& objs = {});
    template <class T>
    void CloseUIWindow(bool isPlayAnim = true, const UICallBack& callback = {}, const UIArgs& objs = {}) {
        CloseUIWindow(std::string_view(ClassNameOf<T>()), isPlayAnim, callback, objs);
    }
    void CloseUIWindowCallBack(UIWindowBase* uiBaseWindow, const UIArgs& objs);
    // A hidden instance of the class from its template. Throws for a class or template that is not there.
    UIWindowBase* CreateUIWindow(const std::string& uiClassName);
    void DestroyUI(UIWindowBase* uiWindow);
    void DestroyAllUI();
    void DestroyAllActiveUI();
    void DestroyAllHideUI();

    UIWindowBase* GetUI(std::string_view uiName) const;
    template <class T> T* GetUI() const { return dynamic_cast<T*>(GetUI(ClassNameOf<T>())); }
    UIWindowBase* GetHideUI(std::string_view uiClassName) const;
    bool GetIsExits(const UIWindowBase* ui) const;
    bool GetIsExitsHide(const UIWindowBase* ui) const;
    void AddUI(UIWindowBase* ui);
    void RemoveUI(UIWindowBase* ui);
    void AddHideUI(UIWindowBase* ui);
    void RemoveHideUI(UIWindowBase* ui);

    bool IsTop(std::string_view uiName) const;
    int GetOpenedUIs() const;
    int GetOpenedUICountExclude(const std::set<std::string, std::less<>>& excludeList) const;
    int GetOpenedUICount(UIType uiType) const;
    // The highest canvas order among open windows with a canvas; the smallest int when none has.
    int GetExistMaxOrder() const;
    template <class T> int GetUICanvasOrder() const { return CanvasOrderOf(GetUI(ClassNameOf<T>())); }

    // ---- the touch lock: while the count is above 0 a full-screen shield swallows every touch ----
    void LockTouch();
    // Never below 0: an unlock without a lock is logged and leaves 0.
    void UnlockTouch();
    void ForceUnlockTouch();
    bool IsTouchLocked() const { return mLockTouchRefCount.Value() != 0; }
    int TouchLockCount() const { return mLockTouchRefCount.Value(); }
    engine::Observable<int> TouchLockChanges() const { return mLockTouchRefCount.AsObservable(); }

    // ---- toasts: shown one after another, the head showing ----
    void PushMessage(std::string msg);
    const std::deque<std::string>& FloatMessageQueue() const { return mFloatMessageQueue; }

    // ---- the shared dimming mask, used by tutorial highlights ----
    void ShowMask(const std::string& sortingLayerId, int sortingOrder, float alpha = 1.0f);
    void HideMask();
    engine::GameObject* MaskObject() const { return mMaskObject.Get(); }

    // The common title-and-text dialog; the texts are shown as they are (callers localise them).
    void OpenCommonDialog(std::string txtTitle, std::string txtContent, std::function<void()> callback = {});

    // Width and height of the UI root in canvas units.
    glm::vec2 GetRealGameSize() const;

    // The camera of the window layer; null without one (labels over the board then stay put).
    engine::Camera* UICamera() const { return mUICamera.Get(); }
    // The screen point of the middle of `rect`'s top edge, where a bubble about it is anchored (the
    // world point itself without a UI camera).
    glm::vec2 ScreenPointAbove(const engine::RectTransform& rect) const;
    void SetUICamera(engine::Camera* camera) { mUICamera = camera; }
    engine::GameObject* UIRootNode() const { return mUIRootNode.Get(); }

    UILayerManager& GetUILayerManager();
    UIAnimManager& GetUIAnimManager();
    UIStackManager& GetUIStackManager();

    template <class T> static const std::string& ClassNameOf() {
        return UIWindowRegistry::Instance().ClassNameOf<T>();
    }

protected:
    void OnDestroy() override;

private:
    void RegisterUIMediator(UIWindowBase* ui);
    void InitSafeArena();
    void ShowMessage();
    void BuildRoot();
    void RegisterTemplates();
    static int CanvasOrderOf(const UIWindowBase* ui);

    engine::WeakRef<engine::GameObject> mUIRootNode;
    engine::WeakRef<engine::Camera> mUICamera;
    engine::WeakRef<engine::GameObject> mTouchShield;
    std::map<std::string, engine::WeakRef<UIWindowBase>, std::less<>> mOpenedUIDict;
    std::map<std::string, engine::WeakRef<UIWindowBase>, std::less<>> mHideUIDict;
    engine::ReactiveProperty<int> mLockTouchRefCount{0};
    std::deque<std::string> mFloatMessageQueue;
    engine::WeakRef<engine::GameObject> mMaskObject;
    std::vector<std::pair<UIEvent, UISystemEvent::HandlerId>> mHandlers;
    bool mIsInit = false;
};

// Holds one touch lock for its lifetime: an animation dropped before its end (its level left mid-way)
// still gives the lock back, to the manager it took it from.
class ScopedTouchLock {
public:
    ScopedTouchLock();
    ~ScopedTouchLock();
    ScopedTouchLock(const ScopedTouchLock&) = delete;
    ScopedTouchLock& operator=(const ScopedTouchLock&) = delete;

private:
    engine::WeakRef<UIManager> mManager;
};

} // namespace merrowin
