/*
 * Checks how the objects of a scene turn into draw commands: their order, their projection, which
 * camera draws them, and what happens when one fails. The fixture joins a SceneDrawer to a test
 * engine and a recording backend, so running a frame leaves a command list that the tests read
 * back as filled polygons. Most shapes get different colours, and the sequence of colours stands
 * for the drawing order.
 */
#include "engine/render/SceneDrawer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

namespace {

const Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1}, WHITE{1, 1, 1, 1};

// A 1000 x 2000 screen under a camera looking down on the board: 100 pixels per unit, the world
// origin at the centre of the screen.
class SceneDrawerTest : public ::testing::Test {
protected:
    SceneDrawerTest() {
        engine.GetScreen().SetResolution(1000, 2000);
        GameObject& eye = GameObject::Create("board camera");
        // Lifted above the board and pitched 90 degrees, the camera shows world x to the right and
        // world z upwards.
        eye.GetTransform().SetPosition({0, 20, 0});
        eye.GetTransform().SetLocalEulerAngles({90, 0, 0});
        board = &eye.AddComponent<Camera>();
        // Half the visible height in units: 2000 pixels / 20 units gives the 100 pixels per unit.
        board->SetOrthographicSize(10);
    }

    ShapeRenderer& Shape(const char* name, const Color& color, glm::vec3 position = {},
                         SpriteShape shape = SpriteShape::Rectangle, glm::vec2 size = {1, 1}) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<ShapeRenderer>(shape, size, color);
    }

    // The pointers lead into the recorded frame, so the tests call this again after each engine
    // frame instead of keeping them. Commands of other kinds, such as clips, are passed over.
    std::vector<const draw::FillPolygon*> Polygons() const {
        std::vector<const draw::FillPolygon*> found;
        for (const auto& command : backend.LastFrame().Commands())
            if (const auto* polygon = std::get_if<draw::FillPolygon>(&command)) found.push_back(polygon);
        return found;
    }
    std::vector<Color> DrawnColors() const {
        std::vector<Color> colors;
        for (const auto* polygon : Polygons())
            colors.push_back(polygon->color);
        return colors;
    }

    // The order matters: the drawer is built from the engine and the backend, so both must be
    // declared before it, and it is destroyed before them.
    TestEngine engine;
    RecordingBackend backend;
    SceneDrawer drawer{engine, backend};
    Camera* board = nullptr;
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct Bounds {
    glm::vec2 min, max;
};
Bounds BoundsOf(const draw::FillPolygon& polygon) {
    // Starts from the first point rather than from zero, which would pull the screen's corner into
    // every box. The polygon must have at least one point.
    Bounds bounds{polygon.points.front(), polygon.points.front()};
    for (const auto p : polygon.points) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

// Draws a rectangle inside a clip, then fails.
class Failing final : public Drawable {
public:
    // Leaves an open clip and a finished rectangle behind before throwing, so the drawer has both
    // to undo.
    void Draw(DrawContext& context) override {
        context.list.PushClip({0, 0, 10, 10});
        context.list.FillRect({0, 0, 5, 5}, RED);
        throw std::runtime_error("no texture");
    }
};

} // namespace

TEST_F(SceneDrawerTest, DrawablesDrawBySortingLayerThenOrderThenSceneOrder) {
    drawer.SetSortingLayers({"Board", "Default", "Top"});
    drawer.SetBackground(BLUE);
    // Created first but expected last, so creation order alone cannot pass the test.
    auto& top = Shape("top", RED);
    top.SetSortingLayerName("Top");
    auto& late = Shape("board late", GREEN);
    late.SetSortingLayerName("Board");
    late.SetSortingOrder(5);
    auto& early = Shape("board early", BLUE);
    early.SetSortingLayerName("Board");
    early.SetSortingOrder(-1);
    Shape("default", WHITE);
    Shape("default too", GREEN);

    engine.Frame();
    // Within "Board" order -1 comes before 5; the two default shapes tie on layer and order and
    // keep their scene order.
    EXPECT_THAT(DrawnColors(), ElementsAre(BLUE, GREEN, WHITE, GREEN, RED));
    EXPECT_EQ(backend.LastFrame().ClearColor(), BLUE);
    EXPECT_EQ(backend.FrameCount(), 1);
}

TEST_F(SceneDrawerTest, AShapeIsItsOutlineInTheObjectsPlaneProjectedByTheCamera) {
    // Position (3, 0, -4) lands at x = 500 + 300 and y = 1000 - 400, since screen y grows upwards
    // here.
    auto& box = Shape("box", RED, {3, 0, -4}, SpriteShape::Rectangle, {2, 4});
    engine.Frame();
    ASSERT_EQ(Polygons().size(), 1u);
    Bounds bounds = BoundsOf(*Polygons()[0]);
    ExpectNear(bounds.min, {700, 400}); // centre (800, 600), 200 wide (x), 400 tall (z)
    ExpectNear(bounds.max, {900, 800});

    box.GetTransform().SetLocalEulerAngles({0, 90, 0}); // turned about the vertical: now long along x
    box.GetTransform().SetLocalScale({0.5f, 1, 0.5f});
    engine.Frame();
    bounds = BoundsOf(*Polygons()[0]);
    // Halved to 1 x 2 units and turned, the box is 200 pixels wide and 100 tall about the same
    // centre (800, 600).
    ExpectNear(bounds.min, {700, 550});
    ExpectNear(bounds.max, {900, 650});

    box.SetShape(SpriteShape::Ellipse);
    box.SetSize({2, 2});
    box.GetTransform().SetLocalScale({1, 1, 1});
    engine.Frame();
    // Size 2 x 2 means a radius of one unit, so every outline point must lie 100 pixels from the
    // centre.
    for (const auto p : Polygons()[0]->points)
        EXPECT_NEAR(glm::distance(p, glm::vec2(800, 600)), 100, 1e-2f);
}

TEST_F(SceneDrawerTest, EachCameraDrawsTheDrawablesOfItsSpaceInOrderOfDepth) {
    GameObject& uiEye = GameObject::Create("ui camera");
    // Left unturned, this camera looks along z at the x–y plane, unlike the board camera.
    uiEye.GetTransform().SetPosition({0, 0, -100});
    Camera& ui = uiEye.AddComponent<Camera>();
    ui.SetSpace(DrawSpace::UI);
    ui.SetOrthographicSize(1000); // one unit per pixel
    ui.SetDepth(1);
    board->SetDepth(0);

    auto& button = Shape("button", GREEN, {-100, 200, 0}, SpriteShape::Rectangle, {50, 20});
    button.SetSpace(DrawSpace::UI);
    Shape("vehicle", RED, {1, 0, 1});
    engine.Frame();

    EXPECT_THAT(DrawnColors(), ElementsAre(RED, GREEN)) << "the board first, then the user interface over it";
    // Index 1 is the button because the board camera, with the lower depth, drew first. Its centre
    // is (500 - 100, 1000 + 200).
    const Bounds bounds = BoundsOf(*Polygons()[1]);
    ExpectNear(bounds.min, {375, 1190}); // the x–y plane, centred on the screen
    ExpectNear(bounds.max, {425, 1210});

    // Now below the board's depth of 0, so the interface is drawn first; the shapes themselves are
    // unchanged.
    ui.SetDepth(-1);
    engine.Frame();
    EXPECT_THAT(DrawnColors(), ElementsAre(GREEN, RED));
}

TEST_F(SceneDrawerTest, InactiveObjectsDisabledDrawablesAndDisabledCamerasDrawNothing) {
    Shape("hidden", RED).GetGameObject().SetActive(false);
    Shape("disabled", RED).SetEnabled(false);
    GameObject& parent = GameObject::Create("parent");
    parent.CreateChild("child").AddComponent<ShapeRenderer>();
    // The child stays active itself; its parent alone has to keep it from being drawn.
    parent.SetActive(false);
    Shape("shown", GREEN);
    engine.Frame();
    EXPECT_THAT(DrawnColors(), ElementsAre(GREEN));

    board->SetEnabled(false);
    engine.Frame();
    EXPECT_TRUE(backend.LastFrame().Commands().empty()) << "no camera: only the background";
    // A frame without cameras still reaches the backend and is counted.
    EXPECT_EQ(backend.FrameCount(), 2);
}

TEST_F(SceneDrawerTest, ADrawableThatFailsIsLoggedOnceAndTheFrameGoesOnWithoutIt) {
    ScopedLogCapture log;
    GameObject::Create("broken").AddComponent<Failing>();
    Shape("after", GREEN);
    // The drawable is broken in all three frames, yet a single error is expected, so the report
    // must not repeat per frame.
    engine.Frames(3);

    const auto commands = backend.LastFrame().Commands();
    ASSERT_EQ(commands.size(), 1u) << "neither its rectangle nor its clip is left";
    // Created after the broken object, this shape shows that drawing continued past the exception.
    EXPECT_EQ(std::get<draw::FillPolygon>(commands[0]).color, GREEN);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"broken\" failed: no texture"));
}

TEST_F(SceneDrawerTest, AnUnknownSortingLayerDrawsOnTheDefaultOneAndIsWarnedOnce) {
    ScopedLogCapture log;
    drawer.SetSortingLayers({"Back", "Default", "Front"});
    Shape("front", RED).SetSortingLayerName("Front");
    auto& typo = Shape("typo", GREEN);
    // Matches none of the three layers, so the shape has to appear between back and front, where
    // "Default" stands.
    typo.SetSortingLayerName("Frnot");
    Shape("back", BLUE).SetSortingLayerName("Back");
    // The second frame would bring a second warning if the name were not remembered.
    engine.Frames(2);
    EXPECT_THAT(DrawnColors(), ElementsAre(BLUE, GREEN, RED));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"Frnot\""));
}
