#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <stdexcept>

namespace merrowin {

// One blocking hit of a ray: where it hit, where the ray started, how far, and the entity hit.
struct ColliderInfo {
    glm::vec3 HitPoint{0.0f}; // y 0
    glm::vec3 StartPoint{0.0f};
    float Distance = 0;
    int32_t HitVehicleId = 0;
};

// Hits are the same when they hit the same entity; keeps one hit per obstacle.
struct ColliderInfoComparer {
    bool operator()(const ColliderInfo& a, const ColliderInfo& b) const {
        return a.HitVehicleId == b.HitVehicleId;
    }
    // An absent hit equals nothing, not even another absent one.
    bool operator()(const ColliderInfo* a, const ColliderInfo* b) const { return a && b && (*this)(*a, *b); }

    size_t operator()(const ColliderInfo& info) const { return std::hash<int32_t>{}(info.HitVehicleId); }
    size_t operator()(const ColliderInfo* info) const {
        if (!info) throw std::invalid_argument("cannot hash an absent hit");
        return (*this)(*info);
    }
};

} // namespace merrowin
