/*
 * Carries the flow the win windows have in common. An opening clears what the last one left, the
 * logo plays on a timer, and its end leads to the derived window's HandleLogic, which later brings
 * on the collection step. Delays and touch locks hang on the window's mOpenScope and mLocks, and
 * both are emptied together on open and close. The mediator routes button clicks to OnNext and
 * OnHome and passes the reward window's closing on as a cue for the collection step.
 */
#include "ui/level/GameWinCommon.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/PiggyBankProxy.h"
#include "shop/PowerInfoView.h"
#include "tables/TableHelper.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/ParticleOrderInLayer.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameWinPiggyBankIcon.h"

#include <any>
#include <glm/vec3.hpp>
#include <string>

namespace merrowin::GameWinCommon {

void TouchLocks::Lock(engine::LifetimeScope& scope, float seconds, std::function<void()> then) {
    auto lock = std::make_shared<ScopedTouchLock>();
    mLocks.push_back(lock);
    // The delayed step keeps only a weak reference, leaving mLocks as the sole lasting owner. With
    // a shared one, Clear would not end the lock while the step was still pending.
    std::weak_ptr<ScopedTouchLock> held = lock;
    scope.Add(CommonUtils::DelayExec(seconds, [this, held, then = std::move(then)] {
        // The lock is given back here, or by the closing when it comes first.
        if (const auto shared = held.lock()) std::erase(mLocks, shared);
        // Runs after the lock has left the list, so a follow-up that takes a new lock does not
        // overlap with this one.
        if (then) then();
    }));
}

// For waits of unknown length. The release may be called twice or after Clear: the weak reference
// has expired by then, and mLocks is not touched.
std::function<void()> TouchLocks::Hold() {
    auto lock = std::make_shared<ScopedTouchLock>();
    mLocks.push_back(lock);
    std::weak_ptr<ScopedTouchLock> held = lock;
    return [this, held] {
        if (const auto shared = held.lock()) std::erase(mLocks, shared);
    };
}

void PlayLogo(engine::LifetimeScope& scope, engine::GameObject* logo, engine::GameObject* fireworks,
              std::function<void()> onComplete) {
    if (fireworks) {
        fireworks->SetActive(true);
        // The window's canvas may have changed its order since the fireworks last showed.
        if (auto* order = fireworks->GetComponent<ParticleOrderInLayer>()) order->ForceRefreshSortingOrder();
    }
    if (logo) {
        logo->SetActive(true);
        engine::Transform& transform = logo->GetTransform();
        transform.SetLocalScale(glm::vec3(0.3f, 0.3f, 1.0f));
        // The getter and setter hold a bare reference to the logo's transform, which is why the
        // tween is linked to the logo's own token as well as started on the scope's.
        engine::Tween grow = engine::Tweens::To<float>(
            scope.Token(), [&transform] { return transform.LocalScale().x; },
            [&transform](const float& s) { transform.SetLocalScale(glm::vec3(s, s, 1.0f)); }, 1.0f, 0.35f);
        grow.SetLink(logo->Token()).SetEase(engine::Ease::OutBack);
    }
    // The timer does not depend on the tween or on either object, so the sequence goes on even
    // when the logo or the fireworks are null.
    scope.Add(CommonUtils::DelayExec(LOGO_DURATION, std::move(onComplete)));
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(WIN_SOUND));
}

void ReportWin(int32_t curLevel) {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    // Without a current play the win counts as a main level and is reported.
    const GamePlayMode mode = play ? play->Mode() : GamePlayMode::MainLevel;
    if (mode != GamePlayMode::MainLevel && mode != GamePlayMode::TimerLevel) return;
    // CurLevel has already moved past the level just won: after winning level 5 it is 6, so this
    // call sends 5 and the next one sends 6.
    GameLogManager::Instance().SendWinGameLevel(curLevel - 1);
    GameLogManager::Instance().SendWinGameLevelInSeven(curLevel);
}

void RequestPermissionAtLevelTwo(int32_t curLevel) {
    UserProxy* user = UserProxy::Instance();
    if (curLevel != 2 || !user || user->PopNoti()) return;
    // Marked before the request goes out, so whatever the player answers, a later call returns
    // early.
    user->SetPopNoti(true);
    NativeManager::RequestNotificationPermissionOnAndroid13();
}

int32_t WinPrefabNextLevel() {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    // A missing config gives 0, and since no positive level is below 0, the windows that compare
    // with it show Continue alone and skip the piggy bank.
    return config ? config->WinLayoutNextLevel : 0;
}

LevelType PlayedLevelType() {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    return play ? play->GetLevelType() : LevelType::Main;
}

bool ShowNextLevel(engine::TextGraphic* label, engine::Image* green, engine::Image* red, LevelType levelType,
                   int32_t curLevel) {
    bool hard = false;
    // The last authored level itself still takes the numbered label and the row lookup; only
    // levels beyond it are endless, and those stay green because hard keeps its initial false.
    if (curLevel > ConstDefine::CUR_MAX_LEVEL) {
        if (label) label->SetText(I18N::T("UI_ENDLESS_LEVEL"));
    } else {
        if (label) label->SetText(I18N::T("UI_LEVEL_NUMBER", {{"n", std::to_string(curLevel)}}));
        DifficultyProxy* difficulty = DifficultyProxy::Instance();
        const Tab_Levelconfig* row = GamePlayVehicle::GetLevelConfigByID(
            levelType, curLevel, difficulty ? difficulty->GetDifficultyLevel(curLevel) : 0);
        hard = row && row->HighDiffLevel == 1;
    }
    if (red) red->GetGameObject().SetActive(hard);
    if (green) green->GetGameObject().SetActive(!hard);
    return hard;
}

// The checks come first and the changes after, so the early return for a missing heart leaves the
// play, the pool and the windows as they were. A bonus level goes on without the heart check.
void Next(const std::function<void()>& closeWindow) {
    const GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    const char* next = Commands::START_MAIN_LEVEL;
    if (play && play->Mode() == GamePlayMode::BonusLevel) {
        next = Commands::START_BONUS_LEVEL;
    } else if (PowerProxy* power = PowerProxy::Instance(); !power || !power->IsPowerEnough(1)) {
        UIManager::Instance().OpenUIWindow<PowerInfoView>({}, true);
        return;
    }
    // The bonus coins still in the pool fly only on the way home; going on, they are the balance's.
    if (next == Commands::START_BONUS_LEVEL)
        if (UserProxy* user = UserProxy::Instance()) user->ResetCoinInPool();
    // The play is left before the command for the next level goes out. The play pointer read above
    // is not used from here on.
    EventManager::Send(GamePlayEvent::Exit{});
    GameFacade::Instance().SendNotification(next);
    UIManager::Instance().CloseUIWindow(UIManager::MAIN_BG_VIEW, false);
    closeWindow();
}

void BindButtons(engine::GameObject& window, engine::Button* next, engine::Button* home, engine::Button* go,
                 std::function<void()> onNext, std::function<void()> onHome) {
    VantorelAPIExtension::BindClickWithSound(next, window, onNext);
    VantorelAPIExtension::BindClickWithSound(home, window, onHome);
    VantorelAPIExtension::BindClickWithSound(go, window, onHome);
}

bool IsRewardWindowClosed(const engine::INotification& notification) {
    // The body can hold other types; the pointer cast then gives null, and the notification is
    // simply not a match.
    const auto* closed = std::any_cast<std::string>(&notification.GetBody());
    return notification.GetName() == NotiName::CLOSED_UI && closed && *closed == ChapRewardUI::CLASS_NAME;
}

// The result tells the caller who continues. True means `then` follows the animation unless the
// scope ends first; false means it will not run, and the caller must go on by itself.
bool PlayPiggyBank(GameWinPiggyBankIcon* icon, int32_t curLevel, int32_t belowLevel, TouchLocks& locks,
                   const engine::LifetimeScope& scope, std::function<void()> then) {
    const PiggyBankProxy* bank = PiggyBankProxy::Instance();
    if (!icon || !bank || !bank->IsShowIcon() || curLevel >= belowLevel) return false;
    const std::function<void()> release = locks.Hold();
    // The animation's callback is handed to the icon rather than added to the scope, so cancelling
    // the scope does not remove it. The token, captured by value, lets the callback notice that
    // the opening is over.
    const engine::LivenessToken alive = scope.Token();
    icon->DoAnimation(bank->PreFull(), bank->IsFull(), [release, alive, then = std::move(then)] {
        // A closing meanwhile has given the lock back and ended the step.
        if (!alive.IsAlive()) return;
        release();
        if (then) then();
    });
    return true;
}

glm::vec3 WorldPosition(const engine::GameObject* object) {
    return object ? object->GetTransform().Position() : glm::vec3(0.0f);
}

} // namespace merrowin::GameWinCommon

namespace merrowin {

// ---- the windows' shared part ----

GameWinWindow::GameWinWindow() {
    uiType = UIType::Normal;
    fullScreen = true;
}

void GameWinWindow::BindCommon() {
    bgMask = &Child<engine::Image>("bgMask");
    uiRoot = &Child("uiRoot");
    spineRoot = &Child("uiRoot/spineRoot");
    mLogoObj = &Child("uiRoot/spineRoot/logo");
    fireWorksRoot = &Child("uiRoot/fireWorksRoot");
    // The fireworks draw on the window's layer, above its order.
    if (!fireWorksRoot->GetComponent<ParticleOrderInLayer>())
        fireWorksRoot->AddComponent<ParticleOrderInLayer>();
    contentRoot = &Child("uiRoot/contentRoot");
    nextLevelBtn = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn");
    nextLevelBtnGreenBg = &Child<engine::Image>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/greenBg");
    nextLevelBtnRedBg = &Child<engine::Image>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/redBg");
    nextLevelText = &Child<engine::FontText>("uiRoot/contentRoot/btnParentRoot/nextLevelBtn/nextLevelText");
    btnHome = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/btnHome");
    btnContinue = &Child<engine::Button>("uiRoot/contentRoot/btnParentRoot/btnContinue");
}

void GameWinWindow::OnOpen() {
    UIWindowBase::OnOpen();
    // The window may be opened again with steps still pending. Cancelling drops those steps, and
    // because they would have given back their locks, Clear has to do it in their place.
    mOpenScope.Cancel();
    mLocks.Clear();
    GameAdsManager::Instance().ShowBanner();
}

void GameWinWindow::OnClose() {
    UIWindowBase::OnClose();
    mOpenScope.Cancel();
    mLocks.Clear();
    SendNotification(NotiName::REFRESH_BANNER);
}

void GameWinWindow::PlayLogoAnimation() {
    GameWinCommon::PlayLogo(mOpenScope, mLogoObj.Get(), fireWorksRoot.Get(), [this] {
        if (engine::GameObject* logo = mLogoObj.Get()) logo->SetActive(false);
        if (engine::GameObject* fireworks = fireWorksRoot.Get()) fireworks->SetActive(false);
        // Content appears 1.2 plus 0.2, that is 1.4 seconds after the logo starts. The second
        // delay joins the same scope, so a close during that gap stops HandleLogic too.
        mOpenScope.Add(CommonUtils::DelayExec(delayShowContent, [this] { HandleLogic(); }));
    });
}

// The two button sets exclude each other. When Continue shows, the piggy bank is not initialised
// here; without a bank proxy it is initialised as neither nearly full nor full.
void GameWinWindow::ShowNextOrContinue(bool nextAndHome, GameWinPiggyBankIcon* piggy) {
    if (engine::Button* next = nextLevelBtn.Get()) next->GetGameObject().SetActive(nextAndHome);
    if (engine::Button* home = btnHome.Get()) home->GetGameObject().SetActive(nextAndHome);
    if (engine::Button* go = btnContinue.Get()) go->GetGameObject().SetActive(!nextAndHome);
    if (nextAndHome && piggy) {
        const PiggyBankProxy* bank = PiggyBankProxy::Instance();
        piggy->Init(bank && bank->PreFull(), bank && bank->IsFull());
    }
}

GameWinWindowMediator::GameWinWindowMediator(std::string name, GameWinWindow& window)
    : engine::Mediator(std::move(name), &window) {}

GameWinWindow* GameWinWindowMediator::ShownWindow() const {
    GameWinWindow* window = ViewAs<GameWinWindow>();
    return window && window->GetGameObject().ActiveInHierarchy() ? window : nullptr;
}

void GameWinWindowMediator::OnRegister() {
    GameWinWindow* window = ViewAs<GameWinWindow>();
    if (!window) return;
    // The lambdas call the virtual methods at click time, so the derived mediator's OnNext and
    // OnHome run.
    GameWinCommon::BindButtons(
        window->GetGameObject(), window->nextLevelBtn.Get(), window->btnHome.Get(), window->btnContinue.Get(),
        [this] { OnNext(); }, [this] { OnHome(); });
}

std::vector<std::string> GameWinWindowMediator::ListNotificationInterests() const {
    return {NotiName::CLOSED_UI};
}

void GameWinWindowMediator::HandleNotification(const engine::INotification& notification) {
    engine::Mediator::HandleNotification(notification);
    GameWinWindow* window = ShownWindow();
    // The closing can arrive after the window's own timing has already run the step; the window's
    // mDoAnimationCompleted flag turns such a repeat away.
    if (window && GameWinCommon::IsRewardWindowClosed(notification)) window->OnCollectStarAnimation();
}

} // namespace merrowin
