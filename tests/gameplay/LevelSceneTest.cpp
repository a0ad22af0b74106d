// The scene side of a level's set-up: map camera, exit rectangle, platform row, board objects, slot
// warning, and leaving a level while its scene objects move.

#include "engine/render/Camera.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleObject.h"
#include "support/LevelPlayFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace merrowin;
using namespace merrowin::test;

namespace {

nlohmann::json FixtureLevel(const std::string& name) {
    return nlohmann::json::parse(ReadFile(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "levels" / name));
}

// Two four-seat vehicles pointing up the screen: the second `columns` cells right of the first and
// `rows` cells above it, moved right by `xOffset`.
nlohmann::json TwoVehicles(int columns, int rows, float xOffset = 0.0f) {
    // A cell is 2 world units, as the widths checked further down show: with columns 8 and xOffset
    // 1.9 the map is 2 × 8 + 1.9 + 2.1 = 20 wide. Only the second vehicle is shifted, so the
    // offset widens the map without changing any cell. The path indices 1 and 2 differ, so the two
    // can be told apart by path index.
    return {{"cells",
             {{{"category", 1}, {"x", 0}, {"y", 0}, {"angle", 90}, {"pathIndex", 1}},
              {{"category", 1},
               {"x", columns},
               {"y", rows},
               {"xOffset", xOffset},
               {"angle", 90},
               {"pathIndex", 2}}}}};
}

class LevelSceneTest : public LevelPlayFixture {};

} // namespace

// Three things are decided separately here. The map size picks the record, the screen's own shape
// sets the widening and the tilt, and the ratio passed in sets the lift. The three records differ
// in height, depth, angle and size, so a wrong pick fails on more than one value.
TEST(MapCamera, TheMapSizeChoosesThePlacementAndTallScreensWidenAndTiltIt) {
    GamePlayAnimationParam tuning;
    tuning.Camera = {{15, 60, 30}, {90, 0, 0}, 30};
    tuning.Camera1 = {{15, 50, 34}, {80, 0, 0}, 20};
    tuning.Camera2 = {{15, 55, 32}, {85, 0, 0}, 25};
    // One row of the table: the inputs of the placement, then the record it should start from and
    // how far the result may depart from that record. The record is a reference into the tuning
    // above, which outlives the table.
    struct Case {
        float width, height;
        glm::vec2 screen;
        float ratio; // 0: not measured
        const CameraParam& record;
        float lift, sizeFactor, pitch;
    };
    const glm::vec2 wide{1080, 1920}, tall{1080, 2400};
    // The first five rows step over the limits: 24 wide still takes Camera1, 24.5 takes Camera2,
    // and 28 by 26 is the last size for Camera2. Either side alone is enough to go over, as 10 by
    // 26.5 shows. On taller screens the size grows by ratio / (16/9) and the pitch drops by twice
    // the excess: for 2.1 that is 2 × (2.1 - 1.7778) = 0.6444. The lift is 6 at 2.1, 4 at 2.05 and
    // 0 at 1.99. With no measured ratio, or a map just 26 high, the lift is gone but the widening
    // stays.
    for (const Case& c : std::vector<Case>{
             {24.0f, 17.6f, wide, 1.78f, tuning.Camera1, 0, 1, 0},
             {24.5f, 17.6f, wide, 1.78f, tuning.Camera2, 0, 1, 0},
             {28.0f, 26.0f, wide, 1.78f, tuning.Camera2, 0, 1, 0},
             {28.5f, 20.0f, wide, 1.78f, tuning.Camera, 0, 1, 0},
             {10.0f, 26.5f, wide, 1.78f, tuning.Camera, 0, 1, 0},
             {20.0f, 27.0f, tall, 2.2222f, tuning.Camera, 6, 1.25f, -0.8889f},
             {20.0f, 27.0f, {1000, 2100}, 2.1f, tuning.Camera, 6, 2.1f / (16.0f / 9), -0.6444f},
             {20.0f, 27.0f, {1000, 2050}, 2.05f, tuning.Camera, 4, 2.05f / (16.0f / 9), -0.5444f},
             {20.0f, 27.0f, {1000, 1990}, 1.99f, tuning.Camera, 0, 1.99f / (16.0f / 9), -0.4244f},
             {20.0f, 27.0f, tall, 0.0f, tuning.Camera, 0, 1.25f, -0.8889f},
             {20.0f, 26.0f, tall, 2.2222f, tuning.Camera2, 0, 1.25f, -0.8889f},
         }) {
        // The screen and the ratio are separate arguments, which lets the row with ratio 0 keep a
        // tall screen and show that only the lift depends on the measured ratio.
        const auto placement = GamePlayVehicle::MapCameraFor(tuning, c.width, c.height, c.screen, c.ratio);
        const std::string label = "map " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                                  ", ratio " + std::to_string(c.ratio);
        EXPECT_EQ(placement.position, glm::vec3(15, c.record.Position.y + c.lift, c.record.Position.z))
            << label;
        EXPECT_NEAR(placement.orthographicSize, c.record.OrthographicSize * c.sizeFactor, 1e-4) << label;
        EXPECT_NEAR(placement.euler.x, c.record.Euler.x + c.pitch, 1e-3) << label;
    }
}

// Projects the points that must stay visible through each built-in placement, for three map sizes
// on three screens. The check needs no level, so it fails on the tuning numbers alone when someone
// moves a camera, a slot row or a passenger line.
TEST(MapCamera, TheBuiltInPlacementsShowTheMapTheSlotsAndThePassengerLines) {
    const GamePlayAnimationParam tuning = GamePlayAnimationParam::BuiltIn();
    const float centre = VehicleMap::GetCenterPoint().x;
    const float step = tuning.PassengerSize + tuning.PassengerOffset;
    std::vector<glm::vec3> lines;
    // Turns grid cells into world points: a cell's x runs across the screen and its y runs along
    // world z, both in steps of one passenger plus the gap. The start's own x is not used; the
    // line begins at the board centre plus the given offset.
    const auto addLine = [&](float xOffset, const PosParam& start, const std::vector<glm::ivec2>& cells) {
        for (const glm::ivec2 cell : cells)
            lines.push_back({centre + xOffset + step * static_cast<float>(cell.x), start.y,
                             start.z + step * static_cast<float>(cell.y)});
    };
    // The single line has 19 places and one bend. Places 0 to PassengerCountOnX run along x, and
    // the rest keep that x and climb in z, so the place after the corner is cell
    // (PassengerCountOnX, 1).
    std::vector<glm::ivec2> single;
    for (int i = 0; i <= 18; ++i)
        single.push_back(i <= tuning.PassengerCountOnX
                             ? glm::ivec2(i, 0)
                             : glm::ivec2(tuning.PassengerCountOnX, i - tuning.PassengerCountOnX));
    addLine(tuning.passengerStartXOffset, tuning.PassengerStartPos, single);
    addLine(tuning.passengerStartXOffsetLeft, tuning.PassengerStartPosLeft, tuning.PassengerPositionList);
    addLine(tuning.passengerStartXOffsetRight, tuning.PassengerStartPosRight, tuning.PassengerPositionList2);
    // The first of the eight slots has its centre at a negative x, measured from the middle of the
    // row. Its distance from the middle plus half a slot therefore gives the row's outer edge, the
    // same on both sides.
    const float rowHalf = -GamePlayVehicleObj::GetPlatformStartX(8) + tuning.PlatformSize.x / 2;

    // The largest map each placement is chosen for, centred on the board as the board centres it.
    for (const glm::vec2 map : {glm::vec2(24.0f, 17.6f), glm::vec2(28.0f, 26.0f), glm::vec2(30.0f, 40.0f)})
        for (const glm::vec2 screen : {glm::vec2(1080, 1920), glm::vec2(1080, 2160), glm::vec2(1080, 2400)}) {
            // Here the ratio is the screen's own, so the 1080 by 2160 case comes in at exactly 2
            // and the 2400 one at 2.2222, where the largest map also gets the lift.
            const auto placement =
                GamePlayVehicle::MapCameraFor(tuning, map.x, map.y, screen, screen.y / screen.x);
            // A bare view stands in for the scene camera. Its aspect is width over height, the
            // inverse of the ratio handed to the placement above.
            engine::OrthographicView view{placement.position, engine::Transform::Euler(placement.euler),
                                          placement.orthographicSize, screen.x / screen.y, screen};
            std::vector<glm::vec3> points = lines;
            // The four corners of the map on the ground, around the board's centre at z 20. If the
            // corners are in view, so is the rest, because an orthographic view keeps straight
            // edges straight.
            for (const float x : {centre - map.x / 2, centre + map.x / 2})
                for (const float z : {20 - map.y / 2, 20 + map.y / 2})
                    points.push_back({x, 0, z});
            for (const float x : {centre - rowHalf, centre + rowHalf})
                for (const float z : {tuning.PlatformPos.z - 3.25f, tuning.PlatformPos.z + 3.25f})
                    points.push_back({x, tuning.PlatformPos.y, z});
            // The bounds are strict, so a point exactly on the screen's edge counts as out of
            // view. The message names the map, the screen and the world point, since nine
            // combinations share this line.
            for (const glm::vec3& point : points) {
                const glm::vec3 at = view.WorldToScreen(point);
                EXPECT_TRUE(at.x > 0 && at.x < screen.x && at.y > 0 && at.y < screen.y)
                    << "map " << map.x << " x " << map.y << ", screen " << screen.y << ": (" << point.x
                    << ", " << point.z << ") at " << at.x << ", " << at.y;
            }
        }
}

// The same tall-screen rule as in the table, this time through a whole level set-up and read back
// from the real scene camera. The second vehicle is 12 cells up, which is 24 units, and the
// vehicles' own length brings the map above 26, where the Camera record takes over.
TEST_F(LevelSceneTest, OnA1080By2400ScreenTheCameraOverAMap27HighIsLiftedBy6AndWidened) {
    // The screen has to be set before the level starts, because the camera is placed during the
    // set-up.
    SetScreen(1080, 2400);
    GamePlayVehicle& level = StartLevel(1, TwoVehicles(0, 12));
    const MapBound& bound = level.GetVehicleMap().Bound();
    ASSERT_GT(bound.Height(), 26.0f);
    ASSERT_LT(bound.Height(), 28.0f);

    const CameraParam& record = GamePlayAnimationParam::Instance().Camera;
    const engine::Camera& camera = *sceneRoot->mapCamera;
    EXPECT_EQ(camera.GetTransform().Position(), glm::vec3(15, record.Position.y + 6, record.Position.z));
    EXPECT_NEAR(camera.OrthographicSize(), record.OrthographicSize * 1.25f, 1e-4);
    EXPECT_NEAR(camera.GetTransform().LocalEulerAngles().x, record.Euler.x - 0.8889f, 1e-3);
    // The camera still sees the whole area the board can use, and its vehicles.
    for (const auto& vehicle : level.GetVehicleMap().VehicleEntities()) {
        // The position is optional and has to be checked before it is read.
        const std::optional<glm::vec3> screen = ScreenPosOf(*vehicle);
        ASSERT_TRUE(screen);
        EXPECT_GT(screen->x, 0);
        EXPECT_LT(screen->x, 1080);
        EXPECT_GT(screen->y, 0);
        EXPECT_LT(screen->y, 2400);
    }
}

// The rectangle is centred on x 15. It starts at 30 wide and shrinks to the camera's width less 2:
// a camera showing 25 gives 23, from 3.5 to 26.5. A map 22 wide still fits in that. A map 24 wide
// does not, and the rectangle becomes the map plus 2, so 26 wide from x 2.
TEST_F(LevelSceneTest, TheExitRectangleNarrowsToTheCameraButNeverBelowTheMap) {
    struct Case {
        int columns;       // map width: 2 × columns + 1.9 + 2.1
        float cameraWidth; // what the small-map camera shows across
        float xMin, width;
    };
    for (const Case& c : std::vector<Case>{{8, 40.0f, 0.0f, 30.0f},
                                           {8, 25.0f, 3.5f, 23.0f},
                                           {9, 25.0f, 3.5f, 23.0f},
                                           {10, 25.0f, 2.0f, 26.0f}}) {
        // On the 9:16 screen the view is 9/16 of its height across.
        GamePlayAnimationParam::Instance().Camera1.OrthographicSize = c.cameraWidth / 2 / (9.0f / 16.0f);
        // The level is started after the camera size is changed, since the set-up works out the
        // rectangle from it. The orthographic size is half the view's height: for 25 across it is
        // 12.5 / 0.5625 = 22.22.
        GamePlayVehicle& level = StartLevel(1, TwoVehicles(c.columns, 0, 1.9f));
        const MapBound& bound = level.GetVehicleMap().Bound();
        ASSERT_NEAR(bound.Width(), 2.0f * static_cast<float>(c.columns) + 4.0f, 1e-3);
        const PlaneRect& exit = level.BoxColliderRect();
        EXPECT_NEAR(exit.xMin, c.xMin, 1e-3) << "columns " << c.columns << ", camera " << c.cameraWidth;
        EXPECT_NEAR(exit.width, c.width, 1e-3) << "columns " << c.columns << ", camera " << c.cameraWidth;
        // In depth the rectangle does not follow the camera: it begins 2 below the map's lower
        // edge and ends at the road.
        EXPECT_NEAR(exit.yMin, bound.MinY - 2.0f, 1e-4);
        EXPECT_NEAR(exit.yMin + exit.height, GamePlayAnimationParam::Instance().RoadPos.z, 1e-4);
    }
}

// Slot numbers count the whole row of eight, while the parking queue counts only the usable slots.
// Index 0 is thus slot 1 without the privilege and slot 0 with it, and the queue and the scene
// root must agree on that numbering.
TEST_F(LevelSceneTest, FourFreePlacesOpenSlots1To4OrWithThePrivilegeSlots0To4) {
    nlohmann::json row = LevelRow(1);
    row["FreeCarPlace"] = 4;
    SetLevelRow(row);
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    struct Case {
        bool vip;
        std::set<int32_t> usable;
    };
    // The case without the privilege has to come first, because nothing in the loop takes the
    // privilege away again.
    for (const Case& c : {Case{false, {1, 2, 3, 4}}, Case{true, {0, 1, 2, 3, 4}}}) {
        if (c.vip) UserProxy::Instance()->ActivePrivilege(NOW + 86400);
        GamePlayVehicle& level = StartLevel(1, TwoVehicles(4, 0));
        ASSERT_EQ(sceneRoot->Platforms().size(), 8u);
        std::set<int32_t> usable;
        for (const GamePlayPorvantaPlatform* slot : sceneRoot->Platforms())
            if (slot->IsUnlocked()) usable.insert(slot->Slot());
        EXPECT_EQ(usable, c.usable) << "vip " << c.vip;
        // No vehicle has parked yet, so the free count equals the number of usable slots.
        EXPECT_EQ(level.FreeParkCount(), static_cast<int32_t>(c.usable.size()));
        ASSERT_EQ(level.GetParkingQueue().Capacity(), static_cast<int32_t>(c.usable.size()));
        for (int32_t i = 0; i < level.GetParkingQueue().Capacity(); ++i)
            EXPECT_EQ(level.GetParkingQueue().GetPlatformByIndex(i), sceneRoot->GetUsedPlatformByIndex(i));

        // The row is centred over the board, 3 apart, at the tuning's height and depth.
        const float startX = GamePlayVehicleObj::GetPlatformStartX(8);
        // The slot's x is its width, and its y is added as the gap to the next slot.
        const float pitch = tuning.PlatformSize.x + tuning.PlatformSize.y;
        for (int32_t i = 0; i < 8; ++i) {
            const glm::vec3 at = sceneRoot->GetPlatformByIndex(i)->GetTransform().Position();
            EXPECT_NEAR(at.x, 15 + startX + pitch * static_cast<float>(i), 1e-4) << "slot " << i;
            EXPECT_NEAR(at.y, tuning.PlatformPos.y, 1e-4);
            EXPECT_NEAR(at.z, tuning.PlatformPos.z, 1e-4);
        }
    }
}

// Checks the link between entity and object from both ends: the entity leads to an object, and
// that object points back to the same entity. An object left with the entity of an earlier level
// would fail the second check.
TEST_F(LevelSceneTest, TheSetUpGivesEveryBoardVehicleItsObjectAtItsCellAndPlacesTheScene) {
    GamePlayVehicle& level = StartLevel(3, FixtureLevel("garage.json"));
    const VehicleMap& map = level.GetVehicleMap();
    ASSERT_EQ(map.VehicleEntities().size(), 4u);
    // The garage releases its vehicle during the set-up, after the board's own vehicles are in the
    // list, so it is the last entry.
    const VehicleEntity& released = *map.VehicleEntities().back(); // out of the garage at the start
    const glm::vec3 garage = map.GarageEntities().front()->WorldPos;
    for (const auto& vehicle : map.VehicleEntities()) {
        const VehicleObject* object = ObjectOf(*vehicle);
        ASSERT_NE(object, nullptr) << "vehicle " << vehicle->Id;
        EXPECT_EQ(object->Entity(), vehicle.get());
        EXPECT_EQ(object->GetTransform().Parent(), sceneRoot->worldTransform);
        // The released vehicle is still at the garage at this moment; its way to the cell is
        // checked below.
        if (vehicle.get() == &released) continue;
        EXPECT_NEAR(glm::distance(WorldPosOf(*vehicle), vehicle->WorldPos), 0, 1e-4)
            << "vehicle " << vehicle->Id;
    }

    // The released vehicle grows out of the garage onto its cell.
    EXPECT_NEAR(glm::distance(WorldPosOf(released), garage), 0, 1e-4);
    // The vehicle starts at half size and must end at exactly full size, not merely close to it.
    EXPECT_EQ(ObjectOf(released)->GetTransform().LocalScale(), glm::vec3(0.5f));
    // Half the duration must leave it strictly between garage and cell, which rules out both a
    // jump to the end and a tween that never starts.
    StepSeconds(GamePlayAnimationParam::Instance().GarageGenerator.Duration / 2);
    const float halfway = glm::distance(WorldPosOf(released), released.WorldPos);
    EXPECT_GT(halfway, 0.01f);
    EXPECT_LT(halfway, glm::distance(garage, released.WorldPos));
    // A full duration on top of the half already run puts the clock well past the end, so rounding
    // in the frame times cannot leave the tween unfinished.
    StepSeconds(GamePlayAnimationParam::Instance().GarageGenerator.Duration);
    EXPECT_NEAR(glm::distance(WorldPosOf(released), released.WorldPos), 0, 1e-4);
    EXPECT_EQ(ObjectOf(released)->GetTransform().LocalScale(), glm::vec3(1.0f));

    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    EXPECT_EQ(sceneRoot->roadTransform->Position(), glm::vec3(15, tuning.RoadPos.y, tuning.RoadPos.z));
    ASSERT_NE(sceneRoot->Scene3d(), nullptr);
    EXPECT_EQ(sceneRoot->ThemeId(), level.GetThemeId());
    EXPECT_EQ(sceneRoot->Scene3d()->GetTransform().Position(), tuning.ThemePos1.ParseToVector3());
    EXPECT_EQ(
        level.GetPassengerStartPos(),
        glm::vec3(15 + tuning.passengerStartXOffset, tuning.PassengerStartPos.y, tuning.PassengerStartPos.z));
}

// With three free places the usable slots are row slots 1, 2 and 3, at queue indices 0, 1 and 2.
// Locking takes a queue index, while the flashing set is collected in row slots.
TEST_F(LevelSceneTest, TheWarningFlashesTheOneEmptySlotAndClearsOtherwise) {
    nlohmann::json row = LevelRow(1);
    row["FreeCarPlace"] = 3;
    SetLevelRow(row);
    GamePlayVehicle& level = StartLevel(1, TwoVehicles(4, 0));
    // Reads the row afresh at each call and returns every flashing slot, so a warning left on at a
    // second slot would show up too.
    const auto flashing = [&] {
        std::set<int32_t> slots;
        for (const GamePlayPorvantaPlatform* slot : sceneRoot->Platforms())
            if (slot->warningRoot->ActiveSelf()) slots.insert(slot->Slot());
        return slots;
    };
    level.UpdateParkingWarning();
    EXPECT_TRUE(flashing().empty()) << "three empty slots";
    level.GetParkingQueue().LockPlatformIndex(0);
    level.GetParkingQueue().LockPlatformIndex(2);
    level.UpdateParkingWarning();
    EXPECT_EQ(flashing(), (std::set<int32_t>{2})) << "usable slot 1 is row slot 2";
    // Filling the last slot must switch the warning off again, not just leave it unset.
    level.GetParkingQueue().LockPlatformIndex(1);
    level.UpdateParkingWarning();
    EXPECT_TRUE(flashing().empty()) << "no empty slot";
}

// Starts one of each kind of pending work: a timed call, a frame-counted call, a drive with its
// two callbacks, and the garage tween from the set-up. Once the level has ended, none of them may
// reach the counter.
TEST_F(LevelSceneTest, LeavingALevelWhileItsObjectsMoveRunsNoCallbackAndFreesTheObjects) {
    GamePlayVehicle& level = StartLevel(3, FixtureLevel("garage.json"));
    VehicleEntity& driver = *level.GetVehicleMap().VehicleEntities().front();
    const VehicleEntity& released = *level.GetVehicleMap().VehicleEntities().back();
    // The object pointers are taken while the level runs, because the entities belong to the
    // level, whereas the objects go back to their pools and can still be examined afterwards.
    VehicleObject* driverObject = ObjectOf(driver);
    VehicleObject* releasedObject = ObjectOf(released);
    ASSERT_NE(driverObject, nullptr);
    int callbacks = 0;
    level.DelayCall(0.5f, [&] { ++callbacks; });
    level.DelayFrames(10, [&] { ++callbacks; });
    const glm::vec3 from = WorldPosOf(driver);
    driverObject->RunPath(
        DrivePath({PathNode(from, 0), PathNode(from + glm::vec3(0, 0, 30), 0)}), 5.0f, [&] { ++callbacks; },
        [&] { ++callbacks; }, 0.0f);
    // Two frames get the drive going but are too few for the ten-frame call, so that call is still
    // pending when the level ends.
    Step(2);
    ASSERT_TRUE(driverObject->IsDriving());
    const int started = callbacks; // the start of the walk may already have been reported

    EndLevel();
    // Long enough for both delayed calls to have come due, had they survived.
    StepSeconds(8.0f);
    EXPECT_EQ(callbacks, started);
    // The objects waited in their pools untouched: the released vehicle grew no further.
    EXPECT_EQ(releasedObject->GetTransform().LocalScale().x < 1.0f, true);

    // The next level takes them again and they stand where it puts them.
    GamePlayVehicle& again = StartLevel(3, FixtureLevel("garage.json"));
    // Gives the newly released vehicle time to finish growing, so it can be held to its cell like
    // the others. It also gives leftovers of the first level's drive and tween the chance to pull
    // a reused object away.
    StepSeconds(1.0f);
    for (const auto& vehicle : again.GetVehicleMap().VehicleEntities())
        EXPECT_NEAR(glm::distance(WorldPosOf(*vehicle), vehicle->WorldPos), 0, 1e-4)
            << "vehicle " << vehicle->Id;
    EXPECT_EQ(callbacks, started);
}

// The points are found by path index, not by board order, and they come back in the order 4, 5, 6.
TEST_F(LevelSceneTest, TheThirdTutorialPointsJustAheadOfVehiclesFourFiveAndSix) {
    nlohmann::json cells = nlohmann::json::array();
    // Path index 7 - i runs against the order of the cells: the first cell has index 6 and the
    // third has 4. Taking cells by position would give the wrong vehicles.
    for (int32_t i = 1; i <= 6; ++i)
        cells.push_back({{"category", i == 5 ? 3 : 1}, {"x", 2 * i}, {"y", i % 2}, {"angle", 90}, {"pathIndex", 7 - i}});
    GamePlayVehicle& level = StartLevel(1, {{"cells", cells}});
    const std::vector<glm::vec2> points = level.GetGuideLevel3VehicleScreenPoints();
    ASSERT_EQ(points.size(), 3u);
    for (int32_t k = 0; k < 3; ++k) {
        const VehicleEntity& vehicle = *level.GetVehicleByPathID(4 + k);
        // The vehicles point up the screen, which is along +z, so half the length plus 3 lands
        // just beyond the front.
        const glm::vec3 ahead = vehicle.WorldPos + glm::vec3(0, 0, vehicle.GetSize().x * 0.5f + 3);
        const glm::vec3 expected = sceneRoot->mapCamera->WorldToScreenPoint(ahead);
        EXPECT_NEAR(points[k].x, expected.x, 1e-3) << 4 + k;
        EXPECT_NEAR(points[k].y, expected.y, 1e-3) << 4 + k;
    }
    EXPECT_NE(points[0], points[1]);

    // With one of the three vehicles gone the answer is an empty list, not the two points that
    // could still be found.
    cells.erase(cells.begin() + 1); // path index 5
    EXPECT_TRUE(StartLevel(1, {{"cells", cells}}).GetGuideLevel3VehicleScreenPoints().empty());
}

// Without a scene root there is nothing to project, flash or attach objects to, yet the same calls
// must still work and the board must still be built.
TEST_F(LevelSceneTest, AHeadlessLevelBuildsTheBoardWithoutSceneObjectsAndStillSteps) {
    nlohmann::json row = LevelRow(9);
    row["TimerLeveltime"] = 60;
    SetLevelRow(row);
    GamePlayVehicle& level = StartHeadlessLevel(9, FixtureLevel("lights.json"), GamePlayMode::TimerLevel);
    EXPECT_EQ(sceneRoot, nullptr);
    for (const auto& vehicle : level.GetVehicleMap().VehicleEntities())
        EXPECT_EQ(vehicle->VehicleObj(), nullptr);
    // With no camera the result is an empty optional, not a made-up position.
    EXPECT_FALSE(level.WorldPosToScreenPos({15, 0, 20}));
    level.UpdateParkingWarning(); // nothing to flash
    // The event goes out before the remaining time is read, so the drop measured below comes from
    // the steps alone.
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
    const float before = level.TimerRemaining();
    StepSeconds(1.0f);
    EXPECT_LT(level.TimerRemaining(), before) << "the fixture runs the per-frame step";
}

// The weights give the level two passenger lines, and with them theme 4, whose scene has the beds.
TEST_F(LevelSceneTest, TheTwoLineSceneShowsItsFlowerBedsOnlyOnScreensTallerThan2To1) {
    nlohmann::json row = LevelRow(2);
    row["DoubleQueueWeights"] = "[[100],[2,3,1]]";
    SetLevelRow(row);
    struct Case {
        int width, height;
        bool beds;
    };
    // The last case has a ratio of exactly 2 and must hide the beds, which makes the limit strict.
    for (const Case& c : {Case{1080, 2400, true}, Case{1080, 1920, false}, Case{1000, 2000, false}}) {
        SetScreen(c.width, c.height);
        GamePlayVehicle& level = StartLevel(2, FixtureLevel("garage.json"));
        ASSERT_EQ(level.GetThemeId(), 4);
        ASSERT_NE(sceneRoot->Scene3d(), nullptr);
        for (const char* bed : {"all/flower_bed_left", "all/flower_bed_right"}) {
            // The lookup must find the bed even when it is hidden, since its active flag is what
            // the test reads.
            const engine::Transform* found = sceneRoot->Scene3d()->GetTransform().Find(bed);
            ASSERT_NE(found, nullptr) << bed;
            EXPECT_EQ(found->GetGameObject().ActiveSelf(), c.beds)
                << bed << " at " << c.width << " x " << c.height;
        }
    }
}

// With a scene present, the scene root passes the frames on to the controller.
TEST_F(LevelSceneTest, TheSceneRootStepsItsControllerAndForgetsItWhenTheControllerGoes) {
    nlohmann::json row = LevelRow(9);
    row["TimerLeveltime"] = 60;
    SetLevelRow(row);
    GamePlayVehicle& level = StartLevel(9, FixtureLevel("lights.json"), GamePlayMode::TimerLevel);
    EXPECT_EQ(sceneRoot->GamePlay(), &level);
    EventManager::Send(GamePlayEvent::TimerModeStateChanged{true});
    StepSeconds(1.0f);
    // One second off 60 leaves 59. A controller stepped twice a frame, by the root and by
    // something else, would be near 58.
    EXPECT_NEAR(level.TimerRemaining(), 59.0f, 0.05f) << "the root runs the per-frame step";

    // Destroys the controller while the root lives on, so the reference above must not be used
    // from here. The root has to drop its pointer, or the next frames would step freed memory.
    gamePlay.reset(); // the scene root stays, as in its pool
    EXPECT_EQ(sceneRoot->GamePlay(), nullptr);
    Step(3); // no step of a controller that is gone
}

// The map is 2 × 4 + 2.1 = 10.1 wide and so uses Camera1, whose size is zeroed here. The set-up
// must throw with a message naming the missing value rather than go on with an empty view.
TEST_F(LevelSceneTest, ATuningWithoutTheMapsCameraSizeStopsTheSetUpSayingSo) {
    GamePlayAnimationParam::Instance().Camera1.OrthographicSize = 0;
    try {
        StartLevel(1, TwoVehicles(4, 0));
        FAIL() << "the set-up went on";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("map camera size"), std::string::npos) << error.what();
    }
}
