#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace merrowin::engine {

// An axis-aligned box in 3-D: its centre and its half extents.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    // Grows to take in the other box as well.
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace merrowin::engine
