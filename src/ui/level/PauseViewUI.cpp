/*
 * Drives the pause window: its setting switches, its links, and leaving or replaying the level.
 * The mediator ties the buttons to OnReplay and OnHome and refreshes the ticket icons every
 * second. What a press does depends on the mode of the current level: a daily challenge replays
 * after a rewarded video, a bonus level restarts or exits at once, and other levels hand the
 * question to the lose window. The direct paths send their log first and the Exit event after it.
 */
#include "ui/level/PauseViewUI.h"

#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/EventManager.h"
#include "framework/VantorelAPIExtension.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/LevelLoseParam.h"
#include "services/GameLogManager.h"
#include "services/NativeManager.h"
#include "shell/Commands.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/RvButtonState.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowButtons.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/SettingControls.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideInfoView.h"

namespace merrowin {
namespace {

// False when no level is running, whichever mode is asked for.
bool PlayingMode(GamePlayMode mode) {
    const GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
    return level && level->Mode() == mode;
}

// Only passes on what the player wants, REPLAY or LEAVE; the level is not ended here. If the lose
// window does not open, nothing further happens.
void AskThroughLoseWindow(std::string_view target) {
    if (GameLoseUI* lose = UIManager::Instance().OpenUIWindow<GameLoseUI>({}, true))
        lose->Refresh({LevelPauseParam(std::string(target))});
}

} // namespace

void PauseViewUI::OnBind() {
    uiRoot = &Child("uiRoot");
    bgMask = &Child<engine::Image>("bgMask");
    closeButton = &Child<engine::Button>("uiRoot/closeButton");
    replayButton = &Child<engine::Button>("uiRoot/replayButton");
    homeButton = &Child<engine::Button>("uiRoot/homeButton");
    btnSupport = &Child<engine::Button>("uiRoot/links/btnSupport");
    soundToggle = &Child<engine::Toggle>("uiRoot/switches/sound/soundToggle");
    musicToggle = &Child<engine::Toggle>("uiRoot/switches/music/musicToggle");
    vibrateToggle = &Child<engine::Toggle>("uiRoot/switches/vibrate/vibrateToggle");
    notiToggle = &Child<engine::Toggle>("uiRoot/switches/noti/notiToggle");
    privacyText = &Child<engine::FontText>("uiRoot/links/privacyText");
    termsText = &Child<engine::FontText>("uiRoot/links/termsText");
    rvIcon = &Child("uiRoot/replayButton/rvIcon");
    rvTicket = &Child("uiRoot/replayButton/rvTicket");
    engine::GameObject& bar = Child("uiRoot/rvTicketBar");
    // The counter is not looked up like the other parts but added to the bar in code, so it has to
    // be bound by hand before it is used.
    RvTicketBarUI& counter = bar.AddComponent<RvTicketBarUI>();
    counter.Bind(PrefabPath() + "#uiRoot/rvTicketBar");
    rvTicketBar = &counter;
}

void PauseViewUI::SetSoundSwitch(bool soundOpen) {
    SettingControls::SetSwitch(soundToggle.Get(), soundOpen);
}

void PauseViewUI::SetMusicSwtich(bool musciOpen) {
    SettingControls::SetSwitch(musicToggle.Get(), musciOpen);
}

void PauseViewUI::SetVibrateSwitch(bool open) {
    SettingControls::SetSwitch(vibrateToggle.Get(), open);
}

void PauseViewUI::SetNotiSwitch(bool notiOpen) {
    SettingControls::SetSwitch(notiToggle.Get(), notiOpen);
}

void PauseViewUI::OnOpen() {
    UIWindowBase::OnOpen();
    SettingControls::DrawSwitches(
        {soundToggle.Get(), musicToggle.Get(), vibrateToggle.Get(), notiToggle.Get()});
    const bool daily = PlayingMode(GamePlayMode::DailyChallengeLevel);
    if (RvTicketBarUI* bar = rvTicketBar.Get()) bar->GetGameObject().SetActive(daily);
    if (daily) {
        UpdateRvIcons();
    } else {
        SettingControls::SetShown(rvTicket, false);
        SettingControls::SetShown(rvIcon, false);
    }
    // Replaying costs a video only in a daily challenge.
    if (engine::Button* replay = replayButton.Get()) RvButtonState::Follow(replay->GetGameObject(), daily);
}

// Exactly one of the two icons is shown: the ticket while the player has at least one, otherwise
// the video. Without a user proxy it is the video.
void PauseViewUI::UpdateRvIcons() {
    const UserProxy* user = UserProxy::Instance();
    const bool ticket = user && user->RvTicketItemNum() > 0;
    SettingControls::SetShown(rvTicket, ticket);
    SettingControls::SetShown(rvIcon, !ticket);
}

// Only a bonus level is left without asking. With no level running this is true as well, since
// PlayingMode is then false.
bool PauseViewUI::ShowWarningExitTips() {
    return !PlayingMode(GamePlayMode::BonusLevel);
}

void PauseViewUI::OnReplay() {
    UIManager& ui = UIManager::Instance();
    // Tested before the warning, because ShowWarningExitTips is also true for a daily challenge
    // and would send it to the lose window instead of the video.
    if (PlayingMode(GamePlayMode::DailyChallengeLevel)) {
        // The window stays open during the video and may be gone when the callback comes, so it is
        // held weakly. If it is gone, the callback returns early and the challenge is not
        // restarted.
        const engine::WeakRef<PauseViewUI> self(this);
        GameAdsManager::Instance().ShowRvAds(REPLAY_RV_POS, [self] {
            PauseViewUI* window = self.Get();
            if (!window) return;
            UIManager::Instance().CloseUIWindow(window, true);
            GameLogManager::Instance().SendLevelStageRetryLog();
            EventManager::Send(GamePlayEvent::Exit{});
            GameFacade::Instance().SendNotification(Commands::START_DAILY_CHALLENGE_LEVEL);
        });
        return;
    }
    ui.CloseUIWindow(this, true);
    if (ShowWarningExitTips()) {
        AskThroughLoseWindow(LevelPauseParam::REPLAY);
        return;
    }
    // Reached only in a bonus level. The running level is told to exit before the notification
    // starts the new one.
    GameLogManager::Instance().SendLevelStageRetryLog();
    EventManager::Send(GamePlayEvent::Exit{});
    GameFacade::Instance().SendNotification(Commands::START_BONUS_LEVEL);
}

void PauseViewUI::OnHome() {
    UIManager& ui = UIManager::Instance();
    const bool warn = ShowWarningExitTips();
    ui.CloseUIWindow(this, true);
    if (warn) {
        AskThroughLoseWindow(LevelPauseParam::LEAVE);
        return;
    }
    // This too is only for a bonus level, which has no lose window to lead the player out, so the
    // level screen is closed and the home chrome opened here.
    ui.CloseUIWindow<GameViewPorvantaUI>(false);
    if (MainChromeView* chrome = ui.OpenUIWindow<MainChromeView>({}, false))
        chrome->Refresh({ChromeType::Home});
    GameLogManager::Instance().SendLevelStageExitLog();
    EventManager::Send(GamePlayEvent::Exit{});
    ui.CloseUIWindow<GuideInfoView>(false);
}

// ---- mediator ----

std::vector<std::string> PauseViewUIMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL};
}

void PauseViewUIMediator::HandleNotification(const engine::INotification& notification) {
    PauseViewUI* window = ViewAs<PauseViewUI>();
    if (!window || !window->GetGameObject().ActiveInHierarchy()) return;
    // The mode is checked because OnOpen hides both icons outside a daily challenge, and
    // UpdateRvIcons would bring one of them back. In a daily challenge, a change in the number of
    // tickets shows within about a second.
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL &&
        PlayingMode(GamePlayMode::DailyChallengeLevel))
        window->UpdateRvIcons();
}

void PauseViewUIMediator::OnRegister() {
    PauseViewUI* window = ViewAs<PauseViewUI>();
    if (!window) return;
    engine::GameObject& owner = window->GetGameObject();
    // The close handler holds the window weakly, so a click that arrives after the window is gone
    // does nothing.
    const engine::WeakRef<PauseViewUI> ref(window);
    VantorelAPIExtension::BindClickWithSound(window->closeButton.Get(), owner, [ref] {
        if (PauseViewUI* w = ref.Get()) UIManager::Instance().CloseUIWindow(w, true);
    });
    BindPress(*window, window->replayButton.Get(), &PauseViewUI::OnReplay);
    BindPress(*window, window->homeButton.Get(), &PauseViewUI::OnHome);
    VantorelAPIExtension::BindClickWithSound(window->btnSupport.Get(), owner,
                                             [] { NativeManager::SendEmail(); });
    VantorelAPIExtension::BindClickWithSound(window->privacyText.Get(), owner,
                                             [] { SettingControls::OpenPrivacy(); });
    VantorelAPIExtension::BindClickWithSound(window->termsText.Get(), owner,
                                             [] { SettingControls::OpenTerms(); });

    // The toggles go in the same order as in OnOpen: sound, music, vibrate, noti. Swapping two of
    // them in one place would make a switch show one setting and change another.
    SettingControls::BindSwitches({window->soundToggle.Get(), window->musicToggle.Get(),
                                   window->vibrateToggle.Get(), window->notiToggle.Get()},
                                  owner, NotiName::PLAY_GAME_BG_MUSIC);
}

} // namespace merrowin
