/*
 * Works out where level cells lie on the plane and whether a point falls inside them. A cell's
 * grid position gives its centre, its category gives a size, and the two make an axis-aligned
 * rectangle whose four corners are then turned by the cell's angle. Traffic lights and tunnels get
 * extra rectangles laid out beside the base or head and turned about the same cell centre. The
 * corner arrays come out in perimeter order, which is the order the point test at the end needs.
 * The functions keep no state.
 */
#include "level/LevelCellGeometry.h"

#include "level/GamePlayConstant.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace merrowin {

namespace {

// Turns a point about a pivot by t radians.
glm::vec2 Turn(glm::vec2 p, glm::vec2 pivot, float cosT, float sinT) {
    // With cosT 0 and sinT 1 the point (1, 0) about the origin goes to (0, 1), so a positive t
    // turns from x towards y. Callers that want clockwise degrees negate the angle first.
    const float dx = p.x - pivot.x;
    const float dy = p.y - pivot.y;
    return {pivot.x + cosT * dx - sinT * dy, pivot.y + sinT * dx + cosT * dy};
}

// A rectangle of the given size whose x range starts past the front of a base of length baseLength
// (Down) or ends before its back (Up), and whose far edge lines up with the base's: the layout of
// traffic-light rails and tunnel bodies.
PlaneRect BesideBase(glm::vec2 center, VehicleForward forward, glm::vec3 base, glm::vec3 size) {
    // The rectangle touches the base without a gap: with center.x 10, base.x 4 and size.x 6, Down
    // spans x 12 to 18 and Up spans 2 to 8.
    const float xMin =
        forward == VehicleForward::Down ? center.x + base.x / 2 : center.x - base.x / 2 - size.x;
    return {xMin, center.y + base.z / 2 - size.z, size.x, size.z};
}

} // namespace

float SinF(float radians) {
    return static_cast<float>(std::sin(static_cast<double>(radians)));
}
float CosF(float radians) {
    return static_cast<float>(std::cos(static_cast<double>(radians)));
}

// For a traffic light and a tunnel this is only the base or the head; the rail and the body parts
// have their own sizes and corner functions.
glm::vec3 GetVehicleSize(VehicleCategory category) {
    using V = GamePlayConstant::VehicleConst;
    switch (category) {
    case VehicleCategory::Vehicle4:
        return V::Vehicle4Size;
    case VehicleCategory::Vehicle6:
        return V::Vehicle6Size;
    case VehicleCategory::Vehicle10:
        return V::Vehicle10Size;
    case VehicleCategory::Garage:
        return V::GarageSize;
    case VehicleCategory::Fence:
        return V::FenceSize;
    case VehicleCategory::FenceSwitch:
        return V::FenceSwitch;
    case VehicleCategory::TrafficLight:
        return V::TrafficLightSizeBase;
    case VehicleCategory::Tunnel:
        return V::TunnelHeadSize;
    // A zero size makes the footprint collapse to four copies of the cell's centre.
    default:
        return glm::vec3(0.0f);
    }
}

glm::vec3 GetTrafficLightSize(TrafficLightStyle style) {
    switch (style) {
    case TrafficLightStyle::Short:
        return GamePlayConstant::VehicleConst::TrafficLightSizeShort;
    case TrafficLightStyle::Long:
        return GamePlayConstant::VehicleConst::TrafficLightSizeLong;
    default:
        return glm::vec3(0.0f);
    }
}

glm::vec2 GetCellCenter(const LevelCell& cell) {
    using V = GamePlayConstant::VehicleConst;
    // The half step moves from the grid square's corner to its middle. The offsets are added after
    // scaling, so they are in level units, not grid steps.
    return {(static_cast<float>(cell.x) + 0.5f) * V::GridX + cell.xOffset,
            (static_cast<float>(cell.y) + 0.5f) * V::GridY + cell.yOffset};
}

// First reduces the angle to its half-turn equivalent, then adds 180 where the front asks for it.
// 270 with Down goes to 90 and back to 270, while with Up it stays 90; 90 with Up gives 270.
// Exactly 180 does not count as above, so with Up it gives 360, not 0.
float GetAngle(VehicleForward forward1, float sourceAngle) {
    const bool above = sourceAngle > 180.0f;
    const float a = above ? sourceAngle - 180.0f : sourceAngle;
    const bool turn = above ? forward1 == VehicleForward::Down : forward1 == VehicleForward::Up;
    return turn ? a + 180.0f : a;
}

Corners GetRotatedRectCorners(const LevelCell& cell) {
    const glm::vec2 center = GetCellCenter(cell);
    const glm::vec3 size = GetVehicleSize(cell.category);
    return GetRotatedRectCorners(PlaneRect{center.x - size.x / 2, center.y - size.z / 2, size.x, size.z},
                                 cell.angle);
}

Corners GetRotatedRectCorners(const PlaneRect& rect, float rotateAngle) {
    return GetRotatedRectCorners(rect, {rect.xMin + rect.width / 2, rect.yMin + rect.height / 2},
                                 rotateAngle);
}

Corners GetRotatedRectCorners(const PlaneRect& rect, glm::vec2 center, float rotateAngle) {
    // The negated factor makes positive degrees clockwise: at 90, a corner 1 to the right of the
    // pivot ends 1 below it. RotatePoint uses the same sign, and the two must stay in step.
    const float t = rotateAngle * -DEG_TO_RAD;
    const float cosT = CosF(t), sinT = SinF(t);
    const float xMax = rect.xMin + rect.width, yMax = rect.yMin + rect.height;
    return {Turn({rect.xMin, rect.yMin}, center, cosT, sinT), Turn({xMax, rect.yMin}, center, cosT, sinT),
            Turn({xMax, yMax}, center, cosT, sinT), Turn({rect.xMin, yMax}, center, cosT, sinT)};
}

std::optional<Corners> GetRotatedTrafficLightRectCorners(const LevelCell& cell) {
    if (cell.category != VehicleCategory::TrafficLight) return std::nullopt;
    const glm::vec2 center = GetCellCenter(cell);
    // The rail is laid out unrotated, on the side the front selects, and then turned about the
    // cell's centre instead of its own, so it stays attached to the base at any angle.
    const PlaneRect rail = BesideBase(center, cell.forward, GetVehicleSize(VehicleCategory::TrafficLight),
                                      GetTrafficLightSize(cell.trafficLightParam.style));
    return GetRotatedRectCorners(rail, center, cell.angle);
}

std::optional<std::array<Corners, 2>> GetRotatedTunnelRectCorners(const LevelCell& cell) {
    if (cell.category != VehicleCategory::Tunnel) return std::nullopt;
    const glm::vec2 center = GetCellCenter(cell);
    const glm::vec3 head = GetVehicleSize(VehicleCategory::Tunnel);
    const glm::vec3 body = GamePlayConstant::VehicleConst::TunnelBodySize;
    const PlaneRect first = BesideBase(center, cell.forward, head, body);
    // The second part starts at the head's minimum x and ends at the head's lower y edge,
    // whichever way the cell faces. With a centre at (0, 0), a head 4 by 2 and a body 6 by 2, it
    // spans x -2 to 4 and y -3 to -1.
    const PlaneRect second{center.x - head.x / 2, center.y - head.z / 2 - body.z, body.x, body.z};
    return std::array<Corners, 2>{GetRotatedRectCorners(first, center, cell.angle),
                                  GetRotatedRectCorners(second, center, cell.angle)};
}

glm::vec2 RotatePoint(glm::vec2 point, glm::vec2 pivot, float rotateAngle) {
    const float t = rotateAngle * -DEG_TO_RAD;
    return Turn(point, pivot, CosF(t), SinF(t));
}

float CrossProduct(glm::vec2 u, glm::vec2 w) {
    return u.x * w.y - u.y * w.x;
}

bool IsPointOnLine(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    // Zero anywhere on the endless line through a and b, so the range checks below are what limit
    // the match to the segment: for a (0, 0), b (4, 0) and p (6, 0), c is 0 but p.x is past 4.
    const float c = (p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y);
    return std::fabs(c) < 8.0f * SMALLEST_FLOAT && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool IsPointInRectangle(glm::vec2 point, std::span<const glm::vec2> rectangle) {
    if (rectangle.size() != 4) throw std::invalid_argument("矩形必须有4个顶点");
    const glm::vec2 a = rectangle[0], b = rectangle[1], c = rectangle[2], d = rectangle[3];
    // Each product tells on which side of one edge the point lies. For the square (0, 0), (2, 0),
    // (2, 2), (0, 2) the point (1, 1) gives 2 four times, while (3, 1) gives -2 for e3 and fails.
    // This holds only if neighbouring corners in the span share an edge.
    const float e1 = CrossProduct(a - d, point - d);
    const float e2 = CrossProduct(b - a, point - a);
    const float e3 = CrossProduct(c - b, point - b);
    const float e4 = CrossProduct(d - c, point - c);
    // Both signs are accepted, so the corners may run either way round. A point on an edge makes a
    // product 0 and fails these strict tests, which is why the edges are checked separately.
    const bool inside = (e1 > 0 && e2 > 0 && e3 > 0 && e4 > 0) || (e1 < 0 && e2 < 0 && e3 < 0 && e4 < 0);
    return inside || IsPointOnLine(point, a, b) || IsPointOnLine(point, b, c) || IsPointOnLine(point, c, d) ||
           IsPointOnLine(point, d, a);
}

} // namespace merrowin
