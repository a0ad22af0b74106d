#pragma once

#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <functional>

namespace merrowin {

namespace engine {
class Button;
class Image;
class TextGraphic;
} // namespace engine

// The season pass's icon: its timer, the rewards waiting to be claimed and the bar of the task the
// player works on. After a won level it comes back at the state before the level, the points fly in
// with their label, and at the hit the bar runs on to the state now, through a full bar when a task
// was finished.
class GameWinPassNewIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinPassNewIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.PassNewMainView";
    // The bar never runs its whole length: these fills stand for 0 % and 100 % of a task.
    static constexpr float MIN_PROGRESS = 0.1f;
    static constexpr float MAX_PROGRESS = 0.9f;
    static constexpr float SEGMENT_DURATION = 0.5f;

    engine::WeakRef<engine::Button> btnPassNew;
    engine::WeakRef<engine::TextGraphic> txtPassNewTimer;
    engine::WeakRef<engine::TextGraphic> txtRewardClaimCount;
    engine::WeakRef<engine::Image> progress;
    bool mShowLast = false;

    static float ScaleProgress(float originProgress);

    void UpdateShow();
    void Init();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // The badge and the bar at the state now; with `doProgress` the bar runs there from where it is.
    void UpdateClaimableShow(bool doProgress);
    // The badge and the bar at the state before the last level.
    void UpdateClaimableLastShow();

protected:
    void OnBind() override;
    void Start() override;

private:
    void ShowClaimable(int32_t count);
};

} // namespace merrowin
