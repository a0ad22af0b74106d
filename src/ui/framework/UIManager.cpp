/*
 * Creates, opens, closes and reuses windows, and runs the touch lock, the toast queue and the mask
 * around them. Each window class has at most one entry in the open map and one in the hidden map;
 * CreateUIWindow starts a window as hidden, OpenUIWindow moves it to the open map, and closing
 * puts it back for reuse. Init builds the camera, the layers and the helper components once, and
 * the component getters call it first, so the first use sets everything up. Windows learn of each
 * step through UISystemEvent and their own hooks. Both maps refer to windows weakly, so lookups
 * must cope with null.
 */
#include "ui/framework/UIManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIView.h"
#include "framework/AssetLoader.h"
#include "framework/PoolManager.h"
#include "services/GameLogManager.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "ui/framework/CommonFloatTipsUI.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/framework/TouchShield.h"
#include "ui/framework/UIHelper.h"
#include "ui/framework/ViewportAdjust.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <stdexcept>

namespace merrowin {
namespace {

// Runs a window's own hook; what it throws is swallowed, as the window machinery must go on.
template <class F> void Swallow(F&& hook) {
    // Nothing is logged here, so a hook that fails leaves no trace; OpenUIWindow has its own
    // handler around OnOpen because that failure should show.
    try {
        hook();
    } catch (...) {
    }
}

} // namespace

const std::set<std::string, std::less<>> UIManager::HOME_BACKGROUND_WINDOWS = {
    "Vantorel.UI.HomePageUI", "Vantorel.UI.GameWinPorvantaUI", "Vantorel.UI.GameWinDecorateUI",
    "Vantorel.UI.GameWinBonusUI"};

UIManager& UIManager::Instance() {
    // Outside a running engine there may be no manager. Code that can run then, such as
    // ScopedTouchLock, uses TryInstance and accepts null.
    UIManager* manager = TryInstance();
    if (!manager) throw std::logic_error("UIManager needs a running engine");
    return *manager;
}

void UIManager::Init() {
    if (mIsInit) return;
    // Set before the work, so a call that comes back to Init from one of the steps below returns
    // at once instead of building a second root.
    mIsInit = true;
    BuildRoot();
    mLockTouchRefCount
        .Subscribe([this](const int& count) {
            if (engine::GameObject* shield = mTouchShield.Get()) {
                // The shield is up as long as at least one lock is held.
                shield->SetActive(count > 0);
                if (TouchShield* taker = shield->GetComponent<TouchShield>()) taker->Follow();
            }
        })
        .AddTo(*this);
    GetGameObject().DontDestroyOnLoad();
    // Must come before RegisterTemplates, which looks up each window's path in the map filled
    // here.
    UIHelper::InitUIAssetPath();
    RegisterTemplates();

    const engine::LivenessToken alive = Token();
    // The event and the returned id are stored together, because OnDestroy needs both to
    // unregister a handler. Only this handler uses the manager itself, hence the guard with its
    // token.
    mHandlers.emplace_back(UIEvent::OnInit,
                           UISystemEvent::RegisterAllUIEvent(
                               UIEvent::OnInit, alive.Guard([this](UIWindowBase* ui, const UIArgs&) {
                                   RegisterUIMediator(ui);
                                   ui->NotchScreenAdpater();
                               })));
    mHandlers.emplace_back(
        UIEvent::OnOpen,
        UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, [](UIWindowBase* ui, const UIArgs&) {
            GameLogManager::Instance().LogUIOpenEvents(ui->UIClassName);
        }));
    mHandlers.emplace_back(
        UIEvent::OnClose,
        UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, [](UIWindowBase* ui, const UIArgs&) {
            GameLogManager::Instance().LogUICloseEvents(ui->UIClassName);
        }));
    mHandlers.emplace_back(
        UIEvent::OnDestroy,
        UISystemEvent::RegisterAllUIEvent(UIEvent::OnDestroy, [](UIWindowBase* ui, const UIArgs&) {
            // Asks for a facade without requiring one, so a window destroyed after the facade is
            // gone still gets through. The mediator is removed by the short class name, whereas
            // RegisterUIMediator looks up its factory by the full one.
            if (auto* facade = engine::Facade::TryInstance())
                facade->RemoveMediator(UIWindowRegistry::ShortName(ui->UIClassName) + "Mediator");
        }));
    // Last, since it takes its reference height from the canvas that BuildRoot made.
    InitSafeArena();
}

void UIManager::OnDestroy() {
    // These registrations are global to UISystemEvent, so they would outlive the manager if they
    // were not taken back one by one.
    for (const auto& [event, id] : mHandlers)
        UISystemEvent::RemoveAllUIEvent(event, id);
    mHandlers.clear();
    MonoSingleton<UIManager>::OnDestroy();
}

void UIManager::BuildRoot() {
    engine::GameObject& holder = GetGameObject().CreateChild("UICamera");
    auto& camera = holder.AddComponent<engine::Camera>();
    camera.SetSpace(engine::DrawSpace::UI);
    // Over the board; the canvas keeps the design size's layout, matched on its height.
    camera.SetDepth(1);
    holder.AddComponent<engine::CanvasScaler>().SetMatchWidthOrHeight(1);
    holder.AddComponent<ViewportAdjust>();
    holder.AddComponent<engine::GraphicRaycaster>();
    mUIRootNode = &holder;
    SetUICamera(&camera);

    auto& layers = GetGameObject().AddComponent<UILayerManager>();
    GetGameObject().AddComponent<UIAnimManager>();
    GetGameObject().AddComponent<UIStackManager>();
    UICameraData data;
    data.key = UILayerManager::DEFAULT_UI_KEY;
    data.root = &holder;
    data.camera = &camera;
    engine::GameObject* parents[6];
    // The children are made in the order of the UIType values, and parents[type] relies on it: 0
    // is GameUI, 1 Fixed, 2 Normal, 3 TopBar, 4 Upper and 5 PopUp. A change to the enum has to be
    // followed here.
    for (int type = 0; type < 6; ++type)
        parents[type] =
            &holder.CreateChild(std::string(UILayerManager::SortingLayerOf(static_cast<UIType>(type))));
    data.gameUILayerParent = parents[0];
    data.fixedLayerParent = parents[1];
    data.normalLayerParent = parents[2];
    data.topbarLayerParent = parents[3];
    data.upperLayerParent = parents[4];
    data.popUpLayerParent = parents[5];
    // Added before the check, because CheckCameraData walks the list.
    layers.uiCameraList.push_back(std::move(data));
    layers.CheckCameraData();

    mTouchShield = &TouchShield::Create(camera).GetGameObject();
    // LockTouch does not call Init, so locks can be held before the shield exists; the count as it
    // stands decides how it starts.
    mTouchShield->SetActive(mLockTouchRefCount.Value() > 0);
}

void UIManager::RegisterTemplates() {
    engine::PrefabRegistry& prefabs = engine::Engine::Current().GetPrefabs();
    // A window class whose layout is not there yet opens as an empty window.
    for (const auto& [name, entry] : UIWindowRegistry::Instance().Entries()) {
        const std::string path = UIHelper::GetAssetPathByUIName(name);
        if (!path.empty() && !prefabs.Has(path) && !AssetLoader::IsExistPath(path))
            prefabs.Register(path, [](engine::GameObject&) {});
    }
}

void UIManager::InitSafeArena() {
    const engine::Screen& screen = engine::Engine::Current().GetScreen();
    const auto height = static_cast<float>(screen.Height());
    const engine::CanvasScaler* scaler =
        mUIRootNode ? mUIRootNode->GetComponent<engine::CanvasScaler>() : nullptr;
    // In canvas units: a screen taller than the reference has a taller canvas (ViewportAdjust).
    const float reference = scaler ? scaler->CanvasSize().y : engine::CanvasScaler::DEFAULT_REFERENCE.y;
    const engine::Rect& safe = screen.SafeArea();
    // Without a screen height the shifts keep their values, and the divisions below are not
    // reached.
    if (height <= 0) return;
    // Converts pixels to canvas units. With a height of 2048, a safe area from y = 64 that is 1856
    // high and a reference of 1920, the top shift is (2048 - 1920) / 2048 * 1920 = 120 and the
    // bottom one 64 / 2048 * 1920 = 60. Fractions are cut off.
    ConstDefine::NOTCH_SCR_TOP_SHIFT =
        static_cast<int32_t>((height - (safe.y + safe.height)) / height * reference);
    ConstDefine::NOTCH_SCR_DOWN_SHIFT = static_cast<int32_t>(safe.y / height * reference);
}

UILayerManager& UIManager::GetUILayerManager() {
    // Init adds the component, which is why the pointer below can be dereferenced without a check.
    Init();
    return *GetGameObject().GetComponent<UILayerManager>();
}
UIAnimManager& UIManager::GetUIAnimManager() {
    Init();
    return *GetGameObject().GetComponent<UIAnimManager>();
}
UIStackManager& UIManager::GetUIStackManager() {
    Init();
    return *GetGameObject().GetComponent<UIStackManager>();
}

void UIManager::RegisterUIMediator(UIWindowBase* ui) {
    const UIWindowRegistry::MediatorFactory* factory =
        UIWindowRegistry::Instance().FindMediator(ui->UIClassName + "Mediator");
    // A mediator is optional; a window without one works through its own hooks alone.
    if (!factory) return;
    GameFacade::Instance().RegisterMediator((*factory)(*ui));
}

UIWindowBase* UIManager::CreateUIWindow(const std::string& uiClassName) {
    Init();
    const UIWindowRegistry::Entry* entry = UIWindowRegistry::Instance().Find(uiClassName);
    // Every failure up to the cast throws a message naming the class or view, so callers get a
    // usable window or an exception, never null.
    if (!entry) throw std::runtime_error("no window class " + uiClassName);
    const std::string path = UIHelper::GetAssetPathByUIName(uiClassName);
    // An empty path is not passed to the pool; it ends in the same error as a template that cannot
    // be made.
    engine::GameObject* object = path.empty() ? nullptr : PoolManager::Instance()->TakeUIWindow(path);
    if (!object) throw std::runtime_error("no window template for " + uiClassName + " at \"" + path + "\"");
    const engine::ViewEntry* view = UIWindowRegistry::ViewOf(uiClassName);
    if (!view) throw std::logic_error("window " + uiClassName + " has no view");
    auto* made = dynamic_cast<UIWindowBase*>(&engine::ViewRegistry::AttachAndBind(*view, *object));
    if (!made) throw std::logic_error("view " + view->name + " is not a window");
    UIWindowBase& window = *made;
    // The event's handlers bind the mediator, which asks for the class name.
    window.UIClassName = uiClassName;
    UISystemEvent::Dispatch(&window, UIEvent::OnInit, {});
    window.windowStatus = UIWindowBase::WindowStatus::Create;
    // If Init throws, the window is still listed and placed, so it can be opened afterwards.
    Swallow([&] { window.Init(uiClassName); });
    // The window begins in the hidden map, where OpenUIWindow finds it on later calls if it is
    // created ahead of time.
    AddHideUI(&window);
    GetUILayerManager().SetLayer(window);
    return &window;
}

UIWindowBase* UIManager::OpenUIWindow(const std::string& uiClassName, bool isPlayAnim, bool isChromePage,
                                      const UICallBack& callback, const UIArgs& objs) {
    Init();
    // The background is opened first so that the window asked for comes after it. The registry is
    // checked because CreateUIWindow throws for an unknown class, and a missing background must
    // not stop the window itself.
    if (HOME_BACKGROUND_WINDOWS.contains(uiClassName) && !GetUI(MAIN_BG_VIEW) &&
        UIWindowRegistry::Instance().Find(MAIN_BG_VIEW))
        if (UIWindowBase* background = OpenUIWindow(std::string(MAIN_BG_VIEW), false, isChromePage))
            background->Refresh({uiClassName});

    // A hidden window is reused first, then one that is already open, which is thus opened again
    // and moved to the front; only then is a new one built.
    UIWindowBase* ui = GetHideUI(uiClassName);
    if (!ui) ui = GetUI(uiClassName);
    if (!ui) ui = CreateUIWindow(uiClassName);
    // Has to be set before SetLayer, which picks the sorting order by it.
    ui->isChromePage = isChromePage;
    RemoveHideUI(ui);
    // Puts the window in the open map before SetLayer runs, so its own order takes part in the
    // maximum. With just the chrome page open at 10, a new ordinary window gets 20 when created
    // and 30 here; a reused one, reset to 0 on closing, gets 20.
    AddUI(ui);
    GetUIStackManager().PushBackUI(*ui);
    GetUILayerManager().SetLayer(*ui);
    ui->windowStatus = UIWindowBase::WindowStatus::OpenAnim;
    UISystemEvent::Dispatch(ui, UIEvent::OnOpen, {});
    // A window whose OnOpen fails still finishes opening, so its status, events and callback stay
    // consistent with its place in the open map.
    try {
        ui->OnOpen();
    } catch (const std::exception& e) {
        engine::Log::Error("[异常]: " + uiClassName + " 打开(OnOpen)出错: " + e.what());
    } catch (...) {
        engine::Log::Error("[异常]: " + uiClassName + " 打开(OnOpen)出错: unknown exception");
    }
    UISystemEvent::Dispatch(ui, UIEvent::OnOpened, {});
    // Without animation the end step runs at once, so the window is in status Open and the
    // callback has run before this method returns.
    if (isPlayAnim)
        GetUIAnimManager().StartEnterAnim(ui, callback, objs);
    else
        GetUIAnimManager().EndEnterAnim(ui, callback, objs);
    GameFacade::Instance().SendNotification(NotiName::OPEN_UI);
    return ui;
}

void UIManager::CloseUIWindow(UIWindowBase* ui, bool isPlayAnim, const UICallBack& callback,
                              const UIArgs& objs) {
    if (!ui) return;
    // Taken out before any animation: while it plays, GetUI no longer finds the window and its
    // order no longer counts towards the maximum.
    RemoveUI(ui);
    if (isPlayAnim) {
        // The closer's callback first, then the end of the close. A callback that throws is logged and
        // the close still ends, so the window is never left shown outside the open map.
        const engine::WeakRef<UIManager> self(this);
        // Holds its own copy of the callback, since the caller's may be gone when the animation
        // ends, and a weak reference to the manager for the same reason.
        UICallBack completion = [self, callback](UIWindowBase* window, const UIArgs& args) {
            if (callback) {
                try {
                    callback(window, args);
                } catch (const std::exception& e) {
                    engine::Log::Error("close callback of " + window->UIClassName + " failed: " + e.what());
                } catch (...) {
                    engine::Log::Error("close callback of " + window->UIClassName + " failed");
                }
            }
            if (UIManager* manager = self.Get()) manager->CloseUIWindowCallBack(window, args);
        };
        ui->windowStatus = UIWindowBase::WindowStatus::CloseAnim;
        GetUIAnimManager().StartExitAnim(ui, completion, objs);
    } else {
        // Without animation the order is reversed: the close is complete before the callback runs,
        // and what the callback throws reaches the caller.
        CloseUIWindowCallBack(ui, objs);
        if (callback) callback(ui, objs);
    }
}

void UIManager::CloseUIWindow(std::string_view uiClassName, bool isPlayAnim, const UICallBack& callback,
                              const UIArgs& objs) {
    // Looks at open windows only; an unknown or hidden name does nothing.
    if (UIWindowBase* ui = GetUI(uiClassName)) CloseUIWindow(ui, isPlayAnim, callback, objs);
}

void UIManager::CloseUIWindowCallBack(UIWindowBase* uiBaseWindow, const UIArgs& objs) {
    (void)objs;
    if (!uiBaseWindow) return;
    // OnClose may destroy the window, so the weak reference is tested before the pointer is used
    // again.
    const engine::WeakRef<UIWindowBase> window(uiBaseWindow);
    uiBaseWindow->windowStatus = UIWindowBase::WindowStatus::Close;
    UISystemEvent::Dispatch(uiBaseWindow, UIEvent::OnClose, {});
    Swallow([&] { uiBaseWindow->OnClose(); });
    if (!window) return;
    uiBaseWindow->EndGuideHighlight();
    GetUILayerManager().RestoreLayer(*uiBaseWindow);
    // From here on IsTop and the back key work with the window below.
    GetUIStackManager().RemoveUI(*uiBaseWindow);
    // One destroyed on its way out is not kept for reuse.
    if (!uiBaseWindow->GetGameObject().IsDestroyRequested()) AddHideUI(uiBaseWindow);
    UISystemEvent::Dispatch(uiBaseWindow, UIEvent::OnClosed, {});
    // Sent last, when the window has left the stacks, so listeners that query the manager see the
    // state after the close.
    GameFacade::Instance().SendNotification(NotiName::CLOSED_UI, uiBaseWindow->UIClassName);
}

void UIManager::DestroyUI(UIWindowBase* uiWindow) {
    if (!uiWindow) return;
    // The entry goes first, so handlers and the window's hook can no longer find it under its
    // name. The hidden map is tried before the open one, and just one entry is removed.
    if (mHideUIDict.contains(uiWindow->UIClassName))
        mHideUIDict.erase(uiWindow->UIClassName);
    else if (auto it = mOpenedUIDict.find(uiWindow->UIClassName); it != mOpenedUIDict.end())
        mOpenedUIDict.erase(it);
    UISystemEvent::Dispatch(uiWindow, UIEvent::OnDestroy, {});
    Swallow([&] { uiWindow->OnUIDestroy(); });
}

void UIManager::DestroyAllUI() {
    DestroyAllActiveUI();
    DestroyAllHideUI();
}

void UIManager::DestroyAllActiveUI() {
    for (auto& [name, window] : mOpenedUIDict)
        if (UIWindowBase* ui = window.Get()) {
            UISystemEvent::Dispatch(ui, UIEvent::OnDestroy, {});
            Swallow([&] { ui->OnUIDestroy(); });
        }
    // Cleared after the loop, so unlike in DestroyUI the names are still listed while the handlers
    // run.
    mOpenedUIDict.clear();
}

void UIManager::DestroyAllHideUI() {
    for (auto& [name, window] : mHideUIDict)
        if (UIWindowBase* ui = window.Get()) {
            UISystemEvent::Dispatch(ui, UIEvent::OnDestroy, {});
            Swallow([&] { ui->OnUIDestroy(); });
        }
    mHideUIDict.clear();
}

UIWindowBase* UIManager::GetUI(std::string_view uiName) const {
    const auto it = mOpenedUIDict.find(uiName);
    // Null stands both for a class that is not listed and for an entry whose window has been
    // destroyed.
    return it == mOpenedUIDict.end() ? nullptr : it->second.Get();
}

UIWindowBase* UIManager::GetHideUI(std::string_view uiClassName) const {
    const auto it = mHideUIDict.find(uiClassName);
    return it == mHideUIDict.end() ? nullptr : it->second.Get();
}

bool UIManager::GetIsExits(const UIWindowBase* ui) const {
    // Asks by class name, not by identity.
    return ui && mOpenedUIDict.contains(ui->UIClassName);
}

bool UIManager::GetIsExitsHide(const UIWindowBase* ui) const {
    return ui && mHideUIDict.contains(ui->UIClassName);
}

void UIManager::AddUI(UIWindowBase* ui) {
    if (!mOpenedUIDict.contains(ui->UIClassName)) mOpenedUIDict.emplace(ui->UIClassName, ui);
    // Runs even when the class was already listed, so opening an open window shows it again.
    ui->Show();
}

void UIManager::RemoveUI(UIWindowBase* ui) {
    if (ui && !ui->UIClassName.empty()) mOpenedUIDict.erase(ui->UIClassName);
}

void UIManager::AddHideUI(UIWindowBase* ui) {
    if (!mHideUIDict.contains(ui->UIClassName)) mHideUIDict.emplace(ui->UIClassName, ui);
    ui->Hide();
}

void UIManager::RemoveHideUI(UIWindowBase* ui) {
    if (ui && !ui->UIClassName.empty()) mHideUIDict.erase(ui->UIClassName);
}

bool UIManager::IsTop(std::string_view uiName) const {
    // Reads the component directly instead of through GetUIStackManager, which would call Init;
    // before Init the answer is simply false.
    const auto* stacks = GetGameObject().GetComponent<UIStackManager>();
    return stacks && stacks->IsTop(uiName);
}

int UIManager::GetOpenedUIs() const {
    // Entries of destroyed windows can remain in the map, so its size would count too many.
    return static_cast<int>(std::count_if(mOpenedUIDict.begin(), mOpenedUIDict.end(),
                                          [](const auto& pair) { return pair.second.Get() != nullptr; }));
}

int UIManager::GetOpenedUICountExclude(const std::set<std::string, std::less<>>& excludeList) const {
    int count = 0;
    for (const auto& [name, window] : mOpenedUIDict)
        if (window.Get() && !excludeList.contains(name)) ++count;
    return count;
}

int UIManager::GetOpenedUICount(UIType uiType) const {
    int count = 0;
    for (const auto& [name, window] : mOpenedUIDict)
        if (const UIWindowBase* ui = window.Get(); ui && ui->uiType == uiType) ++count;
    return count;
}

int UIManager::CanvasOrderOf(const UIWindowBase* ui) {
    const engine::Canvas* canvas = ui ? ui->GetGameObject().GetComponent<engine::Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder : 0;
}

int UIManager::GetExistMaxOrder() const {
    int highest = INT_MIN;
    for (const auto& [name, window] : mOpenedUIDict)
        if (const UIWindowBase* ui = window.Get())
            if (const auto* canvas = ui->GetGameObject().GetComponent<engine::Canvas>())
                highest = std::max(highest, canvas->sortingOrder);
    // INT_MIN when no open window has a canvas. SetLayer adds its step to this, which stays in
    // range as the step is positive.
    return highest;
}

void UIManager::LockTouch() {
    // Locks add up: after two calls, one UnlockTouch leaves the shield up. Changing the value is
    // what triggers the subscriber set in Init.
    mLockTouchRefCount.SetValue(mLockTouchRefCount.Value() + 1);
}

void UIManager::UnlockTouch() {
    // The count must not go below 0: at -1 the next LockTouch would only reach 0 and the shield
    // would stay down.
    if (mLockTouchRefCount.Value() <= 0) {
        engine::Log::Error("UIManager.UnlockTouch without a lock; the count stays at 0");
        mLockTouchRefCount.SetValue(0);
        return;
    }
    mLockTouchRefCount.SetValue(mLockTouchRefCount.Value() - 1);
}

void UIManager::ForceUnlockTouch() {
    // Drops the locks of all holders. A ScopedTouchLock still alive then unlocks at 0 later and
    // logs the error above.
    mLockTouchRefCount.SetValue(0);
}

void UIManager::PushMessage(std::string msg) {
    mFloatMessageQueue.push_back(std::move(msg));
    // The message on show stays at the front until its toast ends, so a size of 1 means nothing
    // else was showing. Of three messages pushed at once, the first appears now and the other two
    // wait for its end callback.
    if (mFloatMessageQueue.size() == 1) ShowMessage();
}

void UIManager::ShowMessage() {
    if (mFloatMessageQueue.empty()) return;
    Init();
    const std::string& text = mFloatMessageQueue.front();
    engine::GameObject* object = PoolManager::Instance()->Take(FLOAT_TIPS_PATH, FLOAT_TIPS_CAPACITY);
    CommonFloatTipsUI* tips = nullptr;
    if (object) {
        try {
            tips = &engine::UIView::AttachTo<CommonFloatTipsUI>(*object, std::string(FLOAT_TIPS_PATH));
        } catch (const engine::ViewBindError& error) {
            // A template that does not fit the view is logged and then treated like a missing one,
            // as tips is still null.
            engine::Log::Error(std::string("UIManager: ") + error.what());
        }
    }
    if (!tips) {
        // Without its template the toast cannot show; the queue goes on so later ones are not stuck.
        engine::Log::Error("UIManager: no toast template at " + std::string(FLOAT_TIPS_PATH));
        mFloatMessageQueue.pop_front();
        // Goes through the queue until a toast can be shown or the queue is empty, where the check
        // at the top ends the recursion. A later message then starts a fresh attempt.
        return ShowMessage();
    }
    GetUILayerManager().SetLayer(*tips);
    tips->Init(text);
    // Runs when the toast is over: removes the message just shown, then starts the next. The queue
    // and the manager are checked again because time has passed since the toast began.
    tips->Show([self = engine::WeakRef<UIManager>(this)] {
        UIManager* manager = self.Get();
        if (!manager || manager->mFloatMessageQueue.empty()) return;
        manager->mFloatMessageQueue.pop_front();
        manager->ShowMessage();
    });
}

void UIManager::ShowMask(const std::string& sortingLayerId, int sortingOrder, float alpha) {
    Init();
    // The mask object is taken once and then kept, merely switched off by HideMask. Layer, order
    // and alpha are set on each call, so calling again while it is visible moves it.
    if (!mMaskObject) {
        engine::GameObject* mask = PoolManager::Instance()->Take(MASK_PATH, 1);
        // Without its template there is no mask, and the caller is not told.
        if (!mask) return;
        mask->GetTransform().SetParent(&mUIRootNode->GetTransform(), false);
        mask->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        mask->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
        mMaskObject = mask;
    }
    engine::Canvas* canvas = mMaskObject->GetComponent<engine::Canvas>();
    if (!canvas) canvas = &mMaskObject->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayerId;
    canvas->sortingOrder = sortingOrder;
    engine::CanvasGroup* group = mMaskObject->GetComponent<engine::CanvasGroup>();
    if (!group) group = &mMaskObject->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha);
    mMaskObject->SetActive(true);
}

void UIManager::HideMask() {
    if (engine::GameObject* mask = mMaskObject.Get()) mask->SetActive(false);
}

void UIManager::OpenCommonDialog(std::string txtTitle, std::string txtContent,
                                 std::function<void()> callback) {
    // The dialog is a window like any other, so a second call while it is open refreshes the same
    // dialog, and the earlier text and callback are replaced.
    if (CommonTipsDialog* dialog = OpenUIWindow<CommonTipsDialog>())
        dialog->Refresh({CommonTipsVo{std::move(txtTitle), std::move(txtContent), std::move(callback)}});
}

glm::vec2 UIManager::GetRealGameSize() const {
    const engine::GameObject* root = mUIRootNode.Get();
    const auto* scaler = root ? root->GetComponent<engine::CanvasScaler>() : nullptr;
    // Zero until Init has built the root, so callers that divide by it must check first.
    return scaler ? scaler->CanvasSize() : glm::vec2(0.0f);
}

// Remembers the manager it locked, so the destructor gives back exactly that lock. If there was no
// manager now, or it is gone by then, nothing is unlocked.
ScopedTouchLock::ScopedTouchLock() : mManager(UIManager::TryInstance()) {
    if (UIManager* manager = mManager.Get()) manager->LockTouch();
}

ScopedTouchLock::~ScopedTouchLock() {
    if (UIManager* manager = mManager.Get()) manager->UnlockTouch();
}

glm::vec2 UIManager::ScreenPointAbove(const engine::RectTransform& rect) const {
    const glm::vec3 world = RectTransformExtersion::EdgeMiddle(rect, 1.0f);
    if (const engine::Camera* camera = UICamera())
        return engine::RectTransform::WorldToScreenPoint(*camera, world);
    // Without a camera the world position's x and y are returned unconverted.
    return glm::vec2(world);
}

} // namespace merrowin
