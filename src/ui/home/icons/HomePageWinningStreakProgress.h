#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>
#include <functional>

namespace merrowin {

namespace engine {
class GameObject;
class Slider;
class TextGraphic;
} // namespace engine

// The home page's bar of the winning streak: the streak against its next goal and the chest of that
// goal (the first until the first goal is reached, then the second). The win that reaches the first
// goal fills the bar, turns the first chest away and the second in; a restored streak replays the bar
// towards the second goal. Shown while the feature is unlocked.
class HomePageWinningStreakProgress final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/HomePageWinningStreakProgress.prefab";
    static constexpr float FILL_TIME = 1.0f;
    static constexpr float TURN_AWAY_TIME = 0.75f;
    static constexpr float TURN_IN_TIME = 0.25f;

    engine::WeakRef<engine::Slider> unlockProgress;
    engine::WeakRef<engine::GameObject> unlockRoot;
    engine::WeakRef<engine::TextGraphic> txtUnlockProgress;
    engine::WeakRef<engine::GameObject> reward1;
    engine::WeakRef<engine::GameObject> reward2;

    // Shown exactly while the feature is unlocked.
    void UpdateWinningStreak();
    // The opening state: the plain state, or the state before the first goal's animation when it is due.
    void Init();
    // The streak against the current goal, with that goal's chest.
    void RefreshWinningStreakShow();
    // The first goal's animation; `hitCallback` is not used, `completedCallback` runs once: at the
    // end, or when another showing or the widget's hiding cuts the animation short.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // After a restore (the streak is back at its last value): the bar replayed towards the second goal.
    void RestoreSuccess();

protected:
    void OnBind() override;
    // Hidden (the page closing), an animation under way ends at once.
    void OnDisable() override;

private:
    void Cut();
    // Shown while unlocked, the chests upright, what runs stopped; false when hidden.
    bool Prepare();
    void Show(int32_t value, int32_t goal, bool firstChest);
    void TweenBar(float to);
    void TurnChest(engine::GameObject* chest, float y, float duration);

    engine::LifetimeScope mAnimation;
    std::function<void()> mPendingCompletion;
};

} // namespace merrowin
