/*
 * Checks the ray tests that decide which board entity lies in a ray's way, using footprints on the
 * x-z plane. A RaycastRectangle keeps a list of rectangles, each tied to an entity and a kind, and
 * its queries walk that list to give the nearest hit, the hits by distance, all edge crossings in
 * list order, or one entity's rectangle of a kind. Entities are kept by pointer and asked for
 * their filter flag at query time, so a test can change the flag after adding them. Most tests
 * share one car and one ray whose distances can be worked out by hand; the closing tests call the
 * geometry helpers and the hit comparer directly.
 */
#include "level/RaycastRectangle.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <unordered_set>
#include <vector>

using namespace merrowin;

namespace {

// Allowance for float error in points and plain distances; the larger squared distances below get
// 1e-4.
constexpr float ROUNDING = 1e-5f;
// The distance reported for a miss, so that a real hit always compares as nearer.
const float INF = std::numeric_limits<float>::infinity();

// A board entity as the ray tests see it.
class TestEntity final : public RayTestEntity {
public:
    // The 2D position goes to x and z with y at 0. The two angles do different work: cellAngle
    // turns the footprint, while angleY is the heading compared by the fence switch rule.
    TestEntity(int32_t id, VehicleCategory category, glm::vec2 position, float cellAngle = 0,
               float angleY = 0)
        : mId(id), mPosition(position.x, 0, position.y), mAngleY(angleY) {
        mCell.category = category;
        mCell.angle = cellAngle;
    }
    int32_t GetId() const override { return mId; }
    const LevelCell& GetCell() const override { return mCell; }
    float GetAngleY() const override { return mAngleY; }
    glm::vec3 GetWorldPos() const override { return mPosition; }
    bool NeedFilterCollider() const override { return filterCollider; }

    // Public so that a test can flip it after the rectangle has been added; the next query already
    // sees the new value.
    bool filterCollider = false;

private:
    int32_t mId;
    LevelCell mCell;
    glm::vec3 mPosition;
    float mAngleY;
};

void ExpectPoint(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, ROUNDING);
    EXPECT_NEAR(actual.y, expected.y, ROUNDING);
    EXPECT_NEAR(actual.z, expected.z, ROUNDING);
}

// The worked example: a Vehicle4 footprint (3.65 by 2.1) at (1, 1), a ray from (-5, 0, 1) along +x.
class RaycastRectangleTest : public ::testing::Test {
protected:
    const glm::vec3 origin{-5, 0, 1};
    const glm::vec3 alongX{1, 0, 0};
    // Declared before rects, so it is destroyed after it: the rectangles hold a pointer to this
    // entity.
    TestEntity car{7, VehicleCategory::Vehicle4, {1, 1}};
    // Stands at the ray's origin but is never added to the board. It matters for its identity and
    // its heading.
    TestEntity shooter{1, VehicleCategory::Vehicle6, {-5, 1}};
    RaycastRectangle rects;

    void SetUp() override { rects.AddRectWithEntity(car); }
};

} // namespace

TEST_F(RaycastRectangleTest, NearestHitOfTheWorkedExample) {
    const auto hit = rects.CheckIntersectionWithRectangles(&shooter, origin, alongX);
    EXPECT_TRUE(hit.hit);
    // Half of 3.65 is 1.825, so the near side lies at x = 1 - 1.825 = -0.825, which is 4.175 from
    // the origin at x = -5.
    EXPECT_NEAR(hit.distance, 4.175f, ROUNDING);
    ExpectPoint(hit.hitPoint, {-0.825f, 0, 1});
    EXPECT_EQ(hit.entity, &car);
}

TEST_F(RaycastRectangleTest, AllHitsOfTheWorkedExample) {
    const auto all = rects.CheckIntersectionsWithRectangles(&shooter, origin, alongX);
    EXPECT_TRUE(all.hit);
    EXPECT_NEAR(all.distance, 4.175f, ROUNDING);
    ASSERT_EQ(all.hits.size(), 2u);
    // The entries carry squared distances, unlike all.distance above: 4.175 x 4.175 = 17.430625
    // for the near side and 7.825 x 7.825 = 61.230625 for the far side at x = 2.825.
    EXPECT_NEAR(all.hits[0].Distance, 17.430625f, 1e-4f);
    ExpectPoint(all.hits[0].HitPoint, {-0.825f, 0, 1});
    EXPECT_NEAR(all.hits[1].Distance, 61.230625f, 1e-4f);
    ExpectPoint(all.hits[1].HitPoint, {2.825f, 0, 1});
    for (const ColliderInfo& info : all.hits) {
        EXPECT_EQ(info.HitVehicleId, 7);
        EXPECT_EQ(info.StartPoint, origin);
    }
}

TEST_F(RaycastRectangleTest, SkipRulesOfTheHitTests) {
    TestEntity fence{3, VehicleCategory::Fence, {1, 1}};
    // Its heading of 90 is what the next two entities are measured against: 450 comes down to 90
    // after taking off a full turn, 270 does not.
    TestEntity fenceSwitch{4, VehicleCategory::FenceSwitch, {1, 1}, 0, 90};
    TestEntity shooterAt450{5, VehicleCategory::Vehicle4, {-5, 1}, 0, 450};
    TestEntity shooterAt270{6, VehicleCategory::Vehicle4, {-5, 1}, 0, 270};
    struct Case {
        const char* what;
        TestEntity* target; // the only rectangle on the board
        const TestEntity* origin;
        bool disabled, filtered, force;
        VehicleCategory category;
        AttachRectangleType exclude;
        bool hit;
    };
    // The two neutral arguments: None excludes no kind of rectangle, and Empty as the category
    // accepts every category.
    const auto none = AttachRectangleType::None;
    const auto any = VehicleCategory::Empty;
    // Force overrides the filter flag and the switch's heading rule, but never a disabled
    // rectangle. For a fence switch the filter flag means active, and an active switch is skipped
    // just for a shooter with the same heading; an ordinary fence with the flag is skipped
    // whatever the heading.
    const Case cases[] = {
        {"plain", &car, &shooter, false, false, false, any, none, true},
        {"no origin", &car, nullptr, false, false, false, any, none, true},
        {"disabled", &car, &shooter, true, false, false, any, none, false},
        {"disabled even when forced", &car, &shooter, true, false, true, any, none, false},
        {"the origin's own rectangle", &car, &car, false, false, false, any, none, false},
        {"category asked for", &car, &shooter, false, false, false, VehicleCategory::Vehicle4, none, true},
        {"other category", &car, &shooter, false, false, false, VehicleCategory::Fence, none, false},
        {"excluded kind", &car, &shooter, false, false, false, any, AttachRectangleType::Base, false},
        {"filtered", &fence, &shooter, false, true, false, any, none, false},
        {"filtered but forced", &fence, &shooter, false, true, true, any, none, true},
        {"active switch, same heading after normalising", &fenceSwitch, &shooterAt450, false, true, false,
         any, none, false},
        {"active switch, same heading, forced", &fenceSwitch, &shooterAt450, false, true, true, any, none,
         true},
        {"active switch, other heading", &fenceSwitch, &shooterAt270, false, true, false, any, none, true},
        {"inactive switch, same heading", &fenceSwitch, &shooterAt450, false, false, false, any, none, true},
    };
    for (const Case& c : cases) {
        // A new board for each row, so that a rectangle disabled in one row does not stay disabled
        // in the next.
        RaycastRectangle board;
        board.AddRectWithEntity(*c.target);
        if (c.disabled) board.DisableAttachRectWithEntity(*c.target, AttachRectangleType::Base);
        // Set after the rectangle was added, so the rows also show that the flag is read by the
        // query and not stored with the rectangle.
        c.target->filterCollider = c.filtered;
        const auto nearest =
            board.CheckIntersectionWithRectangles(c.origin, origin, alongX, c.force, c.category, c.exclude);
        const auto all =
            board.CheckIntersectionsWithRectangles(c.origin, origin, alongX, c.force, c.category, c.exclude);
        EXPECT_EQ(nearest.hit, c.hit) << c.what;
        EXPECT_EQ(all.hit, c.hit) << c.what;
        // One rectangle struck from outside gives two hits, its near and its far side; a skipped
        // one gives none.
        EXPECT_EQ(all.hits.size(), c.hit ? 2u : 0u) << c.what;
        // A miss has fixed values that callers can rely on: infinite distance, a zero point and no
        // entity.
        if (!c.hit) {
            EXPECT_EQ(nearest.distance, INF) << c.what;
            EXPECT_EQ(nearest.hitPoint, glm::vec3(0)) << c.what;
            EXPECT_EQ(nearest.entity, nullptr) << c.what;
            EXPECT_EQ(all.distance, INF) << c.what;
        }
        c.target->filterCollider = false;
    }
}

TEST_F(RaycastRectangleTest, HeadingsDoNotWrapAround) {
    TestEntity fenceSwitch{4, VehicleCategory::FenceSwitch, {1, 1}, 0, 0};
    TestEntity almostRound{5, VehicleCategory::Vehicle4, {-5, 1}, 0, 359.99f};
    // Makes the switch active. An inactive one is hit at any heading, and the result would then
    // say nothing about the comparison.
    fenceSwitch.filterCollider = true;
    RaycastRectangle board;
    board.AddRectWithEntity(fenceSwitch);
    // 359.99 and 0 are a hundredth of a degree apart on the circle but 359.99 apart as numbers.
    // They count as different headings, so the switch is hit.
    EXPECT_TRUE(board.CheckIntersectionWithRectangles(&almostRound, origin, alongX).hit);
}

TEST_F(RaycastRectangleTest, TiesGoToTheRectangleAddedFirst) {
    // Same place and size as the car, so both distances are equal and the order of adding alone
    // decides.
    TestEntity twin{8, VehicleCategory::Vehicle4, {1, 1}};
    rects.AddRectWithEntity(twin);
    EXPECT_EQ(rects.CheckIntersectionWithRectangles(&shooter, origin, alongX).entity, &car);

    RaycastRectangle swapped;
    swapped.AddRectWithEntity(twin);
    swapped.AddRectWithEntity(car);
    EXPECT_EQ(swapped.CheckIntersectionWithRectangles(&shooter, origin, alongX).entity, &twin);
    // Four hits, two near sides and then two far sides. Hits sorted by rectangle would have put
    // vehicle 8 in the second place as well; by distance, the tie between the near sides keeps the
    // order of adding.
    const auto all = swapped.CheckIntersectionsWithRectangles(&shooter, origin, alongX);
    ASSERT_EQ(all.hits.size(), 4u);
    EXPECT_EQ(all.hits[0].HitVehicleId, 8);
    EXPECT_EQ(all.hits[1].HitVehicleId, 7);
}

TEST_F(RaycastRectangleTest, RaysFromInsideAndAcrossTurnedFootprints) {
    // From the centre the near side lies behind the ray, so the first crossing ahead is the far
    // side, 1.825 away.
    const auto inside = rects.CheckIntersectionWithRectangles(&shooter, {1, 0, 1}, alongX);
    EXPECT_TRUE(inside.hit);
    EXPECT_NEAR(inside.distance, 1.825f, ROUNDING);
    ExpectPoint(inside.hitPoint, {2.825f, 0, 1});

    // Turned by 90 degrees the footprint stands across: 3.65 long along z.
    TestEntity across{9, VehicleCategory::Vehicle4, {1, 1}, 90};
    RaycastRectangle board;
    board.AddRectWithEntity(across);
    // The direction has length 2, yet the distance is in world units: from z = -5 to -0.825 is
    // 4.175, not half of it.
    const auto hit = board.CheckIntersectionWithRectangles(&shooter, {1, 0, -5}, {0, 0, 2});
    EXPECT_NEAR(hit.distance, 4.175f, ROUNDING);
    ExpectPoint(hit.hitPoint, {1, 0, -0.825f});
    EXPECT_FALSE(
        board.CheckIntersectionWithRectangles(&shooter, {1, 0, -5}, {0, 0, -1}).hit); // pointing away
    // Standing across, the footprint reaches 2.1 / 2 = 1.05 to each side of x = 1, so it ends at
    // 2.05 and a ray at 2.5 misses it.
    EXPECT_FALSE(
        board.CheckIntersectionWithRectangles(&shooter, {2.5f, 0, -5}, {0, 0, 1}).hit); // passes beside
}

TEST_F(RaycastRectangleTest, ZeroDirectionNeverHits) {
    // One start outside the car and one at its centre, because a ray from inside a box could
    // otherwise count as touching it without moving.
    for (glm::vec3 start : {origin, glm::vec3(1, 0, 1)}) {
        EXPECT_FALSE(rects.CheckIntersectionWithRectangles(&shooter, start, glm::vec3(0)).hit);
        EXPECT_TRUE(rects.CheckAllIntersectionWithRectangles(&shooter, start, glm::vec3(0)).empty());
    }
    // Up to a length of 1e-5 the box test sees no movement: from outside the box nothing is hit.
    EXPECT_FALSE(rects.CheckIntersectionWithRectangles(&shooter, origin, glm::vec3(1e-6f, 0, 0)).hit);
}

// This overload asks about one kind of rectangle of the given entity and returns the rectangle
// itself, or null when the ray misses it.
TEST_F(RaycastRectangleTest, FirstRectangleOfAKindIgnoresEnableCategoryAndOrigin) {
    TestEntity light{10, VehicleCategory::TrafficLight, {1, 1}};
    RaycastRectangle board;
    board.AddRectWithEntity(light);
    board.AddAttachRectWithEntity(light, {5, 1, 0.5f}, AttachRectangleType::TrafficLightRailing);
    // Moves the attached rail alone; the base added first keeps its centre.
    board.UpdateRectCenterWithEntity(light, {6, 1});
    board.DisableAttachRectWithEntity(light, AttachRectangleType::TrafficLightRailing);

    // The entity asked about is also the one a hit test would skip as the ray's origin, and its
    // rail is disabled, yet the rail is found.
    const RotatedRectangle* rail = board.CheckIntersectionWithRectangles(
        &light, origin, alongX, AttachRectangleType::TrafficLightRailing);
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->attachRectangleType, AttachRectangleType::TrafficLightRailing);
    EXPECT_EQ(rail->center, glm::vec2(6, 1));
    EXPECT_FALSE(rail->bEnable);
    EXPECT_EQ(board.Rectangles()[0].center, glm::vec2(1, 1)) << "the base moved with its rail";

    // The disabled rail is invisible to the hit tests, the base is not.
    EXPECT_EQ(board.CheckIntersectionWithRectangles(&shooter, {4, 0, 1}, alongX).hit, false);
    board.EnableAttachRectWithEntity(light, AttachRectangleType::TrafficLightRailing);
    EXPECT_EQ(board.CheckIntersectionWithRectangles(&shooter, {4, 0, 1}, alongX).entity, &light);

    // This ray runs along z = -5 and passes the base at z = 1, so the answer is null although the
    // entity has such a rectangle.
    EXPECT_EQ(board.CheckIntersectionWithRectangles(&light, {1, 0, -5}, alongX, AttachRectangleType::Base),
              nullptr);
    // The filter flag is the one skip rule that still counts here: the same base, with the ray now
    // aimed at it, is not returned.
    light.filterCollider = true;
    EXPECT_EQ(board.CheckIntersectionWithRectangles(&light, origin, alongX, AttachRectangleType::Base),
              nullptr);
}

TEST_F(RaycastRectangleTest, AllCrossingsInListOrderUnsorted) {
    TestEntity nearer{11, VehicleCategory::Fence, {-2, 1}};
    rects.AddRectWithEntity(nearer); // added after the car, lies before it
    // Left disabled on purpose: its two crossings are still expected below, unlike in the hit
    // tests.
    rects.DisableAttachRectWithEntity(car, AttachRectangleType::Base);
    const auto crossings = rects.CheckAllIntersectionWithRectangles(&shooter, origin, alongX);
    // Rectangle order, then edge order (edge 1 is the far side, edge 3 the near side); disabled ones count.
    ASSERT_EQ(crossings.size(), 4u);
    // Plain distances, neither squared nor sorted. The car comes first with 7.825 and 4.175, then
    // the fence, whose centre is 3 away and whose sides lie 0.63 beyond and before it.
    const float expected[] = {7.825f, 4.175f, 3.63f, 2.37f};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(crossings[i].Entity, i < 2 ? static_cast<RayTestEntity*>(&car) : &nearer) << i;
        EXPECT_NEAR(crossings[i].Distance, expected[i], ROUNDING) << i;
        EXPECT_EQ(crossings[i].StartPoint, origin) << i;
    }

    // Asking for fences drops the car's two crossings.
    EXPECT_EQ(
        rects.CheckAllIntersectionWithRectangles(&shooter, origin, alongX, false, VehicleCategory::Fence)
            .size(),
        2u);
    // With the flag the fence drops out and the car's two crossings remain; forcing brings all
    // four back.
    nearer.filterCollider = true;
    EXPECT_EQ(rects.CheckAllIntersectionWithRectangles(&shooter, origin, alongX).size(), 2u);
    EXPECT_EQ(rects.CheckAllIntersectionWithRectangles(&shooter, origin, alongX, true).size(), 4u);
}

TEST_F(RaycastRectangleTest, RemovingTakesTheEntitysFirstRectangleOnly) {
    TestEntity light{10, VehicleCategory::TrafficLight, {20, 20}};
    rects.AddRectWithEntity(light);
    rects.AddAttachRectWithEntity(light, {2.5f, 1, 0.5f}, AttachRectangleType::TrafficLightRailing);
    // The base was added before the rail, so it is the first match and the one taken. To remove an
    // entity with attached rectangles, one call is not enough.
    rects.RemoveRectWithEntity(light);
    ASSERT_EQ(rects.Rectangles().size(), 2u);
    EXPECT_EQ(rects.Rectangles()[0].Vehicle, &car);
    EXPECT_EQ(rects.Rectangles()[1].attachRectangleType, AttachRectangleType::TrafficLightRailing);
    rects.RemoveRectWithEntity(car);
    // With the car's rectangle gone this ray hits nothing, although the list still holds the rail.
    EXPECT_FALSE(rects.CheckIntersectionWithRectangles(&shooter, origin, alongX).hit);
}

TEST(RaycastRectanglePrimitives, AxisRectangleGivesTheFirstEdgeInCornerOrder) {
    const PlaneRect box{0, 0, 4, 2};
    // The ray crosses x = 0 and x = 4, and the answer is 4: the edge that comes first in corner
    // order wins, not the nearer one.
    ExpectPoint(RaycastRectangle::RayCastRectIntersectPoint(box, {-1, 0, 1}, {1, 0, 0}), {4, 0, 1});
    EXPECT_TRUE(RaycastRectangle::CheckRayCastRectIntersectPoint(box, {-1, 0, 1}, {1, 0, 0}));
    EXPECT_FALSE(RaycastRectangle::CheckRayCastRectIntersectPoint(box, {-1, 0, 5}, {1, 0, 0}));
    // A miss throws instead of returning some point, so callers test with
    // CheckRayCastRectIntersectPoint first or catch the error. FAIL() covers the path on which
    // nothing is thrown.
    try {
        RaycastRectangle::RayCastRectIntersectPoint(box, {-1, 0, 5}, {1, 0, 0});
        FAIL() << "a miss returned a point";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "not intersect");
    }
}

TEST(RaycastRectanglePrimitives, RayAgainstSegment) {
    struct Case {
        const char* what;
        glm::vec2 origin, direction, start, end;
        bool hit;
        glm::vec2 point;
    };
    // Both ends of the segment belong to it, and so does the ray's own start. Points behind the
    // origin, parallel lines and a direction that is not a number are misses, the last because no
    // comparison with it may pass as a hit.
    const Case cases[] = {
        {"across the middle", {0, 0}, {1, 0}, {2, -1}, {2, 1}, true, {2, 0}},
        {"through the start", {0, -1}, {1, 0}, {2, -1}, {2, 1}, true, {2, -1}},
        {"through the end", {0, 1}, {1, 0}, {2, -1}, {2, 1}, true, {2, 1}},
        {"starting on it", {2, 0}, {1, 0}, {2, -1}, {2, 1}, true, {2, 0}},
        {"behind the origin", {3, 0}, {1, 0}, {2, -1}, {2, 1}, false, {0, 0}},
        {"past the end", {0, 1.5f}, {1, 0}, {2, -1}, {2, 1}, false, {0, 0}},
        {"parallel", {0, 0}, {0, 1}, {2, -1}, {2, 1}, false, {0, 0}},
        {"not a number", {0, 0}, {NAN, 0}, {2, -1}, {2, 1}, false, {0, 0}},
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so a miss has to write (0, 0) rather than leave the
        // output untouched.
        glm::vec2 point{9, 9};
        EXPECT_EQ(RaycastRectangle::RayIntersectsSegment(c.origin, c.direction, c.start, c.end, point), c.hit)
            << c.what;
        EXPECT_NEAR(point.x, c.point.x, ROUNDING) << c.what;
        EXPECT_NEAR(point.y, c.point.y, ROUNDING) << c.what;
    }
}

TEST(ColliderInfoComparer, OneHitPerObstacle) {
    const ColliderInfoComparer comparer;
    // a and b share just the last value, the vehicle id 5; a and c differ in that value alone.
    // Equality therefore rests on the id, whatever the points and distances are.
    const ColliderInfo a{{1, 0, 1}, {0, 0, 0}, 2, 5}, b{{3, 0, 1}, {0, 0, 1}, 9, 5},
        c{{1, 0, 1}, {0, 0, 0}, 2, 6};
    EXPECT_TRUE(comparer(a, b));
    EXPECT_FALSE(comparer(a, c));
    // Null never equals anything, not even another null. The cast selects the pointer overload.
    EXPECT_FALSE(comparer(static_cast<const ColliderInfo*>(nullptr), nullptr));
    EXPECT_FALSE(comparer(&a, nullptr));
    EXPECT_TRUE(comparer(&a, &b));
    // With one argument the comparer acts as the hash, and a null has no id to hash.
    EXPECT_THROW(comparer(static_cast<const ColliderInfo*>(nullptr)), std::invalid_argument);

    // The comparer serves as both hash and equality. That works because equal entries share an id
    // and so a hash: a and b collapse into one, c stays, which leaves 2.
    std::unordered_set<ColliderInfo, ColliderInfoComparer, ColliderInfoComparer> obstacles{a, b, c};
    EXPECT_EQ(obstacles.size(), 2u);
}
