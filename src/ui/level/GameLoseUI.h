#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "framework/AnimationParam.h"
#include "gameplay/LevelLoseParam.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/level/LoseCarousel.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace merrowin {

class ScopedTouchLock;

namespace engine {
class FontText;
class GameObject;
class Image;
class Slider;
} // namespace engine

struct Tab_RewardvideoLimitControl;
class TrophyRushScoreMul;

enum class GameLoseUITarget : int32_t { Fail = 0, AskReplay = 1, AskLeave = 2 };

// The pages the lose window shows in its page area, one at a time.
enum class GameLosePage : int32_t {
    LoseNormal,
    LoseBombExplode,
    LoseTimeOut,
    AskLeaveGamePlay,
    AskReplay,
    PowerFreeWarning,
    AskLeaveDailyChallenge,
    // Warning pages: what leaving the level now would cost in the running events.
    ActivityTips,
    TrophyRushTips,
    TempleGoldLoseTips,
    JungleAdventureLoseTips,
    WinningStreakTips,
};

// The lose window: refreshed with a lose record it offers revives (coins on a price ladder, a video
// within the level's limit, once for free early on) and, declined, hands over to the level-failed
// screen or, in a daily challenge, goes home; refreshed from the pause window with a pause record it
// asks before replaying or leaving. The instance is reused, so the cached video-limit row survives.
class GameLoseUI final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameLoseUI";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/GameLoseUI.prefab";
    static constexpr int32_t TIMER_REVIVE_ITEM = 16;

    using Argument = std::variant<LevelLoseParam, LevelPauseParam>;
    // What the last refresh asked the window to show; none before.
    const std::optional<Argument>& Shown() const { return mShown; }

    GameLoseUI() { uiType = UIType::PopUp; }

    // ---- bound from the template ----
    engine::WeakRef<engine::Image> btnClose, btnContinueNormal, btnContinueNormal2, btnRvContinue,
        btnContinueFree, btnReplay, btnLeave, btnGiveUp;
    engine::WeakRef<engine::GameObject> pairGroup, rvTicket, rvIcon, rvTicket2, rvIcon2, holdToSeeText;
    engine::WeakRef<engine::FontText> txtRevivalPrice, txtRevivalPrice2, txtTitle, txtSeconds, contentText;
    // The normal revive page's heart marker and its two variants (with and without the extra slot).
    engine::WeakRef<engine::GameObject> powerDel, powerFreeLimit, normalShow, parkingShow;
    // The activity page's rows: this level's progress in five events.
    engine::WeakRef<engine::GameObject> imageWinStreakIcon, imageKeyChallenge, imagePassengerClub,
        spaceTreasure, superMover;
    engine::WeakRef<engine::Image> passengerClub;
    engine::WeakRef<engine::FontText> txtWinStreak, txtKeyCollected, txtPassengerCollected, txtSpaceTreasure,
        txtSuperMover;
    // The winning-streak page: the bonus leaving resets, and which reward it stands at.
    engine::WeakRef<engine::FontText> txtUnlockProgress;
    engine::WeakRef<engine::Slider> unlockProgress;
    engine::WeakRef<engine::GameObject> reward1, reward2;
    // The trophy-rush page: the multiplier leaving resets.
    engine::WeakRef<TrophyRushScoreMul> trophyRushScoreMul;

    // ---- state ----
    GameLoseUITarget Target() const { return target; }
    LevelLoseType LoseType() const { return mLoseType; }
    const std::shared_ptr<GamePlayParam>& PlayParam() const { return mPlayParam; }
    int32_t RveivePrice() const { return mRevivePrice; }
    const std::vector<int32_t>& RevivePriceList() const { return mRevivePriceList; }
    std::optional<GameLosePage> CurrentPage() const { return mCurrent; }
    // A page is sliding in: the old one out to the left, the new one in from the right, touch locked.
    bool Sliding() const { return mSlideLock != nullptr; }
    // The slide between two pages of the queue.
    AnimationParam fade{engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}), 0.3f};
    static constexpr float SLIDE_X = 1080.0f;
    const std::deque<GameLosePage>& WarningQueue() const { return mWarningQueue; }
    // The lower carousel of event standings and bundles.
    const LoseCarousel& Carousel() const { return mCarousel; }
    // The carousel's pages by this opening, in their order: event standings, then (after a loss with
    // the revive shop open) the bundles, then the race standings.
    void InitBottomView();
    // Puts `pages` in the carousel in place of this opening's and turns to `page` (the gallery shows
    // the carousel's pages with it).
    void ShowCarousel(std::vector<LoseCarousel::Page> pages, int page);
    // Ads removed while the window is open: the ice-break bundle goes and the carousel starts over.
    void UpdateBundle4State();
    engine::GameObject* PageObject(GameLosePage page) const;
    // Puts `page` in the page area in place of the one shown, as its turn in the queue would (the
    // gallery shows warning pages with it).
    void ShowPageInPlace(GameLosePage page);

    // ---- actions (the mediator's buttons and notifications) ----
    void OnPaidRevive();
    void OnFreeRevive();
    void OnVideoRevive();
    void OnBundleRevive();
    // Declining: the close button (which also hides the tutorial hand), the give-up button and
    // "lose_ui_next".
    void OnCloseButton();
    void OnClickCloseBtn();
    void OnReplay();
    void OnLeave();
    void UpdateRvIcons();
    // Holding the dimming mask: after a loss the window steps aside so the board shows.
    void PeekBoard(bool peek);
    // Some event would lose this level's progress if the player left now.
    static bool NeedShowActivityTips();
    // Whether a warning page still applies when its turn in the queue comes.
    static bool WarningStillApplies(GameLosePage page);

    // The prices of a loss by its cause: the ladder and the step it stands on. Throws
    // std::invalid_argument naming the value for a cause the window does not know.
    static std::pair<std::vector<int32_t>, int32_t> PriceLadder(LevelLoseType loseType);
    // The next level id of the form 20k + 1 after `levelId`, where the video-limit row is chosen anew.
    static int32_t NextRvControlRefreshLevel(int32_t levelId) { return (levelId - 1) / 20 * 20 + 21; }
    // Whether the video revive may be offered in `levelId` after `totalRevives` revives, by the row's
    // [maxLevel, limit] pairs.
    static bool IsVideoReviveAllowed(const Tab_RewardvideoLimitControl* row, int32_t levelId,
                                     int32_t totalRevives);

    // Plays a rewarded video for the video revive; the ad module by default, tests replace it.
    using RvPlayer = std::function<bool(const std::string& pos, std::function<void()> done)>;
    static RvPlayer& RvAdsPlayer();

protected:
    void OnBind() override;
    void OnOpen() override;
    void OnClose() override;
    void OnBackPressed() override {}
    void OnRefresh(const UIArgs& args) override;
    void Update() override;

private:
    void InitWinningStreakTips();
    void InitTrophyRushTips();
    void HideAll();
    void ShowWarning(GameLosePage page);
    void SetContinueButtons();
    void OpenNormalPage();
    void InitActivityTips();
    void SetTitle(const char* key);
    void ShowByTarget();
    bool IsMode(GamePlayMode mode) const;
    bool IsDailyChallenge() const;
    bool IsBonusLevel() const;
    bool DailyReviveSpent() const;
    void CountDailyRevive();
    void GrantRevive(bool useAds, const std::string& pos);
    // Walks the queue; once it is empty, runs `finalAction`.
    void DoContinueClose(const std::function<void()>& finalAction);
    void EndLoseFlow();
    void GoHome();

    std::optional<Argument> mShown;
    GameLoseUITarget target = GameLoseUITarget::Fail;
    LevelLoseType mLoseType = LevelLoseType::Normal;
    std::shared_ptr<GamePlayParam> mPlayParam;
    std::deque<GameLosePage> mWarningQueue;
    std::optional<GameLosePage> mCurrent;
    std::vector<int32_t> mRevivePriceList;
    int32_t mRevivePrice = 0;
    const Tab_RewardvideoLimitControl* rvControlTable = nullptr;
    // The running page slide and its touch lock; a closing or a new refresh ends both.
    engine::LifetimeScope mSlideScope;
    std::shared_ptr<ScopedTouchLock> mSlideLock;
    void StopSlide();
    LoseCarousel mCarousel;
};

// Binds the lose window's buttons and takes the tick, "lose_ui_next" and the bundle revive to it.
class GameLoseUIMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameLoseUIMediator";
    explicit GameLoseUIMediator(GameLoseUI& window) : engine::Mediator(NAME, &window) {}

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

} // namespace merrowin
