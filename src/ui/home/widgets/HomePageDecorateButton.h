#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

#include <cstdint>

namespace merrowin {

namespace engine {
class Image;
class TextGraphic;
} // namespace engine

// The decoration-mode button of the home page: the current scene's name, the progress of its next
// reward with that reward's box, the red point while a building can be afforded, and a tick once the
// decoration is complete.
class HomePageDecorateButton final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Widgets/HomePageDecorateButton.prefab";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_decorate.spriteatlas";
    static constexpr float COMPLETED_BOX_ALPHA = 0.7f;

    // The box of a scene's reward: 1 to 3 by the reward's place in its scene.
    static int32_t RewardBoxIndex(int32_t rewardId, int32_t sceneId);

    void Init();

    engine::WeakRef<engine::Image> progress;
    engine::WeakRef<engine::Image> rewardBox;
    engine::WeakRef<engine::GameObject> redPoint;
    engine::WeakRef<engine::TextGraphic> txtProgress;
    engine::WeakRef<engine::TextGraphic> txtSceneName;
    engine::WeakRef<engine::GameObject> completedTick;

protected:
    void OnBind() override;
};

} // namespace merrowin
