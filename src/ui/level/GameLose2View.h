#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class GameObject;
class Image;
} // namespace engine

// The level-failed screen, the last of a lost level: the level's name, the heart the attempt cost,
// Replay (start the level again, when hearts allow) and Close (home).
class GameLose2View final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameLose2View";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/GameLose2View.prefab";

    GameLose2View() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::FontText> txtTitle, txtDesc;
    engine::WeakRef<engine::Image> btnClose, btnReplay, powerIcon;
    engine::WeakRef<engine::GameObject> bottomBalloonRace;

    void UpdatePowerShow();
    void OnReplay();
    void OnCloseButton();

protected:
    void OnBind() override;
    void NotchScreenAdpater() override;
    void OnBackPressed() override {}
    void OnOpen() override;
    void OnRefresh(const UIArgs& args) override;
};

// Binds the level-failed screen's buttons and keeps its heart icon current.
class GameLose2ViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameLose2ViewMediator";
    explicit GameLose2ViewMediator(GameLose2View& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
