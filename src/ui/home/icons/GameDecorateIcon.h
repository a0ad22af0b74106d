#pragma once

#include "engine/Lifetime.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <functional>

namespace merrowin {

namespace engine {
class Button;
class Image;
class TextGraphic;
} // namespace engine

// The decoration's icon: its timer and the current reward's progress as the page found it when it
// opened; after a won level the star flies in. A tap leaves the home page for the decoration window
// (and ends the tutorial's step that points at the icon).
class GameDecorateIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameDecorateIcon.prefab";

    engine::WeakRef<engine::Button> btnDecorate;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::TextGraphic> txtProgress;
    engine::WeakRef<engine::Image> imgProgress;

    void Init();
    void UpdateShow();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);
    // The current scene's current reward: done "/" needed, and as the bar's fill.
    void RefreshProgress();
    void OnTap();

protected:
    void OnBind() override;
    void Start() override;
};

} // namespace merrowin
