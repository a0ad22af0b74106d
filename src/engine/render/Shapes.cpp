/*
 * Builds polygon outlines by walking angles in increasing order, which makes them
 * counter-clockwise with y up. The Append functions add to the caller's list and leave what is
 * already there; ArcSegments supplies a point count suited to a radius.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace merrowin::engine {

namespace {
constexpr float TWO_PI = 6.28318530718f;
} // namespace

int ArcSegments(float radius) {
    // About one point per 4 pixels of circumference, never fewer than a dodecagon.
    const float circumference = TWO_PI * std::max(radius, 0.0f);
    // Radius 30 gives 188.5 / 4 = 47.1, rounded up to 48; a radius of 61 already reaches the cap
    // of 96.
    return std::clamp(static_cast<int>(std::ceil(circumference / 4.0f)), 12, 96);
}

void AppendEllipse(std::vector<glm::vec2>& out, glm::vec2 center, glm::vec2 radii, int segments) {
    segments = std::max(segments, 3);
    // Stops one step short of the full turn, so the first point is not repeated at the end.
    for (int i = 0; i < segments; ++i) {
        const float angle = TWO_PI * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(center + radii * glm::vec2(std::cos(angle), std::sin(angle)));
    }
}

void AppendRoundedRect(std::vector<glm::vec2>& out, const Rect& rect, float radius, int segments) {
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    const glm::vec2 min = rect.Min(), max = rect.Max();
    if (!(radius > 0)) {
        out.insert(out.end(), {min, {max.x, min.y}, max, {min.x, max.y}});
        return;
    }
    // Corners counter-clockwise from the bottom-right one, each a quarter arc about its centre.
    const glm::vec2 centers[4] = {{max.x - radius, min.y + radius},
                                  {max.x - radius, max.y - radius},
                                  {min.x + radius, max.y - radius},
                                  {min.x + radius, min.y + radius}};
    // Steps per quarter arc. Both ends are emitted, so 48 segments give 12 steps and 13 points a
    // corner, 52 in all.
    const int perCorner = std::max(std::max(segments, 4) / 4, 1);
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 starts at -90 degrees and each next one a quarter turn later, matching the
        // order of `centers`.
        const float start = TWO_PI * (static_cast<float>(corner) - 1.0f) / 4.0f;
        for (int i = 0; i <= perCorner; ++i) {
            const float angle = start + TWO_PI / 4.0f * static_cast<float>(i) / static_cast<float>(perCorner);
            out.push_back(centers[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
}

std::array<glm::vec2, 4> OrientedBoxCorners(glm::vec2 center, glm::vec2 size, float degrees) {
    const float radians = glm::radians(degrees);
    const glm::vec2 right = glm::vec2(std::cos(radians), std::sin(radians)) * (size.x * 0.5f);
    const glm::vec2 up = glm::vec2(-std::sin(radians), std::cos(radians)) * (size.y * 0.5f);
    // Size 4 x 2 turned 90 degrees about the origin has right (0, 2) and up (-1, 0), so the first
    // corner is (1, -2).
    return {center - right - up, center + right - up, center + right + up, center - right + up};
}

} // namespace merrowin::engine
