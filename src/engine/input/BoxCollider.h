#pragma once

#include "engine/Component.h"

#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace merrowin::engine {

// The box of an object that pointers can hit, in the object's local space (its transform moves,
// turns and scales it).
class BoxCollider final : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // How far along the ray (a world origin and a unit direction) it first meets the box, when it does
    // ahead of the origin or from inside.
    std::optional<float> Raycast(const glm::vec3& origin, const glm::vec3& direction) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
};

} // namespace merrowin::engine
