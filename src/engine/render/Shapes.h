#pragma once

#include "engine/render/Geometry.h"

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace merrowin::engine {

// Outlines of the round shapes, as convex polygons counter-clockwise (screen space is y up), for
// backends that draw triangles and for drawables that build shapes in their own plane.

// Points on a full circle of this radius, in pixels, so its edge looks smooth.
int ArcSegments(float radius);
void AppendEllipse(std::vector<glm::vec2>& out, glm::vec2 center, glm::vec2 radii, int segments);
// The corner radius is clamped to half the shorter side; 0 gives the four corners.
void AppendRoundedRect(std::vector<glm::vec2>& out, const Rect& rect, float radius, int segments);
// A box of `size` about `center`, turned `degrees` counter-clockwise.
std::array<glm::vec2, 4> OrientedBoxCorners(glm::vec2 center, glm::vec2 size, float degrees);

} // namespace merrowin::engine
