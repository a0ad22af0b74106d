#pragma once

#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"
#include "ui/level/GameWinCommon.h"
#include "shell/LevelWinBox.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

class GameEndSpin;
class RvTicketBarUI;
class ScopedTouchLock;

// The window over the finished board of a won level, in every play mode: the logo, then the level box
// (or three stars), the next level on the Next button, the free-coins offer with the ticket counter,
// the progress towards the next game feature, and Next and Home, or Continue alone. It reads CurLevel
// as the next level: the level's completion has run when it opens.
class GameWinPorvantaUI final : public GameWinWindow {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameWinPorvantaUI";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/GameWinPorvantaUI.prefab";
    static constexpr const char* BOX_POS = "prefab_window_porvanta_win";
    static constexpr float LOGO_DURATION = GameWinCommon::LOGO_DURATION;
    // From this level on two taps during the logo skip it.
    static constexpr int32_t DOUBLE_TAP_MIN_LEVEL = 20;

    GameWinPorvantaUI();
    ~GameWinPorvantaUI() override;

    engine::WeakRef<engine::GameObject> middleNode;
    engine::WeakRef<GameEndSpin> endSpin;
    engine::WeakRef<engine::GameObject> btnParentRoot;
    engine::WeakRef<engine::GameObject> starIcon, starBlueIcon, starFX;
    engine::WeakRef<engine::TextGraphic> moneyNum;
    engine::WeakRef<engine::GameObject> moneyGrp;
    engine::WeakRef<engine::Image> moneyImg;
    engine::WeakRef<engine::GameObject> winBoxGrp, boxClosed, boxOpen;
    engine::WeakRef<engine::Image> boxProBar;
    engine::WeakRef<engine::TextGraphic> boxProTxt;
    engine::WeakRef<engine::GameObject> lightEff;
    engine::WeakRef<RvTicketBarUI> rvTicketBar;
    float progressDur = 0.5f, openBoxDur = 1.0f, getRewardDur = 1.0f;
    engine::WeakRef<engine::Button> btnRv;
    engine::WeakRef<engine::GameObject> rvTicket, rvIcon;
    engine::WeakRef<engine::TextGraphic> rvCoinNum;
    bool mPlayingLogoAnimation = false;
    int32_t mCurrentLevel = 0;
    bool getMoneyPop = false;
    engine::WeakRef<engine::GameObject> nextFeatureShow;
    engine::WeakRef<engine::Image> nextFeatureIcon;
    engine::WeakRef<engine::TextGraphic> nextFeatureProgressText;
    engine::WeakRef<engine::Image> nextFeatureProgressFg;
    engine::WeakRef<engine::GameObject> nextFeatureUnlock;
    float featureFullDelay = 0.5f;
    int32_t featureID = -1;
    glm::vec2 newFeatureSpinPos{0, -170}, boxIconSpinPos{0, 150}, boxCoinSpinPos{0, 150},
        buttonSpinPos{0, -800};
    glm::vec2 newFeaturePos{0, -260}, boxIconFeaturePos{0, 150}, boxIconPos{0, 60}, boxCoinFeaturePos{0, 150},
        boxCoinPos{0, 60}, buttonPos{0, -700}, boxCoinEffectPos{0, 60}, boxCoinEffectFeaturePos{0, 150};
    float boxIconScale = 1.3f, boxIconFeatureScale = 1.15f, boxCoinScale = 1.3f, boxCoinFeatureScale = 1.15f;
    float doubleTapTime = 0.3f;
    float lastTapTime = -1.0f;

    // ---- operations ----
    void PlayLogoAnimation() override;
    void OnLogoComplete();
    void OnDoubleTap();
    // The content step: box or stars, buttons, label, offer and preview.
    void HandleLogic() override;
    // The collection step: once per content step.
    void OnCollectStarAnimation() override;
    void HandleWinBox();
    // One box step: the player's step count moves on by one (and is saved).
    LevelWinBoxStep GetCurLevelReward();
    void RvCompleted();
    // The rewarded-ad offer of the content step and the layout that goes with it; the spin starts on
    // the next frame.
    enum class Offer { None, Spin, FreeCoins };
    void ShowOffer(Offer offer);
    static void UpdateAnchoredPositionY(engine::GameObject* rect, float y);
    // Shows the ticket or the video icon on the free-coins button and the spin by the tickets held.
    void RefreshRvIcons();
    // The toast of a player over today's rewarded-ad limit.
    static void ShowRvLimitTips();

    void OnOpen() override;
    void OnClose() override;
    void Update() override;

protected:
    void OnBind() override;

private:
    void ShowPreview(bool mainLevel);
    void PayBox(const LevelWinEntry& entry);
    // Locks touch for `seconds`, then runs `then`.
    void Lock(float seconds, std::function<void()> then = {});

    engine::Tween mFeatureFill;
};

} // namespace merrowin
