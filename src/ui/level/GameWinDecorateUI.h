#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/level/GameWinCommon.h"

#include <functional>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

class GameWinPiggyBankIcon;
class StarBarUI;

// The win window of the decoration meta-game: below the logo the progress towards the level that opens
// decoration or, once it is open, the player's stars; leaving after that level flies the stars home.
class GameWinDecorateUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameWinDecorateUI";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/GameWinDecorateUI.prefab";
    static constexpr float PROGRESS_DURATION = 0.45f;

    GameWinDecorateUI();
    ~GameWinDecorateUI() override;

    engine::WeakRef<engine::TextGraphic> nextLevelText;
    engine::WeakRef<engine::Button> nextLevelBtn, btnContinue;
    engine::WeakRef<engine::Image> nextLevelBtnGreenBg, nextLevelBtnRedBg;
    engine::WeakRef<engine::Button> btnHome;
    engine::WeakRef<GameWinPiggyBankIcon> piggyBankIcon;
    bool mDoAnimationCompleted = false;
    engine::WeakRef<StarBarUI> starBar;
    engine::WeakRef<engine::Image> unlockProgress;
    engine::WeakRef<engine::GameObject> unlockRoot;
    engine::WeakRef<engine::TextGraphic> txtUnlockProgress;
    engine::WeakRef<engine::GameObject> bigStarRoot;
    engine::WeakRef<engine::GameObject> spineRoot, fireWorksRoot, contentRoot;
    float delayShowContent = 0.2f;
    engine::WeakRef<engine::GameObject> mLogoObj;

    void PlayLogoAnimation();
    void HandleLogic();
    void DoUnlockProgressAnimation(std::function<void()> completedCallback);
    void OnCollectStarAnimation();
    void DoAfterAnimationDone();
    void ShowInterAds();

protected:
    void OnBind() override;
    void OnBackPressed() override {}
    void OnOpen() override;
    void OnClose() override;

private:
    engine::LifetimeScope mOpenScope;
    GameWinCommon::TouchLocks mLocks;
    engine::Tween mProgressFill;
};

class GameWinDecorateUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameWinDecorateUIMediator";
    explicit GameWinDecorateUIMediator(GameWinDecorateUI& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;

    void OnNext();
    // Home and Continue: back home; after the decoration's unlock level the stars fly from the big star.
    void OnHome();

private:
    GameWinDecorateUI* Window() const { return ViewAs<GameWinDecorateUI>(); }
};

} // namespace merrowin
