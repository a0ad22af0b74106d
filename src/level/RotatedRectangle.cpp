/*
 * Turns an entity's position, size and cell angle into a rectangle on the plane, and caches the
 * upright box around its turned corners for the quick ray test. The values are copied at
 * construction, so later moves of the entity do not reach the rectangle; whoever changes the
 * centre, size or angle must call UpdateBound afterwards.
 */
#include "level/RotatedRectangle.h"

#include <algorithm>

namespace merrowin {

RotatedRectangle::RotatedRectangle(RayTestEntity& vehicleEntity)
    : RotatedRectangle(vehicleEntity, GetVehicleSize(vehicleEntity.GetCell().category),
                       AttachRectangleType::Base) {}

RotatedRectangle::RotatedRectangle(RayTestEntity& vehicleEntity, glm::vec3 entitySize,
                                   AttachRectangleType attachType)
    : Vehicle(&vehicleEntity), center(vehicleEntity.GetWorldPos().x, vehicleEntity.GetWorldPos().z),
      width(entitySize.x), height(entitySize.z), rotationAngle(vehicleEntity.GetCell().angle * -DEG_TO_RAD),
      attachRectangleType(attachType) {
    UpdateBound();
}

Corners RotatedRectangle::GetCorners() const {
    const float hw = width / 2, hh = height / 2;
    const float c = CosF(rotationAngle), s = SinF(rotationAngle);
    // Turns an offset, then shifts it to the centre. At a cell angle of 90, a 4 by 2 rectangle
    // ends up 2 along x and 4 along z.
    const auto place = [&](float dx, float dy) {
        return glm::vec2(center.x + (c * dx - s * dy), center.y + (s * dx + c * dy));
    };
    return {place(-hw, -hh), place(hw, -hh), place(hw, hh), place(-hw, hh)};
}

void RotatedRectangle::UpdateBound() {
    const Corners corners = GetCorners();
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    mBound.min = {low.x, 0.0f, low.y};
    mBound.max = {high.x, 2.0f, high.y};
}

} // namespace merrowin
