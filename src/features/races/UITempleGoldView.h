#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "engine/Notification.h"
#include "engine/ui/UIView.h"
#include "shell/NotiName.h"
#include "ui/framework/UIWindowBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace merrowin {

namespace engine {
class Animator;
class FontText;
class Image;
} // namespace engine

// One avatar of the temple gold windows (a pooled object): picture, frame, badge, the shadow under
// it and its jump.
class UITempleAvatar final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/prefab_temple_gold_avatar.prefab";
    static constexpr const char* JUMP_STATE = "Jump";

    engine::WeakRef<engine::Image> avatar, avatarFrame, avatarBadge;
    engine::WeakRef<engine::GameObject> shadow;
    engine::WeakRef<engine::Animator> animator;
    float animationSpeed = 1.0f;

    // The three pictures; `showAvatarBg` changes nothing.
    void SetAvatarId(int32_t avatarId, int32_t avatarFrameId, int32_t avatarBadgeId, bool showAvatarBg);
    // Plays the jump at a speed that fits `duration`; the shadow hides meanwhile and comes back
    // afterwards when `showShadow`.
    void Jump(float duration, bool showShadow);
    // Every picture of the avatar at this opacity.
    void SetAlpha(float alpha);
    // Takes one from the pool, bound.
    static UITempleAvatar* Take(int capacity);
    // Back to the pool, with its own timers cancelled.
    void Return();

protected:
    void OnBind() override;

private:
    engine::LifetimeScope mScope;
};

// A place marker on a temple stage: its order among the stage's places.
class UITempleGoldPlatform final : public engine::Component {
public:
    int32_t slot = 0;
    engine::Color color{1.0f, 0.0f, 0.0f, 1.0f};

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<UITempleGoldPlatform>(*this);
    }
    // Marks every child of `root` named "place_N" with slot N, and returns the markers under `root`
    // sorted by slot.
    static std::vector<UITempleGoldPlatform*> MarkPlaces(engine::GameObject& root);
};

// The stage window: nine stages, one per streak, with the player and the others still in on the
// stage reached; after new wins it replays them step by step, after a failed run the player flies
// off. The first round ever runs a three-tip guide.
class UITempleGoldView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.UITempleGoldView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TempleGold/UITempleGoldView.prefab";
    static constexpr int STAGE_COUNT = 9;
    static constexpr int TIP_COUNT = 3;
    static constexpr int AVATAR_POOL_CAPACITY = 2;
    static constexpr std::array<int32_t, STAGE_COUNT> SHOW_AVATAR_COUNT = {10, 8, 8, 8, 8, 6, 6, 5, 4};

    UITempleGoldView() { uiType = UIType::PopUp; }

    engine::WeakRef<engine::Image> btnClose, btnHelper, btnContinue, btnTapContinue;
    engine::WeakRef<engine::FontText> txtLevelProgress, txtRemainingPlayer, txtTimer, txtTotalRewardCoins;
    std::array<engine::WeakRef<engine::Image>, STAGE_COUNT> stageList;
    engine::WeakRef<engine::GameObject> avatarRoot, rewardTipNode, lightCircle, tapContinueObj, topRect;
    std::array<engine::WeakRef<engine::GameObject>, TIP_COUNT> handleTipPoint;
    engine::Color grayColor{0.62f, 0.6f, 0.66f, 1.0f};

    std::array<int32_t, STAGE_COUNT> mShowAvatarCount = SHOW_AVATAR_COUNT;
    float otherAvatarScale = 0.8f;
    float height = 1.0f;
    std::vector<engine::WeakRef<UITempleAvatar>> mAvatarObjList;
    int32_t mTipIndex = 0;
    int32_t mAvatarIndex = 0, mAvatarFrameIndex = 0, mAvatarBadgeIndex = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnBackPressed() override;
    void OnCompleteEnterAnim() override;
    void NotchScreenAdpater() override;

    void UpdateTimer();
    void ShowRewardTip();
    void OnCloseButton();
    void OnHelperButton();
    void OnTapContinue();

    // The places of stage `winStreak`, in slot order.
    std::vector<UITempleGoldPlatform*> GetPlatformSlot(int32_t winStreak) const;
    // Drop-outs shown on a step: one at least for any loss, more than four only for surplus avatars.
    static int32_t GetLostAvatarCount(int32_t shown, int32_t keep, int32_t lost);
    // The three points of a jump: the arc bulges upward for a sideways jump.
    std::vector<glm::vec3> GetAvatarJumpPath(const glm::vec3& origin, const glm::vec3& target) const;
    static glm::vec3 GetRandomPointOnArc(float minAngle, float maxAngle, float radius,
                                         const glm::vec3& centre);

    // The step chain from `fromStreak` to the current streak; its last step decides what follows.
    void PlayStepAnimation(int32_t fromStreak);
    void PlayFailedAnimation();
    bool IsTapToContinueShown() const;
    // A step or flight is playing.
    bool IsAnimating() const { return mAnimLocks > 0; }

protected:
    void OnBind() override;

private:
    void SetUpStage(int32_t winStreak);
    UITempleAvatar* NewOther(const glm::vec3& position);
    void ShowTapToContinue(bool show);
    void Lock();
    void Unlock();
    void ReturnAvatars();
    void StopAnimations();
    void HideBubbles();
    void SetCount(const engine::WeakRef<engine::FontText>& text, int32_t value, int32_t of);

    // Avatars flying off: out of the list, back to the pool when they land or the window closes.
    void Land(UITempleAvatar* avatar);
    std::vector<engine::WeakRef<UITempleAvatar>> mFlying;
    engine::LifetimeScope mAnimScope; // the step and flight tweens of one opening
    int mAnimLocks = 0;               // touch locks this window holds
};

// Refreshes a temple gold window's countdown every second while the window is active.
template <class W> class TempleGoldTimerMediator : public engine::Mediator {
public:
    TempleGoldTimerMediator(const std::string& name, W& view) : engine::Mediator(name, &view) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotiName::ONE_SECOND_INTERVAL};
    }
    void HandleNotification(const engine::INotification& notification) override {
        W* view = this->template ViewAs<W>();
        if (view && view->GetGameObject().ActiveInHierarchy() &&
            notification.GetName() == NotiName::ONE_SECOND_INTERVAL)
            view->UpdateTimer();
    }
};

class UITempleGoldViewMediator final : public TempleGoldTimerMediator<UITempleGoldView> {
public:
    static constexpr const char* NAME = "UITempleGoldViewMediator";
    explicit UITempleGoldViewMediator(UITempleGoldView& view) : TempleGoldTimerMediator(NAME, view) {}
    void OnRegister() override;
};

} // namespace merrowin
