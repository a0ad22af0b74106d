#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class FontText;
class GameObject;
class Toggle;
} // namespace engine

class RvTicketBarUI;

// The pause window of a level: the four settings switches, the privacy and terms links, support mail,
// and the ways out. Replaying or leaving a main, timer or daily-challenge level first asks through the
// lose window; in a bonus level both act at once; replaying a daily challenge costs a video or a ticket.
class PauseViewUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.PauseViewUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/PauseViewUI.prefab";
    static constexpr const char* REPLAY_RV_POS = "DailyChallengeLevelReplay";

    PauseViewUI() { uiType = UIType::PopUp; }

    // ---- bound from the template ----
    engine::WeakRef<engine::Button> replayButton, closeButton, homeButton, btnSupport;
    engine::WeakRef<engine::Toggle> soundToggle, musicToggle, vibrateToggle, notiToggle;
    engine::WeakRef<engine::FontText> privacyText, termsText;
    engine::WeakRef<engine::GameObject> rvIcon, rvTicket;
    engine::WeakRef<RvTicketBarUI> rvTicketBar;

    void SetSoundSwitch(bool soundOpen);
    void SetMusicSwtich(bool musciOpen);
    void SetVibrateSwitch(bool open);
    void SetNotiSwitch(bool notiOpen);
    // In a daily challenge the replay button shows the ticket while the player holds one, else the video.
    void UpdateRvIcons();

    // Leaving or replaying asks first, in every mode but the bonus level.
    static bool ShowWarningExitTips();

    // ---- the mediator's controls ----
    void OnReplay();
    void OnHome();

protected:
    void OnBind() override;
    void OnOpen() override;
};

// Wires the pause window's controls and ticks its replay icon.
class PauseViewUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "PauseViewUIMediator";
    explicit PauseViewUIMediator(PauseViewUI& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
