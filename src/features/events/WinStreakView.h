#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Animator;
class FontText;
class Image;
class RectTransform;
class ScrollRect;
} // namespace engine

class WinStreakProxy;

// One stage of the win-streak ladder: its bar from the streak it starts at up to its target, its point,
// the label of its starting streak and the reward box paid at its target.
class WinStreakViewItem final : public engine::UIView {
public:
    engine::WeakRef<engine::GameObject> progressRoot, currentStageFlag, tickImage;
    engine::WeakRef<engine::Image> progress, btnRewardBox, stageBg, rewardBox;
    engine::WeakRef<engine::FontText> txtTaskId;

    // The box pressed; the window shows its rewards.
    std::function<void(WinStreakViewItem&)> OnBoxPressed;

    int32_t TaskId() const { return mTaskId; }
    bool Claimed() const { return mClaimed; }
    // A stage of the ladder for the streak `winStreak`.
    void SetUp(const WinStreakProxy& proxy, int32_t id, int32_t winStreak, bool claimed);
    // The end marker above the top stage.
    void SetUpEndMarker(const WinStreakProxy& proxy, int32_t winStreak);
    void RefreshClaimed(bool claimed);
    void RefreshStageFlag(const WinStreakProxy& proxy, int32_t winStreak);
    // The box's sprite number: 13 for the top stage, else the stage number cycling through 1 to 12.
    static int32_t BoxPicture(int32_t id, int32_t maxTaskId);
    float Fill() const;
    bool PointLit() const;
    // A copy of the stage template binds to its own children.
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<WinStreakViewItem>();
    }

protected:
    void OnBind() override;

private:
    int32_t mTaskId = 0;
    bool mClaimed = false;
    bool mButtonBound = false;
};

// The win-streak ladder: the stages of the running round bottom to top, the airplane climbing to the
// streak, and every completed box paid through the reward window.
class WinStreakView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WinStreakView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/WinStreak/WinStreakView.prefab";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_winstreak.spriteatlas";
    static constexpr const char* REWARD_POS = "prefab_win_streak";
    // The current stage stands this share of the viewport above its bottom edge.
    static constexpr float OffsetViewportP = 0.2f;
    static constexpr float STAGE_FILL_SECONDS = 0.4f;
    static constexpr float START_DELAY = 0.3f;

    engine::WeakRef<engine::Image> btnClose;
    engine::WeakRef<engine::GameObject> contentRoot, listViewContent, playRole, topCloudBg;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    engine::WeakRef<WinStreakViewItem> itemFirst, itemLast, itemNormal;
    engine::WeakRef<engine::FontText> txtWinStreak;
    engine::WeakRef<engine::Animator> airPlaneAnimator;
    AnimationParam airPlaneDropAnimParam{{}, 0.8f};

    void OnOpen() override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void OnCompleteEnterAnim() override;
    void OnClose() override;
    void Update() override;

    // What the end of the entry sets off: the climb, the drop, or the payment of what is due.
    void AfterEntry();
    // From the streak shown to the current one: up, or along the bars down after a loss.
    void Climb(int32_t cur);
    void Drop(int32_t cur);
    // Pays every completed, unclaimed stage up to `taskId` in one reward window.
    void ClaimUpTo(int32_t taskId);
    void ShowRewardBubble(WinStreakViewItem& item);
    void OnWindowClosed(const std::string& className);

    int32_t DisplayedWinStreak() const { return mLastWinStreak; }
    // The shown stage items, bottom to top (the end marker last).
    std::vector<WinStreakViewItem*> Items() const;
    WinStreakViewItem* ItemOf(int32_t taskId) const;
    bool IsAnimating() const { return mAnimation.IsActive(); }
    float ScrollPosition() const;
    float AirplaneY() const;

protected:
    void OnBind() override;

private:
    void BuildLadder();
    void Jump();
    float ContentHeight() const;
    float ViewportHeight() const;
    // Distance from the content's bottom edge.
    float ItemBottom(const WinStreakViewItem& item) const;
    float BarTop(const WinStreakViewItem& item, float p) const;
    float TargetScroll(const WinStreakViewItem& item, float p) const;
    float AirplaneYOf(const WinStreakViewItem& item, float p) const;
    void SetAirplaneY(float y);
    void SetScroll(float y);
    void SetPlaneState(bool yoyo);
    void SetStreakText(int32_t value);
    void Lock();
    void Unlock();
    void ReleaseLocks();
    void Settle(int32_t cur);

    int32_t mMaxTaskId = 0;
    int32_t mMinTaskId = 0;
    int32_t mLastWinStreak = 0;
    std::vector<engine::WeakRef<WinStreakViewItem>> mItems; // bottom to top
    std::vector<engine::WeakRef<WinStreakViewItem>> normalItemPool;
    float mHeight = 0.0f;
    float mNormalYChangeStep = 0.0f;
    float mMinNormalizedY = 0.0f;
    float mMaxNormalizedY = 1.0f;
    bool mEntering = false;
    int mLocks = 0;
    engine::Sequence mAnimation;
    engine::LifetimeScope mDelays; // the settle delay after a climb
};

class WinStreakViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WinStreakViewMediator";
    explicit WinStreakViewMediator(WinStreakView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

// The top stage reached; continuing pays every completed stage in the ladder behind it.
class WinStreakWellDone final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.WinStreakWellDone";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/WinStreak/WinStreakWellDone.prefab";
    engine::WeakRef<engine::Image> btnContinue;

    WinStreakWellDone() { uiType = UIType::PopUp; }

protected:
    void OnBind() override;
};

class WinStreakWellDoneMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "WinStreakWellDoneMediator";
    explicit WinStreakWellDoneMediator(WinStreakWellDone& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
