/*
 * Fixes the plane geometry of level cells: heading, size, centre, turned corners, and whether a
 * point lies in a rectangle or on a segment. The functions work from their arguments alone, so
 * these tests need no engine or scene, and the expected numbers can be worked out by hand. Sizes
 * and centres feed the corner results, so a change to either shows up in several tests.
 */
#include "level/LevelCellGeometry.h"

#include "level/GamePlayConstant.h"

#include <gtest/gtest.h>
#include <vector>

using namespace merrowin;

namespace {

// Leaves room for the small errors that sine and cosine bring into turned corners.
constexpr float ROUNDING = 1e-5f;

LevelCell Cell(VehicleCategory category, int x, int y, float angle = 0,
               VehicleForward forward = VehicleForward::Up) {
    LevelCell cell;
    cell.category = category;
    cell.x = x;
    cell.y = y;
    cell.angle = angle;
    cell.forward = forward;
    return cell;
}

// Compares corner by corner, so the order matters as well as the shape: a rectangle in the right
// place but starting from another corner fails.
void ExpectCorners(const Corners& actual, const std::vector<glm::vec2>& expected, const char* what) {
    ASSERT_EQ(expected.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, ROUNDING) << what << " corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, ROUNDING) << what << " corner " << i;
    }
}

} // namespace

// Down keeps the angle as it is. Up adds 180 and takes off 360 only when the sum goes above 360:
// 270 gives 450 and then 90, and 180.5 gives 0.5, but 180 stays at 360 and does not become 0.
TEST(LevelCellGeometry, HeadingRule) {
    struct Case {
        VehicleForward forward;
        float angle, heading;
    };
    const Case cases[] = {
        {VehicleForward::Up, 90, 270},    {VehicleForward::Down, 90, 90}, {VehicleForward::Up, 270, 90},
        {VehicleForward::Down, 270, 270}, {VehicleForward::Up, 180, 360}, {VehicleForward::Down, 180, 180},
        {VehicleForward::Up, 0, 180},     {VehicleForward::Down, 0, 0},   {VehicleForward::Up, 180.5f, 0.5f},
        {VehicleForward::Down, 359, 359}, {VehicleForward::Up, -90, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetAngle(c.forward, c.angle), c.heading)
            << (c.forward == VehicleForward::Up ? "Up " : "Down ") << c.angle;
    }
}

TEST(LevelCellGeometry, SizesAreTheNearestSinglePrecisionValues) {
    EXPECT_EQ(GetVehicleSize(VehicleCategory::Vehicle4), glm::vec3(3.65f, 1.75f, 2.1f));
    // Widening to double shows the exact stored float, so a size that is off by one last digit
    // would fail here.
    EXPECT_EQ(static_cast<double>(GetVehicleSize(VehicleCategory::Vehicle4).x), 3.6500000953674316);
    EXPECT_EQ(GetVehicleSize(VehicleCategory::Vehicle6), glm::vec3(4.65f, 2.1f, 2.1f));
    EXPECT_EQ(GetVehicleSize(VehicleCategory::Vehicle10), glm::vec3(6.2f, 2.1f, 2.1f));
    EXPECT_EQ(GetVehicleSize(VehicleCategory::Garage), glm::vec3(4.0f, 1.6f, 2.8f));
    EXPECT_EQ(GetVehicleSize(VehicleCategory::Fence), glm::vec3(1.26f, 2.4f, 3.0f));
    EXPECT_EQ(GetVehicleSize(VehicleCategory::FenceSwitch), glm::vec3(2.88f, 0.8f, 2.16f));
    EXPECT_EQ(GetVehicleSize(VehicleCategory::TrafficLight), glm::vec3(1.5f, 1.0f, 1.5f));
    EXPECT_EQ(GetVehicleSize(VehicleCategory::Tunnel), glm::vec3(3.0f));
    EXPECT_EQ(GetVehicleSize(VehicleCategory::Empty), glm::vec3(0.0f));
    // A value outside the enumeration gives a zero size, the same as Empty, and does not throw.
    EXPECT_EQ(GetVehicleSize(static_cast<VehicleCategory>(42)), glm::vec3(0.0f));
    EXPECT_EQ(GetTrafficLightSize(TrafficLightStyle::Short), glm::vec3(2.5f, 1.0f, 0.5f));
    EXPECT_EQ(GetTrafficLightSize(TrafficLightStyle::Long), glm::vec3(5.0f, 1.0f, 0.5f));
    EXPECT_EQ(GetTrafficLightSize(static_cast<TrafficLightStyle>(2)), glm::vec3(0.0f));

    // The arguments are both x limits and then both y limits: 27 - (-3) = 30 and 40 - 2 = 38.
    const MapBound bound(-3, 27, 2, 40);
    EXPECT_EQ(bound.Width(), 30);
    EXPECT_EQ(bound.Height(), 38);
}

// A cell is 2 units wide, so its centre is at 2n + 1: column 14 gives 29 and row 19 gives 39.
// Offsets are added in units, not cells: 2 * 2 + 1 + 0.25 = 5.25.
TEST(LevelCellGeometry, CellCentres) {
    EXPECT_EQ(GetCellCenter(Cell(VehicleCategory::Vehicle4, 0, 0)), glm::vec2(1, 1));
    EXPECT_EQ(GetCellCenter(Cell(VehicleCategory::Vehicle4, 14, 19)), glm::vec2(29, 39));
    LevelCell offset = Cell(VehicleCategory::Fence, 2, 3);
    offset.xOffset = 0.25f;
    offset.yOffset = -1.5f;
    EXPECT_EQ(GetCellCenter(offset), glm::vec2(5.25f, 5.5f));
}

// A 3.65 by 2.1 vehicle centred on (1, 1) starts at 1 - 1.825 = -0.825 and 1 - 1.05 = -0.05. A
// turn of 90 sends an offset (x, y) to (y, -x), so that corner moves to (-0.05, 2.825). These
// cells face Up, yet the corners follow the plain angle and not the heading.
TEST(LevelCellGeometry, FootprintCornersTurnClockwiseWithTheAngle) {
    ExpectCorners(GetRotatedRectCorners(Cell(VehicleCategory::Vehicle4, 0, 0, 0)),
                  {{-0.825f, -0.05f}, {2.825f, -0.05f}, {2.825f, 2.05f}, {-0.825f, 2.05f}}, "angle 0");
    ExpectCorners(GetRotatedRectCorners(Cell(VehicleCategory::Vehicle4, 0, 0, 90)),
                  {{-0.05f, 2.825f}, {-0.05f, -0.825f}, {2.05f, -0.825f}, {2.05f, 2.825f}}, "angle 90");
    ExpectCorners(GetRotatedRectCorners(PlaneRect{0, 0, 4, 2}, {0, 0}, 90),
                  {{0, 0}, {0, -4}, {2, -4}, {2, 0}}, "about a given centre");
    const glm::vec2 turned = RotatePoint({2, 0}, {0, 0}, 90);
    EXPECT_NEAR(turned.x, 0, ROUNDING);
    EXPECT_NEAR(turned.y, -2, ROUNDING);
}

// The base is 1.5 wide around (1, 1), so its right edge is at 1.75, where the short rail begins.
// Facing Up puts the rail on the other side, ending at the left edge, 0.25, while its y range
// stays the same.
TEST(LevelCellGeometry, RailsAndTunnelPartsStandBesideTheBase) {
    LevelCell light = Cell(VehicleCategory::TrafficLight, 0, 0, 0, VehicleForward::Down);
    ExpectCorners(*GetRotatedTrafficLightRectCorners(light),
                  {{1.75f, 1.25f}, {4.25f, 1.25f}, {4.25f, 1.75f}, {1.75f, 1.75f}}, "short rail, Down");
    light.forward = VehicleForward::Up;
    light.trafficLightParam.style = TrafficLightStyle::Long;
    ExpectCorners(*GetRotatedTrafficLightRectCorners(light),
                  {{-4.75f, 1.25f}, {0.25f, 1.25f}, {0.25f, 1.75f}, {-4.75f, 1.75f}}, "long rail, Up");
    EXPECT_FALSE(GetRotatedTrafficLightRectCorners(Cell(VehicleCategory::Vehicle4, 0, 0)));

    // The base covers -0.5 to 2.5 both ways. The first part adjoins its right side and the second
    // its lower side, each 3 by 3.
    const auto down =
        GetRotatedTunnelRectCorners(Cell(VehicleCategory::Tunnel, 0, 0, 0, VehicleForward::Down));
    ASSERT_TRUE(down);
    ExpectCorners((*down)[0], {{2.5f, -0.5f}, {5.5f, -0.5f}, {5.5f, 2.5f}, {2.5f, 2.5f}},
                  "tunnel first part");
    ExpectCorners((*down)[1], {{-0.5f, -3.5f}, {2.5f, -3.5f}, {2.5f, -0.5f}, {-0.5f, -0.5f}},
                  "tunnel second part");
    const auto up = GetRotatedTunnelRectCorners(Cell(VehicleCategory::Tunnel, 0, 0, 0, VehicleForward::Up));
    // Facing Up moves the first part to the left of the base: -0.5 - 3 = -3.5.
    EXPECT_NEAR((*up)[0][0].x, -3.5f, ROUNDING);
    EXPECT_FALSE(GetRotatedTunnelRectCorners(Cell(VehicleCategory::Garage, 0, 0)));
}

// Points on an edge or a corner count as inside, and the answer must not depend on whether the
// corners are listed clockwise or counter-clockwise.
TEST(LevelCellGeometry, PointTests) {
    const std::vector<glm::vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    const std::vector<glm::vec2> reversed{{0, 2}, {2, 2}, {2, 0}, {0, 0}};
    struct Case {
        glm::vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {{1, 1}, true},  {{0, 1}, true},        {{2, 2}, true},        {{1, 0}, true},
        {{3, 1}, false}, {{-0.001f, 1}, false}, {{1, 2.0001f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPointInRectangle(c.point, square), c.inside) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(IsPointInRectangle(c.point, reversed), c.inside) << c.point.x << ", " << c.point.y;
    }
    // Any number of corners other than four is meant to be refused, and the exact message is
    // checked along with the exception type.
    try {
        IsPointInRectangle({0, 0}, std::vector<glm::vec2>{{0, 0}, {1, 0}, {1, 1}});
        FAIL() << "three corners accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "矩形必须有4个顶点");
    }

    // Both tests need the point to be on the line and between the ends; an end point itself
    // counts.
    EXPECT_TRUE(IsPointOnLine({1, 1}, {0, 0}, {2, 2}));
    EXPECT_TRUE(IsPointOnLine({2, 2}, {0, 0}, {2, 2}));
    EXPECT_FALSE(IsPointOnLine({3, 3}, {0, 0}, {2, 2}));       // on the line, past the end
    EXPECT_FALSE(IsPointOnLine({1, 1.0001f}, {0, 0}, {2, 2})); // off by far more than the engine epsilon
    // Positive when the second vector lies counter-clockwise from the first.
    EXPECT_EQ(CrossProduct({1, 0}, {0, 1}), 1);
}
