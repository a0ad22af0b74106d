#pragma once

#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/level/LoseCarousel.h"

#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class FontText;
class GameObject;
class Image;
} // namespace engine

// The level-failed screen, the last of a lost level: the level's name, the heart the attempt cost,
// the winning streak and balloon race being lost on a carousel, Replay (start the level again, when
// hearts allow) and Close (home).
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
    // Holding the dimming mask shows the board under the screen.
    void PeekBoard(bool peek);
    const LoseCarousel& Carousel() const { return mCarousel; }
    // Puts `pages` in the carousel in place of this opening's and turns to `page` (the gallery).
    void ShowCarousel(std::vector<LoseCarousel::Page> pages, int page);

protected:
    void OnBind() override;
    void NotchScreenAdpater() override;
    void OnBackPressed() override {}
    void OnOpen() override;
    void OnRefresh(const UIArgs& args) override;
    void Update() override;

private:
    LoseCarousel mCarousel;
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
