#pragma once

#include "ui/level/GameWinCommon.h"

namespace merrowin {

namespace engine {
class GameObject;
class TextGraphic;
} // namespace engine

class GameWinPiggyBankIcon;

// The win window of a bonus level: after the logo the coins collected in the level, the piggy-bank
// icon, and Next and Home, or Continue alone; going home hands the coins to the home page's flight.
class GameWinBonusUI final : public GameWinWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameWinBonusUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/GameWinBonusUI.prefab";

    GameWinBonusUI();
    ~GameWinBonusUI() override;

    engine::WeakRef<GameWinPiggyBankIcon> piggyBankIcon;
    engine::WeakRef<engine::TextGraphic> txtBonusGold;
    engine::WeakRef<engine::GameObject> goldImageTransform;

    void HandleLogic() override;
    void OnCollectStarAnimation() override;
    void ShowInterAds();
    void CloseLevelBoxBg() {}

protected:
    void OnBind() override;
    void OnOpen() override;

private:
    void FinishCollection();
};

class GameWinBonusUIMediator final : public GameWinWindowMediator {
public:
    static constexpr const char* NAME = "GameWinBonusUIMediator";
    explicit GameWinBonusUIMediator(GameWinBonusUI& window) : GameWinWindowMediator(NAME, window) {}

    void OnNext() override;
    // Home and Continue: back home, the level's coins flying from the coin image.
    void OnHome() override;

private:
    GameWinBonusUI* Window() const { return ViewAs<GameWinBonusUI>(); }
};

} // namespace merrowin
