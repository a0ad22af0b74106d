#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace merrowin {

// A marker of one point of a passenger path placed in a scene.
class PassengerPathNode final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PassengerPathNode>();
    }
};

// Path markers laid out in a scene, as a scene-editing aid; the game builds its paths itself.
class PassengerPath final : public engine::Component {
public:
    std::vector<PassengerPathNode*> path;

    // World position of the first marker; the object's own without markers.
    glm::vec3 GetStartPos() const {
        return path.empty() || !path.front() ? GetTransform().Position()
                                             : path.front()->GetTransform().Position();
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PassengerPath>(*this);
    }
    void OnAfterClone(const engine::CloneMap& map) override {
        for (PassengerPathNode*& node : path)
            node = map.Map(node);
    }
};

} // namespace merrowin
