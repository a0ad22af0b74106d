/*
 * Checks the orthographic mapping between world and screen points, first on plain views with
 * hand-worked numbers, then through the camera component, which takes its pose from its object and
 * its pixels from the engine's screen. The last tests cover the canvas scaler, which turns a
 * screen size and a reference size into one scale factor and, when it sits beside a camera, sets
 * that camera's orthographic size to half the canvas height. Tests using components create a
 * TestEngine before any object.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/CanvasScaler.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace merrowin::engine;

namespace {

// Compares axis by axis so that a failure names the component. The tolerance is absolute: pixels
// for screen x and y, world units for depth and world points.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Looking straight down from 20 units up, 10 units from the centre to the top of a 1000 x 2000 screen:
// 100 pixels per unit.
OrthographicView BoardView() {
    OrthographicView view;
    view.position = {0, 20, 0};
    // The quarter turn about x points the view down -y and makes +z the top of the screen.
    view.rotation = Transform::Euler({90, 0, 0});
    view.size = 10;
    // Width is height times aspect: 20 units tall gives 10 across, so 1000 pixels also make 100
    // per unit horizontally.
    view.aspect = 0.5f;
    view.screen = {1000, 2000};
    return view;
}

} // namespace

TEST(Camera, ATopDownViewMapsTheBoardPlaneOntoTheScreen) {
    struct Case {
        glm::vec3 world;
        glm::vec3 screen; // pixels from the bottom-left, and the depth in front of the camera
    };
    // For {3, 0, -4}: x is 500 + 3 * 100 = 800, y is 1000 - 4 * 100 = 600, and the depth is the 20
    // units down to the plane.
    const Case cases[] = {
        {{0, 0, 0}, {500, 1000, 20}},  // the centre of the view
        {{3, 0, -4}, {800, 600, 20}},  // +x to the right, +z up the screen
        {{-5, 0, 10}, {0, 2000, 20}},  // the top-left corner of the screen
        {{1, 5, 1}, {600, 1100, 15}},  // height changes only the depth
        {{0, 25, 0}, {500, 1000, -5}}, // behind the camera
    };
    const OrthographicView view = BoardView();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(view.WorldToScreen(c.world), c.screen);
        // The depth in z makes the way back unique; without it a pixel would stand for a whole
        // line of world points.
        ExpectNear(view.ScreenToWorld(c.screen), c.world);
    }
}

TEST(Camera, AnAspectOtherThanTheScreensStretchesTheWidth) {
    OrthographicView view = BoardView();
    view.aspect = 1; // 20 units across 1000 pixels
    // At 50 pixels per unit across and 100 up, the point lands at 500 + 5 * 50 = 750 and 1000 + 5
    // * 100 = 1500.
    ExpectNear(view.WorldToScreen({5, 0, 5}), {750, 1500, 20});
    EXPECT_EQ(view.PixelsPerUnit(), glm::vec2(50, 100));
}

// Each direction is checked as the inverse of the other. Matching mistakes in both would cancel
// out here, so the fixed numbers in the other tests are still needed.
TEST(Camera, ScreenAndWorldPointsRoundTripForAnyPose) {
    const glm::vec3 positions[] = {{0, 20, 0}, {3.5f, -2, 7}, {0, 0, -10}};
    const glm::vec3 angles[] = {{90, 0, 0}, {60, 30, 0}, {0, 0, 0}, {-20, 135, 45}};
    const glm::vec3 points[] = {{0, 0, 0}, {2.25f, -1, 9}, {-7, 3, -0.5f}};
    for (const auto& position : positions)
        for (const auto& angle : angles) {
            OrthographicView view;
            view.position = position;
            view.rotation = Transform::Euler(angle);
            view.size = 6.5f;
            view.aspect = 0.75f;
            view.screen = {720, 1280};
            for (const auto& point : points) {
                ExpectNear(view.ScreenToWorld(view.WorldToScreen(point)), point);
                // Spreads the points around the screen's centre, (360, 640), at positive depths:
                // {-7, 3, -0.5} becomes (80, 790, 11.5).
                const glm::vec3 screen(point.x * 40 + 360, point.y * 50 + 640, point.z + 12);
                ExpectNear(view.WorldToScreen(view.ScreenToWorld(screen)), screen);
            }
        }
}

TEST(Camera, TheComponentViewsFromItsObjectsWorldPoseOverTheEnginesScreen) {
    TestEngine engine;
    engine.GetScreen().SetResolution(1000, 2000);
    GameObject& rig = GameObject::Create("rig");
    rig.GetTransform().SetPosition({4, 0, 6});
    GameObject& eye = rig.CreateChild("eye");
    // Added to the rig's position this puts the eye at (4, 20, 6) in the world, so the view
    // centres on x 4, z 6.
    eye.GetTransform().SetLocalPosition({0, 20, 0});
    eye.GetTransform().SetLocalEulerAngles({90, 0, 0});
    eye.GetTransform().SetLocalScale({3, 3, 3}); // plays no part
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographicSize(10);

    ExpectNear(camera.WorldToScreenPoint({4, 0, 6}), {500, 1000, 20});
    ExpectNear(camera.WorldToScreenPoint({7, 0, 2}), {800, 600, 20});
    // 50 pixels below the centre is half a unit, so z is 6 - 0.5 = 5.5; a depth of 12 from height
    // 20 leaves y at 8.
    ExpectNear(camera.ScreenToWorldPoint({500, 950, 12}), {4, 8, 5.5f});
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);

    engine.GetScreen().SetResolution(500, 500); // a resized window
    EXPECT_FLOAT_EQ(camera.Aspect(), 1.0f);
    // Now 500 pixels cover 20 units, 25 per unit: 250 + 3 * 25 = 325 and 250 - 4 * 25 = 150.
    ExpectNear(camera.WorldToScreenPoint({7, 0, 2}), {325, 150, 20});
    // An aspect set by hand replaces the screen's. The view is 40 units wide, 12.5 pixels per
    // unit, so x becomes 250 + 37.5 while y stays put.
    camera.SetAspect(2);
    ExpectNear(camera.WorldToScreenPoint({7, 0, 2}), {287.5f, 150, 20});
}

TEST(Camera, AUserInterfaceCameraLooksAlongZAtTheXYPlane) {
    OrthographicView ui;
    // With no rotation set the view looks along +z, so the plane at z 0 is 100 units in front.
    ui.position = {0, 0, -100};
    ui.size = 960; // one unit per pixel on a 1080 x 1920 screen
    ui.aspect = 1080.0f / 1920.0f;
    ui.screen = {1080, 1920};
    ExpectNear(ui.WorldToScreen({0, 0, 0}), {540, 960, 100});
    ExpectNear(ui.WorldToScreen({-540, 960, 0}), {0, 1920, 100});
    ExpectNear(ui.ScreenToWorld({1080, 0, 100}), {540, -960, 0});
}

TEST(Camera, BadSettingsAreRefused) {
    TestEngine engine;
    Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
    EXPECT_THROW(camera.SetOrthographicSize(0), std::invalid_argument);
    // NaN compares false with everything, so a bare "size <= 0" check would let it through.
    EXPECT_THROW(camera.SetOrthographicSize(NAN), std::invalid_argument);
    EXPECT_THROW(camera.SetAspect(-1), std::invalid_argument);
    EXPECT_THROW(engine.GetScreen().SetResolution(0, 100), std::invalid_argument);
    // The refused calls leave the size at its default.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
}

TEST(CanvasScaler, OneCanvasUnitIsTheScreenToReferenceRatioBlendedByTheMatch) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The blend is geometric: the width ratio to the power 1 - match, times the height ratio to
    // the power match. For 2160 x 1920 the ratios are 2 and 1, giving sqrt(2) at a half match,
    // where a plain average would give 1.5.
    const Case cases[] = {
        {{1080, 1920}, 0, 1},
        {{540, 960}, 0.5f, 0.5f}, // same shape, half size
        {{1080, 2400}, 0, 1},     // a taller phone, width matched
        {{1080, 2400}, 1, 1.25f}, // height matched
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},
        {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(CanvasScaler::ScaleFactor(c.screen, CanvasScaler::DEFAULT_REFERENCE, c.match), c.scale,
                    1e-5f);
    }

    TestEngine engine;
    engine.GetScreen().SetResolution(540, 1200);
    CanvasScaler& scaler = GameObject::Create("canvas").AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(7); // clamped: height
    // Matched by height, 1200 / 1920 = 0.625, and 540 / 0.625 makes the canvas 864 wide.
    EXPECT_FLOAT_EQ(scaler.ScaleFactor(), 0.625f);
    EXPECT_EQ(scaler.CanvasSize(), glm::vec2(864, 1920));
    EXPECT_THROW(scaler.SetReferenceResolution({0, 1920}), std::invalid_argument);
}

TEST(CanvasScaler, BesideACameraItKeepsTheCanvasFittedToTheWindowAsItIsResized) {
    TestEngine engine;
    GameObject& ui = GameObject::Create("ui camera");
    Camera& camera = ui.AddComponent<Camera>();
    camera.SetSpace(DrawSpace::UI);
    CanvasScaler& scaler = ui.AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(1);
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{540, 960}, Case{1080, 960}, Case{300, 1200}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine.GetScreen().SetResolution(c.width, c.height);
        // The scaler refits the camera during a frame, so the new resolution shows in the mapping
        // only after this.
        engine.Frame();
        // The canvas's top edge (half the reference height above its centre) is the screen's top.
        ExpectNear(camera.WorldToScreenPoint({0, 960, 0}), {c.width / 2.0f, static_cast<float>(c.height), 0});
        // The screen's right edge is half a canvas from the centre: 1080 x 960 scales by 0.5, so
        // the canvas is 2160 wide and the edge lies at 1080.
        EXPECT_NEAR(camera.ScreenToWorldPoint({static_cast<float>(c.width), 0, 0}).x,
                    scaler.CanvasSize().x / 2, 1e-2f);
    }
}

TEST(CanvasScaler, BesideACameraItSizesTheViewAsItIsAddedAndEnabledBeforeAnyFrame) {
    TestEngine engine;
    engine.GetScreen().SetResolution(540, 960);
    GameObject& ui = GameObject::Create("ui camera");
    Camera& camera = ui.AddComponent<Camera>();
    CanvasScaler& scaler = ui.AddComponent<CanvasScaler>();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), scaler.CanvasSize().y / 2); // width matched: 1080 x 1920
    scaler.SetReferenceResolution({720, 1280});
    // The scale is now 540 / 720 = 0.75, so the canvas is 960 / 0.75 = 1280 tall. The setter
    // itself must refit the view, as no frame runs in this test.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 640);

    scaler.SetEnabled(false);
    engine.GetScreen().SetResolution(540, 1080);
    scaler.SetEnabled(true);
    // Enabling picks up the size set while disabled: 1080 / 0.75 = 1440, half of which is 720.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 720);
}
