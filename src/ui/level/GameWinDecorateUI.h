#pragma once

#include "engine/tween/Tween.h"
#include "ui/level/GameWinCommon.h"

#include <functional>

namespace merrowin {

namespace engine {
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

class GameWinPiggyBankIcon;
class StarBarUI;

// The win window of the decoration meta-game: below the logo the progress towards the level that opens
// decoration or, once it is open, the player's stars; leaving after that level flies the stars home.
class GameWinDecorateUI final : public GameWinWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameWinDecorateUI";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/GameWinDecorateUI.prefab";
    static constexpr float PROGRESS_DURATION = 0.45f;

    GameWinDecorateUI();
    ~GameWinDecorateUI() override;

    engine::WeakRef<GameWinPiggyBankIcon> piggyBankIcon;
    engine::WeakRef<StarBarUI> starBar;
    engine::WeakRef<engine::Image> unlockProgress;
    engine::WeakRef<engine::GameObject> unlockRoot;
    engine::WeakRef<engine::TextGraphic> txtUnlockProgress;
    engine::WeakRef<engine::GameObject> bigStarRoot;

    void HandleLogic() override;
    void DoUnlockProgressAnimation(std::function<void()> completedCallback);
    void OnCollectStarAnimation() override;
    void DoAfterAnimationDone();
    void ShowInterAds();

protected:
    void OnBind() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Tween mProgressFill;
};

class GameWinDecorateUIMediator final : public GameWinWindowMediator {
public:
    static constexpr const char* NAME = "GameWinDecorateUIMediator";
    explicit GameWinDecorateUIMediator(GameWinDecorateUI& window) : GameWinWindowMediator(NAME, window) {}

    void OnNext() override;
    // Home and Continue: back home; after the decoration's unlock level the stars fly from the big star.
    void OnHome() override;

private:
    GameWinDecorateUI* Window() const { return ViewAs<GameWinDecorateUI>(); }
};

} // namespace merrowin
