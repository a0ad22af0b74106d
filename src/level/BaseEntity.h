#pragma once

#include "level/LevelCell.h"
#include "level/RotatedRectangle.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace merrowin {

// The look class of an entity, from its cell.
enum class VehicleStyle : int32_t { Normal = 0, FireTruck = 1, Ambulance = 2, TrafficLight = 3, Tunnel = 4 };

// Base of everything standing on the board: identity, heading, world position and the origins of the
// entity's blocking rays. The cell is borrowed from the board's flattened cell list, which outlives it.
class BaseEntity : public RayTestEntity {
public:
    // The next id to hand out; set back to 1 before each board is built, so a level always yields the
    // same ids.
    static inline int32_t IdIndex = 1;

    explicit BaseEntity(LevelCell& cell);
    BaseEntity(const BaseEntity&) = delete;
    BaseEntity& operator=(const BaseEntity&) = delete;

    int32_t Id;
    VehicleForward Forward;
    LevelCell& Cell;
    glm::vec3 WorldPos{0.0f}; // y 0 for everything the board places
    glm::vec3 WorldForward;   // unit heading in the ground plane
    float AngleY;             // degrees about the vertical axis
    // Every placement appends its origins; earlier ones stay.
    std::vector<glm::vec3> RayStartPoint;
    bool Active = false; // free to leave: its rays hit nothing that blocks it

    VehicleStyle GetStyle() const;
    // Length along the heading (x), height (y), width across (z) of the cell's category.
    glm::vec3 GetSize() const;

    // Stores the position and appends three ray origins: the front point and, at height 1, the two
    // front corners.
    virtual void SetWorldPos(glm::vec3 pos);
    virtual void UpdateActive(bool active);
    bool NeedFilterCollider() const override { return mFilterCollider; }
    // Lets go of the scene object, if any.
    virtual void Destroy() {}

    // v = (a, b, c) turned about the vertical axis by A degrees: (a cos A + c sin A, b, -a sin A + c cos A).
    static glm::vec3 RotateAboutY(glm::vec3 v, float degrees);
    // The unit heading of an entity turned by angleY degrees: (1, 0, 0) turned, (cos A, 0, -sin A).
    static glm::vec3 WorldForwardOf(float angleY) { return RotateAboutY({1.0f, 0.0f, 0.0f}, angleY); }

    int32_t GetId() const override { return Id; }
    const LevelCell& GetCell() const override { return Cell; }
    float GetAngleY() const override { return AngleY; }
    glm::vec3 GetWorldPos() const override { return WorldPos; }

protected:
    // The base placement with the entity's length and the spread of its corner rays.
    void PlaceWithRays(glm::vec3 pos, float length, float width);

    bool mFilterCollider = false;
};

} // namespace merrowin
