/*
 * Finds where a world ray enters a turned and scaled box by moving the ray into the box's local
 * space. The range from enter to exit is narrowed axis by axis, and an empty range is a miss.
 */
#include "engine/input/BoxCollider.h"

#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <limits>

namespace merrowin::engine {

std::optional<float> BoxCollider::Raycast(const glm::vec3& origin, const glm::vec3& direction) const {
    // The slab test in the box's own space, where it is axis-aligned.
    const glm::mat4 toLocal = GetTransform().WorldToLocalMatrix();
    const glm::vec3 localOrigin(toLocal * glm::vec4(origin, 1.0f));
    // The w of 0 drops the translation. The result is not normalised, so a step along it matches
    // the same step along the world ray: at scale 2, one world unit is 0.5 here.
    const glm::vec3 localDirection(toLocal * glm::vec4(direction, 0.0f));
    const glm::vec3 min = center - size * 0.5f, max = center + size * 0.5f;
    // Starting enter at 0 rejects a box behind the origin, whose exit is negative, and gives
    // distance 0 from inside.
    float enter = 0.0f, exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, and dividing by a near-zero
        // direction is avoided.
        if (std::abs(localDirection[axis]) < 1e-12f) {
            if (localOrigin[axis] < min[axis] || localOrigin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        float near = (min[axis] - localOrigin[axis]) / localDirection[axis];
        float far = (max[axis] - localOrigin[axis]) / localDirection[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // Back to world distance: the local direction's length per world unit.
    const glm::vec3 hit(GetTransform().LocalToWorldMatrix() *
                        glm::vec4(localOrigin + localDirection * enter, 1.0f));
    return glm::length(hit - origin);
}

} // namespace merrowin::engine
