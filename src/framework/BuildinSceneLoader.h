#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin {

// Loads a scene built into the game, replacing the current one (see engine::SceneLoader).
class BuildinSceneLoader : public engine::Component {
public:
    // On the next frame; throws std::out_of_range for an index with no scene.
    void Load(int sceneIndex);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BuildinSceneLoader>(*this);
    }
};

} // namespace merrowin
