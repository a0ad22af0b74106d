#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace merrowin {

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class TextGraphic;
class Transform;
} // namespace engine

struct IconCollectParam;

// The collected label of one collect animation: "+c/m" first, then, when the level's rewards were
// multiplied, the badge flies into it and it turns into "+c" and floats up.
struct CollectedLabel {
    int32_t collected = 0;
    int32_t multiple = 1;
    // How long the plain (unmultiplied) label waits before it fades.
    float plainFadeDelay = 0.05f;
    // Whether the multiplied label bursts with the double-hit effect.
    bool doubleHit = true;
};

// What one icon adds to the family's collect animation.
struct CollectSteps {
    // Hide the multiplier badge when the token pops out.
    bool hideBadge = false;
    // The label, 0.45 s after the call; none for icons without one.
    std::optional<CollectedLabel> label;
    // At the hit, in this order around the family's own steps: before the token is hidden; right
    // after it is hidden (the icon's refresh); after the effect is shown.
    std::function<void()> beforeTokenHidden;
    std::function<void()> afterTokenHidden;
    std::function<void()> afterEffectShown;
    // 0.5 s after the hit, right before the completion.
    std::function<void()> atCompletion;
};

// The shared behaviour of the home page's collecting icons. After a won level the token pops out
// ("Appear"), flies into the icon 0.9 s later, and at the hit the icon pulses, its effect shows and the
// collect sound plays; 0.5 s later the animation is over. Some icons float a collected label on the way.
//
// Every timer and tween of an animation belongs to the icon's animation scope: it ends with the icon,
// when the page that holds the icon closes (the icon is disabled with it) and on CancelAnimation.
// A cancelled animation never calls its hit or completion callback; the host gives back what it held.
class GameWinCollectIcon : public engine::UIView {
public:
    static constexpr std::string_view APPEAR_STATE = "Appear";
    static constexpr float LABEL_DELAY = 0.45f;
    static constexpr float FLIGHT_DELAY = 0.9f;
    static constexpr float FLIGHT_DURATION = 0.2f;
    static constexpr float COMPLETION_DELAY = 0.5f;
    // The landing glow: held a moment at full strength, then faded out.
    static constexpr float GLOW_FADE_DELAY = 0.15f;
    static constexpr float GLOW_FADE_DURATION = 0.6f;
    static constexpr float MULTIPLIED_FADE_DELAY = 0.5f;
    static constexpr int DOUBLE_HIT_POOL_CAPACITY = 5;
    static constexpr float PULSE_UP = 1.13f, PULSE_DOWN = 0.96f;
    static constexpr float PULSE_UP_TIME = 0.1f, PULSE_DOWN_TIME = 0.15f, PULSE_BACK_TIME = 0.04f;

    // The parts an icon may have; the icons that lack one leave it null.
    engine::WeakRef<engine::GameObject> collectedFlyItem;
    engine::WeakRef<engine::GameObject> collectedVfx;
    // The object whose transform the pulse scales; null pulses the icon's own transform.
    engine::WeakRef<engine::GameObject> root;
    engine::WeakRef<engine::TextGraphic> txtCollected;
    engine::WeakRef<engine::RectTransform> rewardMultipleObj;
    glm::vec2 mFlyItemAnchorPos{0.0f};
    glm::vec2 mRewardMultiplePos{0.0f};

    // Ends the animation under way, if any: its timers and tweens stop and its callbacks never run.
    void CancelAnimation();
    // Whether an animation has started and not yet completed or been cancelled.
    bool IsAnimating() const { return mAnimating; }

    // The pulse: 1.13 in 0.1 s, 0.96 in 0.15 s, back to 1 in 0.04 s.
    void DoScaleAnimation();
    // Hides the multiplier badge.
    void InitMultiple();
    // The collected-label routine on txtCollected and rewardMultipleObj.
    void DoCollectedAnimation(const CollectedLabel& label);

    // The settings the label reads: the shared animation asset's, else the built-in ones.
    static const IconCollectParam& CollectParam();

protected:
    GameWinCollectIcon() = default;

    // Call at the end of OnBind, once the parts are set: reads the anchored positions the flights
    // start from and gives the token its animator.
    void RememberAnchors();
    // Token, effect and label empty, badge hidden (each where the icon has it).
    void ResetCollectParts();
    // The family's collect animation with the icon's own steps.
    void PlayCollect(CollectSteps steps, std::function<void()> hitCallback,
                     std::function<void()> completedCallback);
    // The scope the icon's own timers and tweens of an animation belong to.
    engine::LifetimeScope& AnimationScope() { return mAnimationScope; }

    // Small pieces every icon of the family uses; each does nothing on a null part.
    static void SetShown(engine::GameObject* object, bool shown);
    static void SetShown(engine::Component* component, bool shown);
    static void SetLabel(engine::TextGraphic* text, const std::string& value);
    // The event's remaining time as the icons show it.
    static std::string FormatTimer(int64_t seconds);
    // Opens a window by class name, with its opening animation and no arguments.
    static void OpenWindow(std::string_view className);
    // Runs onClick after the click sound on each click of the button, while the icon lives.
    void BindTap(engine::Button* button, std::function<void()> onClick);

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Hit(const CollectSteps& steps, const std::function<void()>& hitCallback);
    void FlareGlow();
    void SpawnDoubleHit();

    engine::LifetimeScope mAnimationScope;
    bool mAnimating = false;
};

} // namespace merrowin
