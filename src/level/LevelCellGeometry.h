#pragma once

#include "level/LevelCell.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <span>

// Geometry of level cells on the plane, in level space (x, y), where the level's y is the world's z.
// All arithmetic is single precision, in a fixed order, so results match on every build.
namespace merrowin {

// Degrees to radians, the factor the board has always used.
inline constexpr float DEG_TO_RAD = 0.017453292f;
// The engine's float epsilon: the smallest positive float, not the machine epsilon.
inline constexpr float SMALLEST_FLOAT = std::numeric_limits<float>::denorm_min();

// Sine and cosine in single precision as the engine computes them: in double, rounded once to float.
float SinF(float radians);
float CosF(float radians);

using Corners = std::array<glm::vec2, 4>;

// An axis-aligned rectangle on the plane: minimum corner, width and height.
struct PlaneRect {
    float xMin = 0;
    float yMin = 0;
    float width = 0;
    float height = 0;
};

// Size vector of a category: length along the heading (x), height (y), width across (z); zero for
// Empty and unknown categories.
glm::vec3 GetVehicleSize(VehicleCategory category);
// Size of a traffic light's rail; zero for an unknown style.
glm::vec3 GetTrafficLightSize(TrafficLightStyle style);

// Centre of a cell in level space: the middle of its 2 by 2 grid square plus its fine offsets.
glm::vec2 GetCellCenter(const LevelCell& cell);

// Heading in degrees from a cell's front and angle: Down keeps the angle, Up turns it half a turn.
float GetAngle(VehicleForward forward1, float sourceAngle);

// The cell's footprint: its size rectangle around its centre, turned by its angle.
Corners GetRotatedRectCorners(const LevelCell& cell);
// Corners (xMin, yMin), (xMax, yMin), (xMax, yMax), (xMin, yMax) turned by rotateAngle degrees
// (clockwise for a positive angle) about the rectangle's own centre, or about a given centre.
Corners GetRotatedRectCorners(const PlaneRect& rect, float rotateAngle);
Corners GetRotatedRectCorners(const PlaneRect& rect, glm::vec2 center, float rotateAngle);
// The rail of a TrafficLight cell; nothing for other categories.
std::optional<Corners> GetRotatedTrafficLightRectCorners(const LevelCell& cell);
// The two body parts of a Tunnel cell; nothing for other categories.
std::optional<std::array<Corners, 2>> GetRotatedTunnelRectCorners(const LevelCell& cell);

glm::vec2 RotatePoint(glm::vec2 point, glm::vec2 pivot, float rotateAngle);
float CrossProduct(glm::vec2 u, glm::vec2 w);
// On the segment from a to b, allowing only the engine's epsilon off the line.
bool IsPointOnLine(glm::vec2 p, glm::vec2 a, glm::vec2 b);
// Inside the four corners, or on one of their edges. Throws std::invalid_argument unless exactly four
// corners are given.
bool IsPointInRectangle(glm::vec2 point, std::span<const glm::vec2> rectangle);

} // namespace merrowin
