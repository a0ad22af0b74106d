#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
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
class GameBonanzaGiftIcon;
class GameDecorateIcon;
class GameDoubleRewardsIcon;
class GameEveryRvIcon;
class GameIceBreakNoGiftIcon;
class GameLevelRaceIcon;
class GamePassengerClubIcon;
class GameRemoveAdsGiftIcon;
class GameWinBalloonRaceIcon;
class GameWinDailyOfferIcon;
class GameWinEndlessSaleIcon;
class GameWinFestivalSaleIcon;
class GameWinFlowerCrazeIcon;
class GameWinHiddenTreasureIcon;
class GameWinJungleAdventureIcon;
class GameWinKeyChallengeIcon;
class GameWinOnePlusOneIcon;
class GameWinPassNewIcon;
class GameWinPickOneIcon;
class GameWinPiggyBankIcon;
class GameWinRiseUpIcon;
class GameWinSpaceTreasureIcon;
class GameWinStreakIcon;
class GameWinSuperMoverIcon;
class GameWinTempleGoldIcon;
class GameWinTrophyRushIcon;
class GameWinWheelIcon;
class HomePageWinningStreakProgress;
namespace GameWinCommon {
class TouchLocks;
}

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
    static constexpr const char* UNLOCK_VIEW = "Vantorel.UI.DecorateUnlockView";
    // The win box's coins flying into the coin counter.
    static constexpr const char* FLY_COIN_PATH = "Assets/Game/GameRes/Prefabs/UI/prefab_fly_coin.prefab";
    static constexpr int FLY_COIN_CAPACITY = 2;
    static constexpr int FLY_COIN_COUNT = 6;
    static constexpr const char* COIN_SOUND = "Assets/Game/GameRes/Audios/sound_ui_getcoin.mp3";
    static constexpr float FLY_COIN_DELAY = 0.11f;
    static constexpr float FLY_COIN_TIME = 0.9f;
    static constexpr float FLY_COIN_END_SCALE = 0.55f;
    static constexpr float FLY_COIN_FADE_TIME = 0.3f;
    static constexpr float COIN_ROLL_AT = 0.8f;
    static constexpr float COIN_ROLL_TIME = 0.9f;
    // The bend of the coins' path, in world units from its start.
    static constexpr glm::vec2 FLY_COIN_BEND{-1.0f, 3.5f};
    static constexpr int HIT_VIBRATION = 8;
    static constexpr int COIN_VIBRATION = 5;
    static constexpr int HAND_TIP_LEVEL = 4;
    static constexpr float DECORATE_TIP_TIME = 3.0f;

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
    // The icon hosts (IconSlotNames); each holds an instance of its icon's layout, shown while the icon
    // shows itself.
    std::vector<engine::WeakRef<engine::GameObject>> iconSlots;
    engine::WeakRef<GameWinPickOneIcon> pickOneIcon;
    engine::WeakRef<GameWinStreakIcon> winStreakIcon;
    engine::WeakRef<GameWinRiseUpIcon> riseUpIcon;
    engine::WeakRef<GameWinPiggyBankIcon> piggyBankIcon;
    engine::WeakRef<GameWinBalloonRaceIcon> balloonRaceIcon;
    engine::WeakRef<GameLevelRaceIcon> levelRaceIcon;
    engine::WeakRef<GameWinTrophyRushIcon> trophyRushIcon;
    engine::WeakRef<GameWinOnePlusOneIcon> onePlusOneIcon;
    engine::WeakRef<GameWinFlowerCrazeIcon> flowerCrazeIcon;
    engine::WeakRef<GameWinPassNewIcon> passNewIcon;
    engine::WeakRef<GameEveryRvIcon> everyRvIcon;
    engine::WeakRef<GameWinWheelIcon> luckyWheelIcon;
    engine::WeakRef<GameWinKeyChallengeIcon> keyChallengeIcon;
    engine::WeakRef<GamePassengerClubIcon> passengerClubIcon;
    engine::WeakRef<GameWinTempleGoldIcon> templeGoldIcon;
    engine::WeakRef<GameWinDailyOfferIcon> dailyOfferIcon;
    engine::WeakRef<GameBonanzaGiftIcon> bonanzaGiftIcon;
    engine::WeakRef<GameRemoveAdsGiftIcon> removeAdsGiftIcon;
    engine::WeakRef<GameDecorateIcon> decorateIcon;
    engine::WeakRef<GameDoubleRewardsIcon> doubleRewardIcon;
    engine::WeakRef<engine::GameObject> emptyLeftPos, emptyRightPos;
    engine::WeakRef<GameWinEndlessSaleIcon> gameWinEndlessSaleIcon;
    engine::WeakRef<GameWinHiddenTreasureIcon> gameWinHiddenTreasureIcon;
    engine::WeakRef<GameWinSpaceTreasureIcon> gameWinSpaceTreasureIcon;
    engine::WeakRef<HomePageWinningStreakProgress> WinningStreakProgress;
    engine::WeakRef<engine::Button> btnWinningStreak;
    engine::WeakRef<GameIceBreakNoGiftIcon> iceBreakNoAdsGiftIcon;
    engine::WeakRef<GameWinSuperMoverIcon> superMoverIcon;
    engine::WeakRef<GameWinJungleAdventureIcon> jungleAdventureIcon;
    engine::WeakRef<GameWinFestivalSaleIcon> gameWinFestivalSaleIcon;
    engine::WeakRef<engine::GameObject> coinFlyStartTrans, coinFlyEndTrans;
    engine::WeakRef<engine::TextGraphic> coinNumText, coinFlyNumText;
    glm::vec3 coinScale{1.0f, 1.0f, 1.0f};
    float coinTextMoveY = 140.0f;
    glm::vec2 coinTextStartOffset{0.0f, 60.0f};
    float coinTextStartTime = 0.2f, coinTextMiddleTime = 0.6f, coinTextEndTime = 0.3f;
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
    void UpdateWinningStreak();
    // The per-second refresh of what the page shows.
    void OnSecond();

    // Each calls its icon's refresh and nothing else.
    void UpdatePickOneActivity();
    void UpdateOnePlusOneActivity();
    void UpdateBonanzaGiftActivity();
    void UpdateRemoveAdsGiftActivity();
    void UpdateIceBreakNoAdsGiftActivity();
    void UpdateFlowerCrazeActivity();
    void UpdatePassNewActivity();
    void UpdateKeyChallengeActivity();
    void UpdatePassengerClubActivity();
    void UpdateTempleGoldActivity();
    void UpdateDailyOffer();
    void UpdateDecorate();
    void UpdateDoubleRewards();
    void UpdateGameWinEndlessSaleIconActivity();
    void UpdateGameWinFestivalSaleIconActivity();
    void UpdateGameWinHiddenTreasureIconActivity();
    void UpdateGameWinSpaceTreasureIconActivity();
    void UpdateWinStreakActivity();
    void UpdateRiseUpActivity();
    void UpdateBalloonRaceActivity();
    void UpdateLevelRaceActivity();
    void UpdateTrophyRushActivity();
    void UpdateSuperMoverActivity();
    void UpdateJungleAdventureActivity();

    // The columns slide in, then the decoration guide step, the post-win sequence and the star
    // counter's position.
    void DoOpenAnimation();
    void DoUIOpenAnimation(std::function<void()> completedCallback);
    void DoUICloseAnimation(std::function<void()> completedCallback);
    void StartDecorateGuide(bool afterUnlockWindow = false);
    // The post-win sequence: waits while bonus coins still fly (the coins of a flight that is not under
    // way are the balance's at once), then the level-path step, the win box's coin flight and the
    // icons' collect animations, then the pop-up queue and the closing routines.
    void WaitForDoActivityAnimation();
    void PlayHomeAnim();
    void PlayCoinFly();
    // The win box's coins into the coin counter; `callback` at coinTextCallBackTime.
    void CoinFly(std::function<void()> callback);
    void PlayActivityAnimation();
    // Every icon whose feature collected progress plays its collect animation, all at once, each
    // holding a touch lock; when the last one is over the pop-up queue starts, then `completedCallback`.
    void DoActivityAnimation(std::function<void()> completedCallback);
    void CheckShowHandleTipForGuide();
    void CheckShowDecorateHandleTip();
    void CheckAutoRestore();

    // Whether the opening slide or the post-win wait is under way (for tests).
    bool Sliding() const { return mSlideLock != nullptr; }
    // Icon animations started and not yet over (for tests).
    int PendingIconAnimations() const;

    void OnBackPressed() override;
    void OnOpen() override;
    void OnClose() override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void ExitAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                  const UIArgs& objs) override;

protected:
    void OnBind() override;
    void LateUpdate() override;

private:
    void UpdateNormalLevelText();
    void UpdateDecorateLevelText();
    void OpenNotices();
    void TakeHomeShow();
    void ReturnHomeShow();
    void Slide(bool in, std::function<void()> completedCallback);
    // Instances of the icons' layouts in their slots, with their classes; once per page.
    void PlaceIcons();
    void OpenIcons();
    // A slot is shown exactly while its icon shows itself.
    void SyncIconSlots();
    // Runs `step` once a frame, from the next frame on, until it answers true or the page closes.
    void EveryFrameUntil(std::function<bool()> step);
    void ReturnFlyingCoins();
    // Ends what the last sequence left running: its count, its touch locks, its coins.
    void EndPostWin();

    struct AnimationRecord;

    // What one opening starts (slides, waits, flights, animations) ends with the closing or the next
    // opening.
    engine::LifetimeScope mOpenScope;
    std::unique_ptr<ScopedTouchLock> mSlideLock;
    std::unique_ptr<GameWinCommon::TouchLocks> mLocks;
    std::shared_ptr<AnimationRecord> mAnimations;
    std::vector<engine::WeakRef<engine::GameObject>> mFlyingCoins;
    bool mIconsPlaced = false;
};

} // namespace merrowin
