#pragma once

#include "engine/Bounds.h"
#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>
#include <string_view>

namespace merrowin {

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

// Bounds of laid-out pieces measured in another piece's space.
namespace RectTransformExtersion {

// Pieces tagged so are left out of the bounds.
inline constexpr std::string_view INGORE_TAG = "BoundsIngore";

// The smallest box, in `root`'s local space, holding the corners of every active rectangle at and
// under `child` but those tagged INGORE_TAG; a box of size 0 at the origin when there is none.
engine::Bounds CalculateRelativeRectTransformBounds(const engine::Transform& root,
                                                    const engine::Transform& child);

// The world point in the middle of the rectangle's top edge (`side` above 0) or bottom edge (below 0),
// whatever the scale of the canvas it lies on: where a bubble above or below it points from.
glm::vec3 EdgeMiddle(const engine::RectTransform& rect, float side);

// A tween of one axis (0 x, 1 y) of the rectangle's anchored position to `end`, owned by `owner` and
// ending with the rectangle; the rectangle is its target for Kill.
engine::Tween TweenAnchoredAxis(engine::RectTransform& rect, int axis, float end, float duration,
                                const engine::LivenessToken& owner);

} // namespace RectTransformExtersion
} // namespace merrowin
