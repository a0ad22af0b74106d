#pragma once

#include "level/LevelCell.h"
#include "level/LevelCellGeometry.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace merrowin {

// What the ray tests read of the board entity a rectangle belongs to. Every board entity provides it.
class RayTestEntity {
public:
    virtual ~RayTestEntity() = default;
    virtual int32_t GetId() const = 0;
    // The cell the entity was made from: its category and angle.
    virtual const LevelCell& GetCell() const = 0;
    // Heading in degrees about the vertical axis.
    virtual float GetAngleY() const = 0;
    virtual glm::vec3 GetWorldPos() const = 0;
    virtual bool NeedFilterCollider() const = 0;
};

enum class AttachRectangleType : int32_t {
    Base = 0,                // an entity's footprint
    TrafficLightRailing = 1, // a traffic light's rail
    None = 2,                // given to no rectangle: the type to exclude when none is to be excluded
};

// An axis-aligned box in world space.
struct AxisBox {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// An entity's footprint on the plane (world x, z) for the ray tests.
class RotatedRectangle {
public:
    // The entity's footprint: its position, the size of its cell's category, its cell's angle.
    explicit RotatedRectangle(RayTestEntity& vehicleEntity);
    // A rectangle of the given size (x by z) and kind at the entity's position, turned like its cell.
    RotatedRectangle(RayTestEntity& vehicleEntity, glm::vec3 entitySize, AttachRectangleType attachType);

    RayTestEntity* Vehicle;
    glm::vec2 center;
    float width;         // along the rectangle's own x: the entity's length along its heading
    float height;        // along its own y: the entity's width
    float rotationAngle; // radians: the cell angle in degrees times -DEG_TO_RAD
    AttachRectangleType attachRectangleType;
    bool bEnable = true;

    // (-w/2, -h/2), (w/2, -h/2), (w/2, h/2), (-w/2, h/2) turned and placed at the centre.
    Corners GetCorners() const;
    // The box around the corners, 0 to 2 high.
    const AxisBox& Bound() const { return mBound; }
    void UpdateBound();
    void EnableAttachRectangle() { bEnable = true; }
    void DisableAttachRectangle() { bEnable = false; }

private:
    AxisBox mBound;
};

} // namespace merrowin
