#pragma once

#include "engine/Disposable.h"
#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "ui/framework/UIWindowBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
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

class RiseUpProxy;

// One point of the rise-up path: the start, or a task with its cumulative count of won levels.
class UIRiseUpPoint final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> stageBg;
    engine::WeakRef<engine::GameObject> lightFlag, startFlag;
    engine::WeakRef<engine::FontText> txtNeedLevel;

    void SetData(int32_t taskId, int32_t taskNeed, int32_t curWinLevel, bool claimed, bool completed);
    void SetFirstData();
    void Refresh(bool claimed, bool completed);
    bool Lit() const;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UIRiseUpPoint>(); }

protected:
    void OnBind() override;
};

// The reward box beside a task: grey and ticked once claimed, glowing while it waits to be claimed.
class UIRiseUpRewardBox final : public engine::UIView {
public:
    engine::WeakRef<engine::Image> btnBox, rewardBox;
    engine::WeakRef<engine::GameObject> rewardBoxLight, tickImage, vfxStar;
    int32_t mTaskId = 0;
    std::function<void(int32_t taskId, engine::Image& box)> OnClickBox;

    void SetData(int32_t taskId, bool claimed, bool completed, int32_t maxTaskId);
    void Refresh(bool claimed, bool completed);
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UIRiseUpRewardBox>();
    }

protected:
    void OnBind() override;

private:
    bool mButtonBound = false;
};

// A line of the path and the fills that show it partly climbed.
class UIRiseUPLine final : public engine::UIView {
public:
    float firstValue = 0.5f;  // the first line's
    float normalValue = 0.5f; // every other line's
    engine::WeakRef<engine::Image> image;

    float Fill() const;
    void SetFill(float fill);
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UIRiseUPLine>(*this);
    }

protected:
    void OnBind() override;
};

// The rise-up ladder: a path of 8, 9 or 10 task points climbed by the character from the count shown
// last to the current one, a reward box per task claimed one by one, or all at once with the claim
// button once the top is reached.
class UIRiseUpView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIRiseUpView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/RiseUp/UIRiseUpView.prefab";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_winstreak.spriteatlas";
    static constexpr const char* REWARD_POS = "prefab_rise_up";
    static constexpr float OffsetViewportP = 0.32f;
    static constexpr float STEP_PAUSE = 0.2f;
    static constexpr float ROLE_LIFT = 180.0f;

    std::vector<engine::WeakRef<UIRiseUpPoint>> points, length8Points, length9Points, length10Points;
    std::vector<engine::WeakRef<engine::RectTransform>> lights, length8Lights, length9Lights, length10Lights;
    std::vector<engine::WeakRef<UIRiseUpRewardBox>> rewardBoxes;
    std::vector<engine::WeakRef<UIRiseUPLine>> linePoints;
    engine::WeakRef<engine::GameObject> bottomItem1, bottomItem2, empty8, empty9;
    engine::WeakRef<engine::Image> btnClose, btnHelp, btnClaim;
    engine::WeakRef<engine::FontText> txtCurWinLevels, txtTimer;
    engine::WeakRef<engine::RectTransform> playRole, contentRect;
    engine::WeakRef<engine::Animator> playRoleAnimator;
    engine::WeakRef<engine::ScrollRect> scrollRect;
    float jumpDuration = 0.25f;

    void OnOpen() override;
    void EnterAnim(const UIAnimCallBack& animComplete, const UICallBack& callBack,
                   const UIArgs& objs) override;
    void OnCompleteEnterAnim() override;
    void OnClose() override;
    void Update() override;

    void RefreshTimer();
    void ClaimAll();
    void OnClickRewardBox(int32_t taskId, engine::Image& box);
    // The climb from the count shown to the current one.
    void DoAnimation();
    void OpenHelp();
    void CloseSelf();

    int32_t LastWinLevels() const { return mLastWinLevels; }
    // The next opening takes the count shown afresh from the round, as for a new round.
    void ForgetShown() { mLastWinLevels = -1; }
    bool IsClimbing() const { return mClimb.IsActive(); }
    // The active points (start first), lines and boxes of the current layout.
    const std::vector<engine::WeakRef<UIRiseUpPoint>>& ActivePoints() const { return mPointsTempList; }
    const std::vector<engine::WeakRef<UIRiseUPLine>>& ActiveLines() const { return mLineTempList; }
    UIRiseUpRewardBox* BoxOf(int32_t taskId) const;
    UIRiseUpPoint* PointOf(int32_t taskId) const;
    UIRiseUPLine* LineOf(int32_t taskId) const;
    // Where the character stands for a count, in the content's space.
    glm::vec2 RolePosition(int32_t winLevels) const;
    glm::vec2 RoleAt() const;
    float ScrollPosition() const;

protected:
    void OnBind() override;
    void OnEnable() override;

private:
    // Marks the effects under the window (and their children) to be left out of the path's span.
    void IgnoreEffectsInBounds();
    void RefreshClaimButton();
    void JumpPosition();
    float TargetScroll(int32_t winLevels) const;
    void RefreshLine();
    float PartialFill(int32_t taskId) const;
    glm::vec2 PointPosition(size_t index) const;
    void PlaceRole(glm::vec2 position);
    void RefreshTask(int32_t taskId, int32_t curWinLevel);
    void Lock();
    void Unlock();

    int32_t mLastWinLevels = -1;
    int32_t mLastActivityId = 0;
    std::vector<engine::WeakRef<UIRiseUpPoint>> mPointsTempList;
    std::vector<engine::WeakRef<engine::RectTransform>> mLightsTempList;
    std::vector<engine::WeakRef<UIRiseUPLine>> mLineTempList;
    float mNormalYChangeStep = 200.0f;
    float mMinNormalizedY = 0.16f;
    float mMaxNormalizedY = 0.9f;
    bool mEntering = false;
    bool mBuilt = false;
    int mLocks = 0;
    engine::Sequence mClimb;
    engine::Subscription mIgnoreEffects;
};

class UIRiseUpInfoView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UIRiseUpInfoView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/RiseUp/UIRiseUpInfoView.prefab";
    engine::WeakRef<engine::Image> btnClose;
    UIRiseUpInfoView() { uiType = UIType::PopUp; }
    void CloseSelf();

protected:
    void OnBind() override;
};

class UIRiseUpViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIRiseUpViewMediator";
    explicit UIRiseUpViewMediator(UIRiseUpView& view) : engine::Mediator(NAME, &view) {}
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::INotification& notification) override;
    void OnRegister() override;
};

class UIRiseUpInfoViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "UIRiseUpInfoViewMediator";
    explicit UIRiseUpInfoViewMediator(UIRiseUpInfoView& view) : engine::Mediator(NAME, &view) {}
    void OnRegister() override;
};

} // namespace merrowin
