#pragma once

#include "engine/Bounds.h"

#include <string_view>

namespace merrowin {

namespace engine {
class Transform;
}

// Bounds of laid-out pieces measured in another piece's space.
namespace RectTransformExtersion {

// Pieces tagged so are left out of the bounds.
inline constexpr std::string_view INGORE_TAG = "BoundsIngore";

// The smallest box, in `root`'s local space, holding the corners of every active rectangle at and
// under `child` but those tagged INGORE_TAG; a box of size 0 at the origin when there is none.
engine::Bounds CalculateRelativeRectTransformBounds(const engine::Transform& root,
                                                    const engine::Transform& child);

} // namespace RectTransformExtersion
} // namespace merrowin
