#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/level/GameWinCommon.h"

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

// The win window of a bonus level: after the logo the coins collected in the level, the piggy-bank
// icon, and Next and Home, or Continue alone; going home hands the coins to the home page's flight.
class GameWinBonusUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameWinBonusUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/GameWinBonusUI.prefab";

    GameWinBonusUI();
    ~GameWinBonusUI() override;

    engine::WeakRef<engine::TextGraphic> nextLevelText;
    engine::WeakRef<engine::Button> nextLevelBtn, btnContinue;
    engine::WeakRef<engine::Image> nextLevelBtnGreenBg, nextLevelBtnRedBg;
    engine::WeakRef<engine::Button> btnHome;
    engine::WeakRef<engine::GameObject> spineRoot, fireWorksRoot;
    engine::WeakRef<engine::GameObject> contentRoot;
    bool mDoAnimationCompleted = false;
    float delayShowContent = 0.2f;
    engine::WeakRef<GameWinPiggyBankIcon> piggyBankIcon;
    engine::WeakRef<engine::TextGraphic> txtBonusGold;
    engine::WeakRef<engine::GameObject> goldImageTransform;
    engine::WeakRef<engine::GameObject> mLogoObj;

    void PlayLogoAnimation();
    void HandleLogic();
    void OnCollectStarAnimation();
    void ShowInterAds();
    void CloseLevelBoxBg() {}

protected:
    void OnBind() override;
    void OnBackPressed() override {}
    void OnOpen() override;
    void OnClose() override;

private:
    void FinishCollection();

    engine::LifetimeScope mOpenScope;
    GameWinCommon::TouchLocks mLocks;
};

class GameWinBonusUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameWinBonusUIMediator";
    explicit GameWinBonusUIMediator(GameWinBonusUI& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;

    void OnNext();
    // Home and Continue: back home, the level's coins flying from the coin image.
    void OnHome();

private:
    GameWinBonusUI* Window() const { return ViewAs<GameWinBonusUI>(); }
};

} // namespace merrowin
