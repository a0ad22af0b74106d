/*
 * Gives a board entity its id, heading, style and ray origins. The heading is fixed in the
 * constructor from the cell's angle, and placement later builds the ray origins from it, so a
 * change to AngleY alone would not turn the rays.
 */
#include "level/BaseEntity.h"

#include "gameplay/GamePlayAnimationParam.h"
#include "level/LevelCellGeometry.h"

namespace merrowin {

BaseEntity::BaseEntity(LevelCell& cell)
    : Id(IdIndex++), Forward(cell.forward), Cell(cell), WorldForward(0.0f),
      AngleY(GetAngle(cell.forward, cell.angle)) {
    // Set in the body because AngleY is declared after WorldForward and so is initialised later.
    WorldForward = WorldForwardOf(AngleY);
    RayStartPoint.reserve(2);
}

glm::vec3 BaseEntity::RotateAboutY(glm::vec3 v, float degrees) {
    const float radians = degrees * DEG_TO_RAD;
    const float c = CosF(radians), s = SinF(radians);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

VehicleStyle BaseEntity::GetStyle() const {
    // A flag counts only with its own category: fireTruck on a Vehicle6 cell still gives Normal.
    switch (Cell.category) {
    case VehicleCategory::TrafficLight:
        return VehicleStyle::TrafficLight;
    case VehicleCategory::Tunnel:
        return VehicleStyle::Tunnel;
    case VehicleCategory::Vehicle10:
        return Cell.fireTruck ? VehicleStyle::FireTruck : VehicleStyle::Normal;
    case VehicleCategory::Vehicle6:
        return Cell.ambulance ? VehicleStyle::Ambulance : VehicleStyle::Normal;
    default:
        return VehicleStyle::Normal;
    }
}

glm::vec3 BaseEntity::GetSize() const {
    return GetVehicleSize(Cell.category);
}

void BaseEntity::SetWorldPos(glm::vec3 pos) {
    const glm::vec3 size = GetSize();
    PlaceWithRays(pos, size.x, size.z);
}

void BaseEntity::PlaceWithRays(glm::vec3 pos, float length, float width) {
    WorldPos = pos;
    const float s = GamePlayAnimationParam::Instance().VehicleRayCastPointScale;
    const glm::vec3 f = WorldForward;
    const glm::vec3 r{f.z, 0.0f, -f.x}; // the heading turned by +90 degrees
    // With heading (1, 0, 0), scale 1, length 4, width 2 and position 0, the front is (2, 0, 0)
    // and the corners are (2, 1, -1) and (2, 1, 1). The scale shrinks or widens both length and
    // width.
    const glm::vec3 front = WorldPos + f * (s * length / 2);
    RayStartPoint.push_back(front);
    RayStartPoint.push_back({front.x + r.x * s * width / 2, 1.0f, front.z + r.z * s * width / 2});
    RayStartPoint.push_back({front.x - r.x * s * width / 2, 1.0f, front.z - r.z * s * width / 2});
}

void BaseEntity::UpdateActive(bool active) {
    Active = active;
}

} // namespace merrowin
