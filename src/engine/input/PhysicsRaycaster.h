#pragma once

#include "engine/Component.h"

#include <glm/vec2.hpp>
#include <memory>

namespace merrowin::engine {

class BoxCollider;
class GameObject;

// Put beside a camera: turns the frame's pointer clicks into taps on the scene's colliders. A click
// whose press and release both hit the same object first (nearest along the camera's view) calls
// every active pointer-click handler on that object, unless the press or the release fell on a
// user-interface raycast target (see GraphicRaycaster).
class PhysicsRaycaster final : public Component {
public:
    // The object whose collider the camera sees first at that screen point; null when none.
    GameObject* Raycast(glm::vec2 screenPoint) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PhysicsRaycaster>(*this); }

protected:
    void Update() override;
};

} // namespace merrowin::engine
