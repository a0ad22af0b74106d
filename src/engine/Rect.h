/*
 * Stores a corner and a size and derives the other edges on demand, with y growing upwards.
 * Containment is half-open, so rectangles that share an edge do not both claim a point on it.
 */
#pragma once

#include <algorithm>
#include <glm/vec2.hpp>

namespace merrowin::engine {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCenter(glm::vec2 center, glm::vec2 size) {
        // Center (5, 5) with size (4, 2) gives corner (3, 4).
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The negated test makes negative and NaN sizes count as empty too.
    bool IsEmpty() const { return !(width > 0 && height > 0); }
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // The overlap of both; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const {
        // For x spans 0 to 10 and 6 to 16, left is 6 and right is 10, so the width is 4. Without
        // the clamp to zero, separate spans would give a negative size.
        const float left = std::max(x, other.x), bottom = std::max(y, other.y);
        const float right = std::min(x + width, other.x + other.width);
        const float top = std::min(y + height, other.y + other.height);
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace merrowin::engine
