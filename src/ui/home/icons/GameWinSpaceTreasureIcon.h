#pragma once

#include "engine/Lifetime.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <functional>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class Image;
class TextGraphic;
} // namespace engine

// The space treasure's icon: its timer and how far the win streak has come towards the next reward,
// as a bar; after a won level a token flies in and the bar grows to the new streak.
class GameWinSpaceTreasureIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinSpaceTreasureIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.SpaceTreasureView";
    static constexpr float PROGRESS_DURATION = 1.0f;

    engine::WeakRef<engine::Button> btnAct;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::GameObject> redPoint;
    engine::WeakRef<engine::TextGraphic> txtProgress;
    engine::WeakRef<engine::Image> imgProgress;

    void Init();
    void UpdateShow();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // The bar at the account's streak against the streak the next reward needs.
    void RefreshProgress();

protected:
    void OnBind() override;
    void Start() override;

private:
    static float Progress();
};

} // namespace merrowin
