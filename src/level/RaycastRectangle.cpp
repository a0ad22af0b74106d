/*
 * Answers planar ray queries over one flat list of rectangles, each tied by pointer to a board
 * entity. A query walks the list in insertion order, drops entries by its own skip rules and tries
 * the cached axis-aligned box; except in the query by kind, which stops there, the ray then meets
 * the four turned edges. The entities are read through the pointers while a query runs, so an
 * entity must outlive its listed rectangles. The static tests at the end share the edge walk but
 * not the list.
 */
#include "level/RaycastRectangle.h"

#include "level/GamePlayConstant.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace merrowin {

namespace {

// The engine's ray against box test: the slab test along the normalised direction. It passes when
// the ray enters the box ahead of its origin or starts inside it.
bool RayEntersBox(const AxisBox& box, glm::vec3 origin, glm::vec3 direction) {
    // A direction too short to normalise becomes zero. Every axis then counts as parallel below,
    // so the test passes exactly when the origin lies inside the box.
    const float length = glm::length(direction);
    const glm::vec3 d = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    float tMin = -std::numeric_limits<float>::infinity();
    float tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing would blow up, so the origin itself must lie
        // between them. This covers height too: a level ray misses a box from 0 to 2 high when its
        // origin is at y = 3.
        if (std::fabs(d[axis]) < SMALLEST_FLOAT) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return false;
            continue;
        }
        // Distances to the two faces, swapped when the ray runs towards the lower one. For a box
        // from 2 to 4 and an origin at 6 looking along -1, t1 = 4 and t2 = 2 become 2 and 4.
        float t1 = (box.min[axis] - origin[axis]) / d[axis];
        float t2 = (box.max[axis] - origin[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // A box wholly behind the origin has a negative tMax. With the origin inside, tMin is negative
    // but tMax is not, so it passes.
    return tMax >= 0.0f;
}

// Brings an angle into 0 to 360. The inner fmod keeps the sign, hence the added turn and the
// second fmod: -90 gives 270, and 450 gives 90.
float NormalisedHeading(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

// An entity that asks to be filtered is passed by rays, except a fence switch, which still blocks
// rays of entities heading another way than it does. No wrap-around: 359.99999 and 0 differ.
bool PassedBy(const RayTestEntity& entity, const RayTestEntity* origin) {
    if (!entity.NeedFilterCollider()) return false;
    if (entity.GetCell().category != VehicleCategory::FenceSwitch) return true;
    // Without an origin entity there is no heading to compare, so the fence switch blocks the ray.
    return origin != nullptr &&
           std::fabs(NormalisedHeading(entity.GetAngleY()) - NormalisedHeading(origin->GetAngleY())) <
               GamePlayConstant::Threshold;
}

// The second component of a plane point is world z, so .y of such a point must never be read as
// height.
glm::vec2 Plane(glm::vec3 v) {
    return {v.x, v.z};
}

// Calls visit(point) for every edge of the corners that the planar ray crosses, in edge order.
template <class Visit>
void ForEachEdgeCrossing(const Corners& corners, glm::vec3 rayOrigin, glm::vec3 rayDir, Visit&& visit) {
    // The modulo closes the outline with the edge from corner 3 back to corner 0. Both ends of an
    // edge count, so a ray through a corner can report the same point for two edges. A visitor
    // that returns false ends the walk.
    for (size_t i = 0; i < 4; ++i) {
        glm::vec2 point;
        if (RaycastRectangle::RayIntersectsSegment(Plane(rayOrigin), Plane(rayDir), corners[i],
                                                   corners[(i + 1) % 4], point)) {
            if (!visit(point)) return;
        }
    }
}

// Left squared because comparing needs no root; callers take the root where they report a true
// distance.
float SquaredPlaneDistance(glm::vec2 point, glm::vec3 rayOrigin) {
    const float dx = point.x - rayOrigin.x;
    const float dz = point.y - rayOrigin.z;
    return dx * dx + dz * dz;
}

// Same winding as RotatedRectangle::GetCorners, starting at the minimum corner. The order matters
// to RayCastRectIntersectPoint, which returns the first crossed edge.
Corners AxisCorners(const PlaneRect& rect) {
    const float xMax = rect.xMin + rect.width, yMax = rect.yMin + rect.height;
    return {glm::vec2(rect.xMin, rect.yMin), glm::vec2(xMax, rect.yMin), glm::vec2(xMax, yMax),
            glm::vec2(rect.xMin, yMax)};
}

} // namespace

// --- the list ---

void RaycastRectangle::AddRectWithEntity(RayTestEntity& vehicleEntity) {
    // Nothing checks for an earlier entry, so adding an entity twice lists it twice. Growing the
    // vector may move its elements, which invalidates pointers to rectangles handed out before.
    mRectangles.emplace_back(vehicleEntity);
}

void RaycastRectangle::AddAttachRectWithEntity(RayTestEntity& vehicleEntity, glm::vec3 entitySize,
                                               AttachRectangleType attachType) {
    mRectangles.emplace_back(vehicleEntity, entitySize, attachType);
}

void RaycastRectangle::UpdateRectCenterWithEntity(const RayTestEntity& vehicleEntity, glm::vec2 center,
                                                  AttachRectangleType attachType) {
    for (RotatedRectangle& rect : mRectangles) {
        if (rect.Vehicle == &vehicleEntity && rect.attachRectangleType == attachType) {
            rect.center = center;
            // The box is cached, so it must follow the centre; otherwise the box test would still
            // look at the old place and reject rays before their edges are tried.
            rect.UpdateBound();
        }
    }
}

void RaycastRectangle::RemoveRectWithEntity(const RayTestEntity& vehicleEntity) {
    const auto found =
        std::find_if(mRectangles.begin(), mRectangles.end(),
                     [&](const RotatedRectangle& rect) { return rect.Vehicle == &vehicleEntity; });
    // One call erases one entry of whatever kind comes first. An entity with both a footprint and
    // a railing needs two calls before it is gone from the list. The others keep their order, and
    // with it the way ties fall.
    if (found != mRectangles.end()) mRectangles.erase(found);
}

// Yields the first match, so enabling or disabling touches one rectangle even if the entity has
// several of that kind. Without a match those calls do nothing.
RotatedRectangle* RaycastRectangle::Find(const RayTestEntity& entity, AttachRectangleType attachType) {
    for (RotatedRectangle& rect : mRectangles) {
        if (rect.Vehicle == &entity && rect.attachRectangleType == attachType) return &rect;
    }
    return nullptr;
}

void RaycastRectangle::DisableAttachRectWithEntity(const RayTestEntity& entity,
                                                   AttachRectangleType attachType) {
    if (RotatedRectangle* rect = Find(entity, attachType)) rect->DisableAttachRectangle();
}

void RaycastRectangle::EnableAttachRectWithEntity(const RayTestEntity& entity,
                                                  AttachRectangleType attachType) {
    if (RotatedRectangle* rect = Find(entity, attachType)) rect->EnableAttachRectangle();
}

// --- ray tests ---

// The skip rules of the nearest-hit and all-hits tests, in this order: another category than the one
// asked for; disabled; of the excluded kind; an entity that rays pass (unless forced); the origin itself.
bool RaycastRectangle::IsCandidate(const RotatedRectangle& rect, const RayTestEntity* originVehicle,
                                   bool force, VehicleCategory category,
                                   AttachRectangleType filterRectType) const {
    // Empty stands for no category filter here, not for a category to look for.
    if (category != VehicleCategory::Empty && rect.Vehicle->GetCell().category != category) return false;
    if (!rect.bEnable) return false;
    if (rect.attachRectangleType == filterRectType) return false;
    if (!force && PassedBy(*rect.Vehicle, originVehicle)) return false;
    // Compared by address, so all rectangles of the origin entity are skipped, its railing
    // included; a null origin skips none.
    return rect.Vehicle != originVehicle;
}

RaycastRectangle::NearestHit
RaycastRectangle::CheckIntersectionWithRectangles(const RayTestEntity* originVehicle, glm::vec3 rayOrigin,
                                                  glm::vec3 rayDir, bool force, VehicleCategory category,
                                                  AttachRectangleType filterRectType) const {
    NearestHit result;
    float best = std::numeric_limits<float>::infinity();
    for (const RotatedRectangle& rect : mRectangles) {
        if (!IsCandidate(rect, originVehicle, force, category, filterRectType)) continue;
        // The box encloses the turned corners, so passing it does not prove a hit; the edges
        // decide.
        if (!RayEntersBox(rect.Bound(), rayOrigin, rayDir)) continue;
        ForEachEdgeCrossing(rect.GetCorners(), rayOrigin, rayDir, [&](glm::vec2 p) {
            result.hit = true;
            const float d2 = SquaredPlaneDistance(p, rayOrigin);
            if (d2 < best) { // strict: of equal distances the one met first stays
                best = d2;
                result.entity = rect.Vehicle;
                result.hitPoint = {p.x, 0.0f, p.y};
            }
            return true;
        });
    }
    // The root of infinity is infinity, so a miss keeps the distance that NearestHit promises.
    result.distance = std::sqrt(best);
    return result;
}

RaycastRectangle::AllHits
RaycastRectangle::CheckIntersectionsWithRectangles(const RayTestEntity* originVehicle, glm::vec3 rayOrigin,
                                                   glm::vec3 rayDir, bool force, VehicleCategory category,
                                                   AttachRectangleType filterRectType) const {
    AllHits result;
    for (const RotatedRectangle& rect : mRectangles) {
        if (!IsCandidate(rect, originVehicle, force, category, filterRectType)) continue;
        if (!RayEntersBox(rect.Bound(), rayOrigin, rayDir)) continue;
        ForEachEdgeCrossing(rect.GetCorners(), rayOrigin, rayDir, [&](glm::vec2 p) {
            // A rectangle crossed right through adds two entries, one where the ray enters and one
            // where it leaves. Distances stay squared, which sorts the same way.
            result.hits.push_back(
                {{p.x, 0.0f, p.y}, rayOrigin, SquaredPlaneDistance(p, rayOrigin), rect.Vehicle->GetId()});
            return true;
        });
    }
    // Stable, so equal distances keep list order and every run gives the same list.
    std::stable_sort(result.hits.begin(), result.hits.end(),
                     [](const ColliderInfo& a, const ColliderInfo& b) { return a.Distance < b.Distance; });
    if (!result.hits.empty()) {
        result.hit = true;
        // The entries keep their squares while the summary holds the true distance: crossings 3
        // and 5 away are stored as 9 and 25, and distance is 3.
        result.distance = std::sqrt(result.hits.front().Distance);
    }
    return result;
}

const RotatedRectangle*
RaycastRectangle::CheckIntersectionWithRectangles(const RayTestEntity* originVehicle, glm::vec3 rayOrigin,
                                                  glm::vec3 rayDir, AttachRectangleType rectType) const {
    // Stops at the first match in list order, not the nearest, and on the box alone, so a ray can
    // match beside a turned rectangle. The origin's own rectangle is not skipped. The returned
    // pointer holds until the list changes.
    for (const RotatedRectangle& rect : mRectangles) {
        if (rect.attachRectangleType != rectType || PassedBy(*rect.Vehicle, originVehicle)) continue;
        if (RayEntersBox(rect.Bound(), rayOrigin, rayDir)) return &rect;
    }
    return nullptr;
}

std::vector<RaycastRectangle::IntersectionInfo>
RaycastRectangle::CheckAllIntersectionWithRectangles(const RayTestEntity* originVehicle, glm::vec3 rayOrigin,
                                                     glm::vec3 rayDir, bool force,
                                                     VehicleCategory category) const {
    std::vector<IntersectionInfo> result;
    for (const RotatedRectangle& rect : mRectangles) {
        if (category != VehicleCategory::Empty && rect.Vehicle->GetCell().category != category) continue;
        // Stricter than PassedBy: a fence switch that asks to be filtered is skipped here whatever
        // its heading.
        if (!force && rect.Vehicle->NeedFilterCollider()) continue;
        if (rect.Vehicle == originVehicle) continue;
        if (!RayEntersBox(rect.Bound(), rayOrigin, rayDir)) continue;
        ForEachEdgeCrossing(rect.GetCorners(), rayOrigin, rayDir, [&](glm::vec2 p) {
            result.push_back(
                {rect.Vehicle, std::sqrt(SquaredPlaneDistance(p, rayOrigin)), {p.x, 0.0f, p.y}, rayOrigin});
            return true;
        });
    }
    return result;
}

// --- planar primitives ---

bool RaycastRectangle::RayIntersectsSegment(glm::vec2 rayOrigin, glm::vec2 rayDirection,
                                            glm::vec2 segmentStart, glm::vec2 segmentEnd,
                                            glm::vec2& intersection) {
    const glm::vec2 o = rayOrigin, d = rayDirection, s = segmentStart, e = segmentEnd;
    intersection = {0.0f, 0.0f};
    // The cross product of the ray direction and the segment, zero when they are parallel. A ray
    // running along the segment itself therefore counts as a miss.
    const float denom = d.x * (e.y - s.y) - d.y * (e.x - s.x);
    if (std::fabs(denom) < SMALLEST_FLOAT) return false; // parallel
    // Where along the segment the lines meet, 0 at its start and 1 at its end. For a ray from (0,
    // 0) along (1, 0) and a segment from (2, -1) to (2, 1), denom is 2, u is 0.5 and t is 2,
    // giving the point (2, 0).
    const float u = (d.y * (s.x - o.x) - d.x * (s.y - o.y)) / denom;
    // Written as a negated comparison so that a NaN is rejected as well.
    if (!(u <= 1.0f)) return false;
    const float t = ((s.x - o.x) * (e.y - s.y) - (s.y - o.y) * (e.x - s.x)) / denom;
    if (!(t >= 0.0f && u >= 0.0f)) return false;
    // t counts in lengths of the direction, so the direction need not be normalised for the point
    // to come out right.
    intersection = o + d * t;
    return true;
}

glm::vec3 RaycastRectangle::RayCastRectIntersectPoint(const PlaneRect& boxRect, glm::vec3 rayOrigin,
                                                      glm::vec3 rayDir) {
    bool found = false;
    glm::vec3 result(0.0f);
    ForEachEdgeCrossing(AxisCorners(boxRect), rayOrigin, rayDir, [&](glm::vec2 p) {
        found = true;
        result = {p.x, 0.0f, p.y};
        return false; // the first in corner order, not the nearest
    });
    if (!found) throw std::runtime_error("not intersect");
    return result;
}

bool RaycastRectangle::CheckRayCastRectIntersectPoint(const PlaneRect& boxRect, glm::vec3 rayOrigin,
                                                      glm::vec3 rayDir) {
    bool found = false;
    // The assignment inside the negation records the hit and returns false, which ends the walk at
    // the first crossing.
    ForEachEdgeCrossing(AxisCorners(boxRect), rayOrigin, rayDir, [&](glm::vec2) { return !(found = true); });
    return found;
}

} // namespace merrowin
