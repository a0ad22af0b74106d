#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"
#include "framework/AnimationParam.h"
#include "shell/ItemType.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <memory>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

class CoinAndTicketBarUI;
class GameViewItemUI;
class PowerBarUI;
class RvTicketBarUI;
class ScopedTouchLock;
class HudFlights;
struct GameBannerAppearParam;

// A warning pulse of the level timer: it starts at a remaining time and fades its image in and out.
struct TimerBreath {
    float startAtRemaining = 0.0f;
    AnimationParam fadeIn;
    AnimationParam fadeOut;
    float interval = 0.0f;
    int loopCount = -1; // -1: endless
};

// The level screen over the board, in every play mode: title, passenger progress, coin counter and
// settings, the four booster slots, the hard-level flag and tip, the mode banners, the timer with its
// funnel and pulses, the daily-challenge header, the lose banners and the roots of the board's
// overlays. It reads the level and the player record and changes the level only by gameplay events.
class GameViewPorvantaUI final : public UIWindowBase {
public:
    static constexpr float ITEMS_ROW_Y_WITHOUT_BANNER = -160.0f;
    // The mode banners start and end this far beyond the screen's half width.
    static constexpr float BANNER_OFF_SCREEN = 540.0f;
    static constexpr float FUNNEL_PERIOD = 5.0f;

    GameViewPorvantaUI();
    ~GameViewPorvantaUI() override;

    engine::WeakRef<engine::GameObject> bottom;
    engine::WeakRef<CoinAndTicketBarUI> barUI;
    engine::WeakRef<PowerBarUI> barPowerUI;
    engine::WeakRef<RvTicketBarUI> rvTicketUI;
    engine::WeakRef<engine::GameObject> hardTipMask, hardTipNode;
    engine::WeakRef<engine::Button> btnHardTipContinue;
    engine::WeakRef<engine::GameObject> guideMaskTop, guideMaskBottom, guideNode;
    engine::WeakRef<engine::TextGraphic> levelText;
    std::array<engine::WeakRef<GameViewItemUI>, 4> itemPlugins; // item0Plugin … item3Plugin
    engine::WeakRef<engine::Button> btnSettings;
    engine::WeakRef<engine::GameObject> hardFlag;
    engine::WeakRef<engine::Image> passengerProgress;
    engine::WeakRef<engine::TextGraphic> txtPassengerProgress;
    engine::WeakRef<engine::GameObject> loseBanner, ambulanceLoseBanner;
    engine::WeakRef<engine::GameObject> garageNumRoot, stationNumRoot, tunnelNumRoot, clockNumRoot,
        VIPSeatRoot, vehicleVIPSeatRoot, VIPSeatPassengerRoot, PassengerColorNumRoot;
    engine::WeakRef<engine::Button> btnCloseAds;
    engine::WeakRef<engine::GameObject> closeAdsNode;
    engine::WeakRef<engine::GameObject> freeOnceEffect, freeOnceEffectCard1, freeOnceEffectCard2,
        freeOnceEffectCard3, freeOnceFlyCard1, freeOnceFlyCard2, freeOnceFlyCard3, freeOnceGetEffect1,
        freeOnceGetEffect2, freeOnceEffect2;
    engine::WeakRef<engine::GameObject> dailyChallenge, dailyChallengeTimer;
    engine::WeakRef<engine::TextGraphic> dailyChallengeTimeText;
    engine::WeakRef<engine::Button> btnDailyChallengeInfo;
    engine::WeakRef<engine::Image> dailyChallengeBreathImage;
    engine::Sequence mDailyChallengeBreathSequence;
    engine::WeakRef<engine::GameObject> banner_bonus, banner_timer;
    engine::WeakRef<engine::TextGraphic> txtTimerInTimer;
    engine::WeakRef<engine::GameObject> node_top_timer;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::Image> funnelProgressUp, funnelProgressDown, sliderProgress;
    engine::WeakRef<engine::GameObject> node_top_bonus;
    engine::WeakRef<engine::TextGraphic> txtBonusGold;
    engine::WeakRef<engine::GameObject> node_items_parent;
    engine::WeakRef<engine::Image> breathImage;
    engine::WeakRef<engine::GameObject> funnelTransform;
    TimerBreath weakBreath;
    TimerBreath strongBreath;
    AnimationParam funnelProgressParam;
    AnimationParam funnelRotateParam;
    engine::Subscription mFunnelRotateDisposable;
    engine::Sequence mBreathSequence;

    // ---- operations ----
    void UpdateItemInfo(int32_t itemType);
    GameViewItemUI* GetItemPlugin(ItemType itemType) const;
    void GuidingItem(ItemType itemType);
    void ShowTopBottomMask();
    void HideTopBottomMask();
    void UpdatePassengerProgress();
    void RefreshBanner();
    void ShowLoseBanner(engine::GameObject& bannerRect);
    void Breath(const TimerBreath& param);
    void StopBreath();
    void DailyChallengeBreath(const TimerBreath& param);
    void DailyChallengeStopBreath();
    void OnUseItem(ItemType itemType);
    void OnFreeUseItem(ItemType itemType);
    void OnFreeOnceUseItem(ItemType itemType);
    void ClickItemToUse(ItemType itemType, bool free, bool freeOnce);
    void CloseItemGuide(ItemType itemType);
    // The turning sand glass of a timer level, started when the timer banner has gone.
    void FunnelRotate();
    // Starts the level timer, unless another window covers the level screen: then closing the last of
    // them starts it.
    void StartLevelTimer();

    // The level screen is there at once: no entry animation, whoever opens it.
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void NotchScreenAdpater() override;
    void OnBackPressed() override;
    void OnOpen() override;
    void OnClose() override;

    // A mode banner slides now (touch locked until its end step).
    bool IsBannerSliding() const { return mSlideLock != nullptr; }
    bool FunnelRunning() const { return mFunnelRotateDisposable.IsActive(); }
    // The key, light, booster, exchange and free-card animations of this opening.
    HudFlights& Flights() { return *mFlights; }

protected:
    void OnBind() override;

private:
    void StartBanner(engine::GameObject& banner, const GameBannerAppearParam& param, bool timer);
    void EndBanner(engine::GameObject& banner, bool timer);
    void SetTitle(int32_t level);
    void BreathOn(engine::Image* image, engine::Sequence& sequence, const TimerBreath& param);
    static void BreathOff(engine::Image* image, engine::Sequence& sequence);

    // Everything one opening starts (slides, funnel, pulses) ends with the closing.
    engine::LifetimeScope mOpenScope;
    std::unique_ptr<ScopedTouchLock> mSlideLock;
    std::unique_ptr<HudFlights> mFlights;
    bool mFunnelSide = true;
};

} // namespace merrowin
