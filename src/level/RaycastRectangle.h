#pragma once

#include "level/ColliderInfo.h"
#include "level/LevelCellGeometry.h"
#include "level/RotatedRectangle.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

namespace merrowin {

// The rectangles of one board and the planar ray tests against them. Only x and z of the 3D points
// and directions take part. Every test walks the rectangles in the order they were added, which
// decides ties; the cheap box test comes before the corner and edge tests.
class RaycastRectangle {
public:
    // One crossing reported by CheckAllIntersectionWithRectangles.
    struct IntersectionInfo {
        RayTestEntity* Entity = nullptr;
        float Distance = 0;
        glm::vec3 HitPoint{0.0f};
        glm::vec3 StartPoint{0.0f};
    };
    // The nearest hit: (false, +infinity, (0, 0, 0), none) when nothing is hit.
    struct NearestHit {
        bool hit = false;
        float distance = std::numeric_limits<float>::infinity();
        glm::vec3 hitPoint{0.0f};
        RayTestEntity* entity = nullptr;
    };
    // Every hit, nearest first, with squared distances; distance is that of the nearest.
    struct AllHits {
        bool hit = false;
        float distance = std::numeric_limits<float>::infinity();
        std::vector<ColliderInfo> hits;
    };

    void AddRectWithEntity(RayTestEntity& vehicleEntity);
    void AddAttachRectWithEntity(RayTestEntity& vehicleEntity, glm::vec3 entitySize,
                                 AttachRectangleType attachType);
    // Moves every rectangle of that entity and kind to a new centre on the plane (world x, z).
    void
    UpdateRectCenterWithEntity(const RayTestEntity& vehicleEntity, glm::vec2 center,
                               AttachRectangleType attachType = AttachRectangleType::TrafficLightRailing);
    // Removes the entity's first rectangle.
    void RemoveRectWithEntity(const RayTestEntity& vehicleEntity);
    void DisableAttachRectWithEntity(const RayTestEntity& entity, AttachRectangleType attachType);
    void EnableAttachRectWithEntity(const RayTestEntity& entity, AttachRectangleType attachType);

    const std::vector<RotatedRectangle>& Rectangles() const { return mRectangles; }

    // The nearest edge crossing among the candidate rectangles (see the skip rules in the .cpp).
    NearestHit
    CheckIntersectionWithRectangles(const RayTestEntity* originVehicle, glm::vec3 rayOrigin, glm::vec3 rayDir,
                                    bool force = false, VehicleCategory category = VehicleCategory::Empty,
                                    AttachRectangleType filterRectType = AttachRectangleType::None) const;
    // Every edge crossing among the same candidates.
    AllHits
    CheckIntersectionsWithRectangles(const RayTestEntity* originVehicle, glm::vec3 rayOrigin,
                                     glm::vec3 rayDir, bool force = false,
                                     VehicleCategory category = VehicleCategory::Empty,
                                     AttachRectangleType filterRectType = AttachRectangleType::None) const;
    // The first rectangle of a kind whose box the ray enters, enabled or not; nullptr when none.
    const RotatedRectangle* CheckIntersectionWithRectangles(const RayTestEntity* originVehicle,
                                                            glm::vec3 rayOrigin, glm::vec3 rayDir,
                                                            AttachRectangleType rectType) const;
    // Every edge crossing in rectangle and edge order, unsorted, enabled or not.
    std::vector<IntersectionInfo>
    CheckAllIntersectionWithRectangles(const RayTestEntity* originVehicle, glm::vec3 rayOrigin,
                                       glm::vec3 rayDir, bool force = false,
                                       VehicleCategory category = VehicleCategory::Empty) const;

    // Ray (origin, direction) against the segment from start to end, both ends included. Leaves the
    // intersection at (0, 0) when there is none.
    static bool RayIntersectsSegment(glm::vec2 rayOrigin, glm::vec2 rayDirection, glm::vec2 segmentStart,
                                     glm::vec2 segmentEnd, glm::vec2& intersection);
    // The first edge of the rectangle, in corner order, that the ray crosses: not necessarily the
    // nearest. Throws std::runtime_error "not intersect" when it crosses none.
    static glm::vec3 RayCastRectIntersectPoint(const PlaneRect& boxRect, glm::vec3 rayOrigin,
                                               glm::vec3 rayDir);
    static bool CheckRayCastRectIntersectPoint(const PlaneRect& boxRect, glm::vec3 rayOrigin,
                                               glm::vec3 rayDir);

private:
    bool IsCandidate(const RotatedRectangle& rect, const RayTestEntity* originVehicle, bool force,
                     VehicleCategory category, AttachRectangleType filterRectType) const;
    RotatedRectangle* Find(const RayTestEntity& entity, AttachRectangleType attachType);

    std::vector<RotatedRectangle> mRectangles;
};

} // namespace merrowin
