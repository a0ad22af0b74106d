#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

class CoinAndTicketBarUI;
class PowerBarUI;
class RvTicketBarUI;
class ScopedTouchLock;
class StarBarUI;

// One icon column's slide on the home page: from `start` to `end` over the duration, eased by `cure`.
struct HomePageNodeAnimationParam {
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
    float duration = 0.35f;
    engine::AnimationCurve cure;
};

// The page of the Home tab: the level start button with the next level's number and its hard or timed
// mark, the counters, settings, the limited gift, and the columns that host the event and offer icons.
// Each opening refreshes the level button, slides the columns in and then runs the post-win sequence.
class HomePageUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.HomePageUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/HomePageUI.prefab";
    static constexpr int64_t WELCOME_BACK_GAP = 30 * 86400;
    static constexpr int32_t VIP_SHOP_ID = 20;
    static constexpr int32_t ICE_BREAK_SHOP_ID = 106001;
    static constexpr int32_t DECORATE_BUILDING_HOME = 2;

    // The icon hosts, by field name, in the order the icon columns hold them; the icons come with
    // their features and are placed under these slots.
    static const std::vector<std::string>& IconSlotNames();

    HomePageUI();
    ~HomePageUI() override;

    engine::WeakRef<StarBarUI> starBarUI;
    engine::WeakRef<engine::GameObject> normalButtonsRoot;
    engine::WeakRef<engine::GameObject> decorateLockProgress;
    engine::WeakRef<engine::GameObject> decorateButtonsRoot;
    engine::WeakRef<engine::Button> btnDecorate;
    engine::WeakRef<engine::Button> startGameButtonEasyInDecorate, startGameButtonHardInDecorate;
    engine::WeakRef<engine::TextGraphic> txtDecorateLevel;
    engine::WeakRef<engine::GameObject> decorateButton;
    engine::WeakRef<engine::GameObject> topTrans, middleTrans, bottomTrans;
    engine::WeakRef<engine::Button> startGameButtonEasy, startGameButtonHard;
    engine::WeakRef<engine::GameObject> levelHardFlag;
    engine::WeakRef<engine::Button> btnBonusLevel;
    engine::WeakRef<engine::Button> startGameButtonTimer;
    engine::WeakRef<engine::GameObject> levelTimerFlag;
    engine::WeakRef<engine::Button> settingButton;
    engine::WeakRef<CoinAndTicketBarUI> barUI;
    engine::WeakRef<PowerBarUI> powerBarUI;
    engine::WeakRef<engine::TextGraphic> levelText;
    engine::WeakRef<RvTicketBarUI> rvTicketBarUI;
    engine::WeakRef<engine::Button> btnLimitGift;
    engine::WeakRef<engine::TextGraphic> txtLimitGiftTimer;
    engine::WeakRef<engine::GameObject> limitGiftRedPoint;
    // The icon hosts (IconSlotNames), empty until their features place an icon there.
    std::vector<engine::WeakRef<engine::GameObject>> iconSlots;
    engine::WeakRef<engine::GameObject> emptyLeftPos, emptyRightPos;
    engine::WeakRef<engine::GameObject> WinningStreakProgress;
    engine::WeakRef<engine::Button> btnWinningStreak;
    engine::WeakRef<engine::GameObject> coinFlyStartTrans, coinFlyEndTrans;
    engine::WeakRef<engine::TextGraphic> coinNumText, coinFlyNumText;
    bool firstEnter = true;
    float coinTextCallBackTime = 0.6f;
    float homeShowCallBackTime = 1.0f;
    float homeShowDelayTime = 0.6f;
    // The level-path show, taken from its pool while the page is open; none otherwise.
    engine::WeakRef<engine::GameObject> homeShow;
    engine::WeakRef<engine::GameObject> leftRoot, rightRoot, topRoot, bottomRoot;
    HomePageNodeAnimationParam leftParam, rightParam, topParam, bottomParam;

    // The icon host of that field name, or null.
    engine::GameObject* IconSlot(std::string_view name) const;

    // Normal buttons shown, the decoration-mode ones and the star counter hidden.
    void Init();
    // The level text and the start buttons from the next level's row. Throws std::logic_error
    // "UpdateLevelText" when neither button root is shown.
    void UpdateLevelText();
    void UpdateLimitGiftActivity();
    void UpdateEmptyPos();
    void InitEmptyPos() { UpdateEmptyPos(); }
    // The per-second refresh of what the page shows.
    void OnSecond();

    // The columns slide in, then the decoration guide step, the post-win sequence and the star
    // counter's position.
    void DoOpenAnimation();
    void DoUIOpenAnimation(std::function<void()> completedCallback);
    void DoUICloseAnimation(std::function<void()> completedCallback);
    void StartDecorateGuide();
    // Waits while bonus coins still fly, then lets the pop-up queue show what is due.
    void WaitForDoActivityAnimation();
    void DoActivityAnimation(std::function<void()> completedCallback);

    // Whether the opening slide or the post-win wait is under way (for tests).
    bool Sliding() const { return mSlideLock != nullptr; }

    void OnBackPressed() override;
    void OnOpen() override;
    void OnClose() override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                  const UIArgs& objs) override;

protected:
    void OnBind() override;

private:
    void UpdateNormalLevelText();
    void UpdateDecorateLevelText();
    void OpenNotices();
    void TakeHomeShow();
    void ReturnHomeShow();
    void Slide(bool in, std::function<void()> completedCallback);

    // What one opening starts (slides, waits) ends with the closing or the next opening.
    engine::LifetimeScope mOpenScope;
    std::unique_ptr<ScopedTouchLock> mSlideLock;
    engine::Subscription mWaitForCoins;
};

} // namespace merrowin
