#pragma once

#include "engine/input/BaseRaycaster.h"

#include <memory>

namespace merrowin::engine {

class BoxCollider;

// Put beside a camera: finds the scene's colliders under a screen point along the camera's view, so
// that a press the user interface does not take can tap an object of the scene.
class PhysicsRaycaster final : public BaseRaycaster {
public:
    void Raycast(const RaycastQuery& query, TopHitSoFar& top) const override;
    // The object whose collider the camera sees first at that screen point; null when none.
    GameObject* Raycast(glm::vec2 screenPoint) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PhysicsRaycaster>(*this); }
};

} // namespace merrowin::engine
