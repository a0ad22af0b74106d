/*
 * Fills, slides and wires the side menu. OnRefresh redraws the task and remove-ads entries, clears
 * the mask and puts the panel at its starting x, from where EnterAnim slides it in; ExitAnim runs
 * the same slide back out. The mediator binds the clicks in OnRegister and redraws the remove-ads
 * entry when its notification arrives. The bound children are weak references, and the drawing
 * code tests them before use.
 */
#include "ui/home/MenuView.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "services/NativeManager.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/ShopView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/ProfileView.h"
#include "ui/home/SettingControls.h"
#include "ui/home/SettingViewUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideInfoView.h"

#include <memory>

namespace merrowin {
namespace {

engine::RectTransform* RectOf(const engine::WeakRef<engine::GameObject>& object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

const engine::Color TASK_LOCKED{0.75f, 0.72f, 0.77f, 1.0f};
const engine::Color TASK_OPEN{0.3f, 0.16f, 0.36f, 1.0f};
constexpr float TASK_LOCKED_Y = 13.0f;

} // namespace

void MenuView::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    topRectTrans = &Child("uiRoot/rootTransform/top");
    midRectTrans = &Child("uiRoot/rootTransform/entries");
    rootTransform = &Child("uiRoot/rootTransform");
    btnClose = &Child<engine::Button>("uiRoot/rootTransform/top/btnClose");
    const std::string entries = "uiRoot/rootTransform/entries/";
    home = &Child<engine::Image>(entries + "home");
    retry = &Child<engine::Image>(entries + "retry");
    shop = &Child<engine::Image>(entries + "shop");
    removeAds = &Child<engine::Image>(entries + "removeAds");
    removeAdsBtn = &Child<engine::Button>(entries + "removeAds/removeAdsBtn");
    removeAdsStateText = &Child<engine::FontText>(entries + "removeAds/removeAdsStateText");
    removeAdsStatePurchasedText = &Child<engine::FontText>(entries + "removeAds/removeAdsStatePurchasedText");
    task = &Child<engine::Image>(entries + "task");
    taskEntryTransform = &Child(entries + "task/taskEntryTransform");
    taskNameText = &Child<engine::FontText>(entries + "task/taskEntryTransform/taskNameText");
    taskUnlockText = &Child<engine::FontText>(entries + "task/taskUnlockText");
    profile = &Child<engine::Image>(entries + "profile");
    setting = &Child<engine::Image>(entries + "setting");
    support = &Child<engine::Image>(entries + "support");
    help = &Child<engine::Image>(entries + "help");
    autoShuffleToogle = &Child<engine::Toggle>(entries + "autoShuffle/autoShuffleToogle");
}

float MenuView::PanelX() const {
    return UIManager::Instance().GetRealGameSize().x;
}

void MenuView::OnRefresh(const UIArgs& args) {
    UIWindowBase::OnRefresh(args);
    UpdateTaskEntryState();
    UpdateRemoveAdsState();
    // The fade in Slide starts from the mask's present alpha, so the mask has to be fully
    // transparent before the menu enters.
    if (engine::Image* mask = bgMask.Get()) {
        engine::Color color = mask->GetColor();
        color.a = 0.0f;
        mask->SetColor(color);
    }
    // Slide also starts from where the panel stands. Only x is set here; y keeps its present
    // value.
    if (engine::RectTransform* panel = RectOf(rootTransform))
        panel->SetAnchoredPosition({PanelX(), panel->AnchoredPosition().y});
    bool homeAndRetry = false;
    // With no argument, or a first argument that is not a bool, home and retry stay hidden.
    if (!args.empty())
        if (const bool* flag = std::any_cast<bool>(&args.front())) homeAndRetry = *flag;
    SettingControls::SetShown(home, homeAndRetry);
    SettingControls::SetShown(retry, homeAndRetry);
}

void MenuView::UpdateTaskEntryState() {
    const UserProxy* user = UserProxy::Instance();
    // Without a user proxy the entry counts as locked. Locked and open differ in three things that
    // change together: the name's color, the entry's y (13 or 0) and whether the unlock text is
    // shown.
    const bool open = user && user->CurLevel() >= TASK_UNLOCK_LEVEL;
    if (engine::FontText* name = taskNameText.Get()) name->SetColor(open ? TASK_OPEN : TASK_LOCKED);
    if (engine::RectTransform* entry = RectOf(taskEntryTransform))
        entry->SetAnchoredPosition({entry->AnchoredPosition().x, open ? 0.0f : TASK_LOCKED_Y});
    SettingControls::SetShown(taskUnlockText, !open);
}

void MenuView::UpdateRemoveAdsState() {
    const UserProxy* user = UserProxy::Instance();
    // Without a user proxy the entry is drawn as not bought. Exactly one of the two state texts is
    // shown, and the button takes presses only before the purchase.
    const bool bought = user && user->HasPurchasedRemoveAds();
    if (engine::Button* button = removeAdsBtn.Get()) button->SetInteractable(!bought);
    SettingControls::SetShown(removeAdsStateText, !bought);
    SettingControls::SetShown(removeAdsStatePurchasedText, bought);
}

void MenuView::SetAutoShuffleSwtich(bool isOpen) {
    SettingControls::SetSwitch(autoShuffleToogle.Get(), isOpen);
}

// Fades the mask and moves the panel over the same time with the same ease. Only the panel's tween
// carries `done`, so the callback runs once even though two tweens are started.
void MenuView::Slide(float maskAlpha, float x, engine::Ease ease, std::function<void()> done) {
    if (engine::Image* mask = bgMask.Get())
        engine::Tweens::Fade(*mask, maskAlpha, SLIDE_SECONDS).SetEase(ease);
    engine::RectTransform* panel = RectOf(rootTransform);
    // With no panel to move there is no tween to complete, so `done` is called at once; otherwise
    // a caller waiting for the end of the slide would wait forever.
    if (!panel) {
        if (done) done();
        return;
    }
    engine::Tweens::To<float>(
        panel->Token(), [panel] { return panel->AnchoredPosition().x; },
        [panel](const float& value) {
            // y is read again on each step, so the tween changes x alone and leaves any other
            // change of y in place.
            panel->SetAnchoredPosition({value, panel->AnchoredPosition().y});
        },
        x, SLIDE_SECONDS)
        .SetTarget(panel)
        .SetEase(ease)
        .OnComplete(std::move(done));
}

void MenuView::SlideIn(std::function<void()> done) {
    // With a root 1080 wide the panel moves from 1080 to 540, while the mask goes from alpha 0 to
    // 0.8.
    Slide(MASK_ALPHA, PanelX() / 2.0f, engine::Ease::OutCirc, std::move(done));
}

void MenuView::EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIArgs& objs) {
    // The callback may run after the window is gone. The token is held by value in the lambda and
    // is asked first, so `this` is passed on only while the window lives; the arguments are copied
    // because the caller's references may have ended by then.
    SlideIn([this, token = Token(), animComplete, callBack, objs] {
        if (token.IsAlive() && animComplete) animComplete(this, callBack, objs);
    });
}

void MenuView::ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack, const UIArgs& objs) {
    // The reverse of the entry: the mask clears and the panel returns to the full root width,
    // guarded by the same token check.
    Slide(0.0f, PanelX(), engine::Ease::InCirc, [this, token = Token(), animComplete, callBack, objs] {
        if (token.IsAlive() && animComplete) animComplete(this, callBack, objs);
    });
}

void MenuView::OnHome() {
    UIManager& ui = UIManager::Instance();
    GameManager& game = GameManager::Instance();
    // Only a normal game brings the tab bar back, set to its home tab. Other game types close the
    // same windows without opening it.
    if (game.GetGameType() == GameType::Normal)
        if (MainChromeView* chrome = ui.OpenUIWindow<MainChromeView>({}, false))
            chrome->Refresh({ChromeType::Home});
    // After this call only the local references `ui` and `game` are used and no member is touched,
    // so the rest does not depend on the menu still being there.
    ui.CloseUIWindow(this, true);
    ui.CloseUIWindow<GameViewPorvantaUI>(false);
    ui.CloseUIWindow<GuideInfoView>(false);
    game.ResetGameState();
}

void MenuView::OnShop() {
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow(this, true);
    ui.OpenUIWindow<ShopView>({}, true);
}

void MenuView::OnRemoveAds() {
    // Nothing is redrawn here. The entry changes when UPDATE_NOADS_ENTRY reaches the mediator, or
    // at the next refresh.
    SettingControls::PurchaseRemoveAds({});
}

// ---- mediator ----

std::vector<std::string> MenuViewMediator::ListNotificationInterests() const {
    return {NotiName::UPDATE_NOADS_ENTRY};
}

void MenuViewMediator::HandleNotification(const engine::INotification& notification) {
    MenuView* window = ViewAs<MenuView>();
    if (window && notification.GetName() == NotiName::UPDATE_NOADS_ENTRY) window->UpdateRemoveAdsState();
}

void MenuViewMediator::OnRegister() {
    MenuView* window = ViewAs<MenuView>();
    if (!window) return;
    engine::GameObject& owner = window->GetGameObject();
    // The close handler holds a weak reference, so a click that arrives after the window has gone
    // does nothing.
    const engine::WeakRef<MenuView> ref(window);
    const auto closeMenu = [ref] {
        if (MenuView* w = ref.Get()) UIManager::Instance().CloseUIWindow(w, true);
    };
    VantorelAPIExtension::BindClickWithSound(window->btnClose.Get(), owner, closeMenu);
    // The mask is bound to the same handler as the close button, so a tap on the darkened
    // background also closes the menu.
    VantorelAPIExtension::BindClickWithSound(window->bgMask.Get(), owner, closeMenu);
    BindPress(*window, window->home.Get(), &MenuView::OnHome);
    BindPress(*window, window->shop.Get(), &MenuView::OnShop);
    BindPress(*window, window->removeAds.Get(), &MenuView::OnRemoveAds);
    BindPress(*window, window->removeAdsBtn.Get(), &MenuView::OnRemoveAds);
    VantorelAPIExtension::BindClickWithSound(
        window->profile.Get(), owner, [] { UIManager::Instance().OpenUIWindow<ProfileView>({}, true); });
    VantorelAPIExtension::BindClickWithSound(
        window->setting.Get(), owner, [] { UIManager::Instance().OpenUIWindow<SettingViewUI>({}, true); });
    VantorelAPIExtension::BindClickWithSound(window->support.Get(), owner,
                                             [] { NativeManager::SendEmail(); });
    // Retry, task and help play the click and do nothing: what they lead to is not settled.
    for (engine::Image* idle : {window->retry.Get(), window->task.Get(), window->help.Get()})
        VantorelAPIExtension::BindClickWithSound(idle, owner, [] {});
}

} // namespace merrowin
