#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/ShapeRenderer.h"
#include "framework/VantorelAPIExtension.h"
#include "render/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::engine;

namespace {

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb GREY{51, 51, 51};
constexpr Rgb RED{255, 0, 0};

Camera& LookDown(const char* name, glm::vec3 position, float depth) {
    GameObject& eye = GameObject::Create(name);
    eye.GetTransform().SetPosition(position);
    eye.GetTransform().SetLocalEulerAngles({90, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographicSize(10); // 20 pixels per unit on a 200 x 400 screen
    camera.SetDepth(depth);
    return camera;
}

} // namespace

// Two cameras see one red box, each at its own place on the screen; a shot of one camera shows only
// what that camera sees.
TEST(ScreenShot, ACameraIsDrawnAloneAndTheAreaIsCutFromIt) {
    SdlBackendOptions options;
    options.offscreen = true;
    options.size = {200, 400};
    SdlBackend backend(options);
    TestEngine engine;
    backend.PollEvents(engine);
    SceneDrawer drawer(engine, backend);
    drawer.SetBackground({0.2f, 0.2f, 0.2f, 1});
    Camera& first = LookDown("first", {0, 20, 0}, 0);
    LookDown("second", {-3, 20, 0}, 1); // shows the box 60 pixels to the right
    GameObject::Create("box").AddComponent<ShapeRenderer>(SpriteShape::Rectangle, glm::vec2(2, 2),
                                                          Color{1, 0, 0, 1});
    engine.Frame();

    const auto shot = VantorelAPIExtension::ScreenShot(first, {70, 170, 100, 60});
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width, 100);
    ASSERT_EQ(shot->height, 60);
    EXPECT_EQ(shot->At(30, 30), RED) << "the box at the screen's centre";
    EXPECT_EQ(shot->At(5, 30), GREY);
    EXPECT_EQ(shot->At(90, 30), GREY) << "where only the other camera shows the box";
    EXPECT_EQ(shot->At(30, 5), GREY) << "rows count from the bottom";

    const auto corner = VantorelAPIExtension::ScreenShot(first, {180, 380, 50, 50});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->width, 20);
    EXPECT_EQ(corner->height, 20);
    const auto outside = VantorelAPIExtension::ScreenShot(first, {300, 0, 10, 10});
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->width, 0);

    // Drawing goes back to the screen: the next frame shows both cameras' boxes.
    engine.Frame();
    test::TempDir dir;
    backend.Screenshot(dir.Path() / "frame.png");
    const test::PngImage frame(dir.Path() / "frame.png");
    ASSERT_TRUE(frame.Loaded());
    EXPECT_TRUE(test::Near(frame.At(100, 200), {255, 0, 0}));
    EXPECT_TRUE(test::Near(frame.At(160, 200), {255, 0, 0}));
}
