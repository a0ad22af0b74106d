/*
 * Wires the application's commands, app-wide mediators and lifecycle handlers into one facade per
 * engine. Launch starts the chain by sending the start-up command, which InitializeController has
 * bound to its class. The quit and pause handlers save player data and end the first session, and
 * do without the player proxy while it is not registered yet. The notification trace is kept
 * outside the facade, so it can be set before one exists.
 */
#include "shell/GameFacade.h"

#include "engine/Reactive.h"
#include "gameplay/LevelCompletedCommand.h"
#include "gameplay/LevelLoseCommand.h"
#include "gameplay/StartBonusLevelCommand.h"
#include "gameplay/StartDailyChallengeLevelCommand.h"
#include "gameplay/StartMainLevelCommand.h"
#include "services/NativeManager.h"
#include "services/SocialEventsManager.h"
#include "shell/Commands.h"
#include "shell/InitProxyCommand.h"
#include "shell/LoadingPage.h"
#include "shell/LoadingPageMediator.h"
#include "shell/StartupCommand.h"
#include "shell/UserProxy.h"
#include "shop/AdsManager.h"
#include "shop/GameAdsManager.h"
#include "ui/framework/CommonBubbleItemsMediator.h"
#include "ui/framework/CommonFloatItems.h"

#include <memory>
#include <stdexcept>

namespace merrowin {
namespace {

// A function-local static is built on first use, so the trace can be set at any point of start-up,
// and it outlives any single facade.
std::function<void(const engine::INotification&)>& Trace() {
    static std::function<void(const engine::INotification&)> trace;
    return trace;
}

// Ends the first session of an installation: at its first return from the background or at quit.
bool EndFirstSession(UserProxy& user) {
    // Returns true just for the call that ends the session; once the flag is cleared and saved,
    // later calls return false.
    if (!user.GetUserData().firstSession) return false;
    user.GetUserData().firstSession = false;
    user.SaveUserData2Local();
    return true;
}

} // namespace

GameFacade& GameFacade::Instance() {
    // The factory makes a GameFacade, but an engine facade of another type may already be in
    // place; the cast then gives null and the call throws.
    auto* facade = dynamic_cast<GameFacade*>(
        &engine::Facade::GetInstance([] { return std::make_unique<GameFacade>(); }));
    if (facade == nullptr) throw std::logic_error("the engine's facade was made before the game's");
    return *facade;
}

void GameFacade::SetNotificationTrace(std::function<void(const engine::INotification&)> trace) {
    Trace() = std::move(trace);
    // TryInstance may return null, and the cast passes that on; the stored trace is then picked up
    // by the next facade's constructor.
    if (auto* facade = dynamic_cast<GameFacade*>(engine::Facade::TryInstance())) facade->SetTrace(Trace());
}

GameFacade::GameFacade() {
    SetTrace(Trace());
}

UserProxy* GameFacade::GetUserProxy() const {
    return RetrieveProxy<UserProxy>(UserProxy::NAME);
}

void GameFacade::Launch(LoadingPage& loadingPage) {
    // Registered before the start-up command goes out, so the loading page's mediator is in place
    // for whatever that command sends.
    RegisterMediator(std::make_unique<LoadingPageMediator>(loadingPage));
    SendNotification(Commands::START_UP);
}

void GameFacade::InitializeController() {
    engine::Facade::InitializeController();
    RegisterCommand<StartupCommand>(Commands::START_UP);
    RegisterCommand<InitProxyCommand>(Commands::INIT_PROXIES);
    RegisterCommand<StartMainLevelCommand>(Commands::START_MAIN_LEVEL);
    RegisterCommand<StartBonusLevelCommand>(Commands::START_BONUS_LEVEL);
    RegisterCommand<LevelCompletedCommand>(Commands::LEVEL_COMPLETED);
    RegisterCommand<LevelLoseCommand>(Commands::LEVEL_LOSE);
    RegisterCommand<StartDailyChallengeLevelCommand>(Commands::START_DAILY_CHALLENGE_LEVEL);

    // Both handlers capture this, so the subscriptions must not outlast the facade;
    // mApplicationStreams holds them.
    mApplicationStreams.Add(engine::OnApplicationQuitAsObservable().Subscribe(
        [this](const engine::Unit&) { OnApplicationQuit(); }));
    mApplicationStreams.Add(engine::OnApplicationPauseAsObservable().Subscribe(
        [this](const bool& paused) { OnApplicationPause(paused); }));
}

void GameFacade::InitializeView() {
    engine::Facade::InitializeView();
    RegisterMediator(std::make_unique<CommonBubbleItemsMediator>());
    RegisterMediator(std::make_unique<CommonFloatItemsMediator>());
}

void GameFacade::OnApplicationQuit() {
    UserProxy* user = GetUserProxy();
    if (user == nullptr) return;
    // Runs while the first-session flag is still as it was; the flag is cleared afterwards.
    user->SaveTaichiData();
    EndFirstSession(*user);
}

void GameFacade::OnApplicationPause(bool paused) {
    // Comes before the player check, so social events learn of a return even when no player proxy
    // exists yet.
    if (!paused) SocialEventsManager::Instance().OnApplicationResume();
    UserProxy* user = GetUserProxy();
    if (user == nullptr) return;
    if (paused) {
        // Local notifications exist only while the app is in the background.
        if (user->PopNoti() && NativeManager::AreNotificationsEnabled()) NativeManager::AddLocalNoti();
        user->SaveTaichiData();
        // Going to the background leaves the first session open. Pause, then resume: the resume
        // ends it and goes on to the ad loading; the second resume stops at the EndFirstSession
        // check.
        return;
    }
    GameAdsManager::Instance().mIsRVPlayed = false;
    AdsManager::Instance().ResetShowAdPausedGame();
    NativeManager::RemoveLocalNoti();
    if (!EndFirstSession(*user)) return;
    // Ads held back during the first session may load from its first return.
    if (GameAdsManager::Instance().IsOpenBannberFirstSession()) AdsManager::Instance().LoadBannerAd();
    if (GameAdsManager::Instance().IsOpenInterFirstSession()) AdsManager::Instance().LoadInterstitialAd();
}

} // namespace merrowin
