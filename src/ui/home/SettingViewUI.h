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

// The settings window: the four switches, remove-ads and the VIP privilege with their states and
// remaining times, support mail, the profile, the privacy and terms links and the id and version line.
// The banner ad shows for as long as it is open.
class SettingViewUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.SettingViewUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/SettingViewUI.prefab";

    SettingViewUI() { uiType = UIType::PopUp; }

    // ---- bound from the template ----
    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::FontText> privacyText, termsText;
    engine::WeakRef<engine::Button> btnSupport, removeAdsBtn;
    engine::WeakRef<engine::FontText> removeAdsStateText, removeAdsStatePurchasedText;
    engine::WeakRef<engine::GameObject> noAdsPurchasedFlag;
    engine::WeakRef<engine::Button> btnProfile, privilegeBtn;
    engine::WeakRef<engine::FontText> privilegeText, privilegePurchasedText;
    engine::WeakRef<engine::GameObject> privilegePurchasedFlag;
    engine::WeakRef<engine::Toggle> soundToggle, musicToggle, notiToggle, vibrateToggle;
    engine::WeakRef<engine::GameObject> noAdsLimitTime;
    engine::WeakRef<engine::FontText> noAdsLimitTimeText;
    engine::WeakRef<engine::GameObject> vipLimitTime;
    engine::WeakRef<engine::FontText> vipLimitTimeText;
    engine::WeakRef<engine::FontText> userIDVersionText;

    void SetSoundSwitch(bool on);
    void SetMusicSwitch(bool on);
    void SetNotiSwitch(bool on);
    void SetVibrateSwitch(bool on);
    void UpdateRemoveAdsState();
    void UpdatePrivilegeState();
    // The remaining times of timed no-ads and of a timed privilege; every second.
    void Tick();

    // "ID:" and the id upper-cased, three spaces, "V:" and the version.
    static std::string IdVersionLine(const std::string& userId, const std::string& version);

    // ---- the mediator's controls ----
    void OnRemoveAds();
    void OnPrivilege();

protected:
    void OnBind() override;
    void OnOpen() override;
    void OnClose() override;
};

class SettingViewUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "SettingViewUIMediator";
    explicit SettingViewUIMediator(SettingViewUI& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// A second, minimal settings window that no screen opens: an auto-tips switch that is not wired and a
// close button.
class CustomSettingUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.CustomSettingUI";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/CustomSettingUI.prefab";

    CustomSettingUI() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Toggle> autoTipsToggle;
    engine::WeakRef<engine::Button> closeButton;

protected:
    void OnBind() override;
};

class CustomSettingUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "CustomSettingUIMediator";
    explicit CustomSettingUIMediator(CustomSettingUI& window) : engine::Mediator(NAME, &window) {}
    void OnRegister() override;
};

} // namespace merrowin
