/*
 * Checks where interface images and texts are drawn, in which order overlapping canvases paint,
 * and which object gets a tap. The fixture's helpers create images, read back the tints of the
 * last recorded frame and send a click. Hit tests work on what the last frame drew, so each scene
 * change is followed by engine.Frame() before it is queried or clicked. The order of tints in a
 * frame stands for the painting order, the last one on top.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "render/UIFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using merrowin::test::Tapped;
using ::testing::ElementsAre;

namespace {

const Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

// A 1000 x 2000 screen with a user-interface camera of one canvas unit per pixel centred on it, and a
// board camera looking down with 100 pixels per unit.
class UICanvasTest : public ::testing::Test {
protected:
    UICanvasTest() {
        engine.GetScreen().SetResolution(1000, 2000);
        GameObject& ui = GameObject::Create("ui camera");
        ui.GetTransform().SetPosition({500, 1000, -10});
        auto& camera = ui.AddComponent<Camera>();
        camera.SetSpace(DrawSpace::UI);
        camera.SetOrthographicSize(1000);
        camera.SetDepth(1);
        ui.AddComponent<GraphicRaycaster>();
        GameObject& eye = GameObject::Create("board camera");
        eye.GetTransform().SetPosition({0, 20, 0});
        eye.GetTransform().SetLocalEulerAngles({90, 0, 0});
        eye.AddComponent<Camera>().SetOrthographicSize(10);
        eye.AddComponent<PhysicsRaycaster>();
    }

    // The centre is a world position even under a parent, so an icon at (540, 1000) in a button at
    // (500, 1000) sits 40 pixels right of the button's centre.
    Image& AnImage(const char* name, const Color& color, glm::vec2 center, glm::vec2 size,
                   Transform* parent = nullptr) {
        GameObject& object = parent ? parent->GetGameObject().CreateChild(name) : GameObject::Create(name);
        object.GetTransform().SetPosition({center, 0});
        auto& image = object.AddComponent<Image>();
        image.SetColor(color);
        image.SetSize(size);
        return image;
    }
    std::vector<Color> ImageColors() const {
        std::vector<Color> colors;
        for (const auto& command : backend.LastFrame().Commands())
            if (const auto* image = std::get_if<draw::Image>(&command)) colors.push_back(image->tint);
        return colors;
    }
    // Both halves of the tap are queued first and handled by the one frame run here, so handlers
    // have been called on return.
    void Click(glm::vec2 at) {
        engine.GetInput().PushDown(PointerInput::MOUSE_POINTER_ID, at);
        engine.GetInput().PushUp(PointerInput::MOUSE_POINTER_ID, at);
        engine.Frame();
    }

    TestEngine engine;
    RecordingBackend backend;
    SceneDrawer drawer{engine, backend};
    std::vector<std::string> taps;
};

} // namespace

TEST_F(UICanvasTest, ImagesAndTextsDrawInTheirRectanglesScaledWithTheirObjects) {
    Image& image = AnImage("panel", RED, {200, 300}, {100, 50});
    image.GetTransform().SetLocalScale({2, 2, 1});
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillAmount(0.25f);
    GameObject& label = image.GetGameObject().CreateChild("label");
    auto& text = label.AddComponent<FontText>("12");
    text.SetSize({40, 20});
    text.SetFontSize(16);
    text.SetColor(GREEN);
    text.SetAlignment(HorizontalAlign::Left, VerticalAlign::Top);
    engine.Frame();

    const auto commands = backend.LastFrame().Commands();
    ASSERT_EQ(commands.size(), 2u);
    const auto& drawn = std::get<draw::Image>(commands[0]);
    // Doubled to 200 x 100 about the centre (200, 300), the rectangle starts at 200 - 100 = 100
    // and 300 - 50 = 250.
    EXPECT_EQ(drawn.rect, (Rect{100, 250, 200, 100}));
    EXPECT_EQ(drawn.tint, RED);
    EXPECT_EQ(drawn.fill.method, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(drawn.fill.amount, 0.25f);
    const auto& written = std::get<draw::Text>(commands[1]);
    EXPECT_EQ(written.text, "12");
    // The label stays on the parent's centre: 40 x 20 doubles to 80 x 40, starting at (160, 280),
    // and the font size goes from 16 to 32.
    EXPECT_EQ(written.area, (Rect{160, 280, 80, 40})) << "the parent's scale carries over";
    EXPECT_FLOAT_EQ(written.style.size, 32);
    EXPECT_EQ(written.style.horizontal, HorizontalAlign::Left);
    EXPECT_EQ(written.style.vertical, VerticalAlign::Top);
}

TEST_F(UICanvasTest, ANestedCanvasWithItsOwnSortingDrawsByItsOrderAndTheRestWithTheirCanvas) {
    // Later names in this list paint above earlier ones, which puts blue last once its canvas
    // joins Popup.
    drawer.SetSortingLayers({"Default", "Popup"});
    Image& back = AnImage("back", RED, {500, 1000}, {100, 100});
    GameObject& popup = back.GetGameObject().CreateChild("popup");
    auto& canvas = popup.AddComponent<Canvas>();
    AnImage("popup image", BLUE, {500, 1000}, {100, 100}, &popup.GetTransform());
    AnImage("front", GREEN, {500, 1000}, {100, 100});
    engine.Frame();
    EXPECT_THAT(ImageColors(), ElementsAre(RED, BLUE, GREEN)) << "without its own sorting, scene order";

    canvas.overrideSorting = true;
    canvas.sortingLayerName = "Popup";
    engine.Frame();
    EXPECT_THAT(ImageColors(), ElementsAre(RED, GREEN, BLUE));

    canvas.sortingLayerName = "Default";
    // Within one layer the lower order paints first, so the nested canvas now goes beneath its own
    // parent's image.
    canvas.sortingOrder = -1;
    engine.Frame();
    EXPECT_THAT(ImageColors(), ElementsAre(BLUE, RED, GREEN));
}

TEST_F(UICanvasTest, APressGoesToTheTopmostRaycastTargetAndNotToTheBoardUnderIt) {
    // A collider on the board at the screen's centre, under a button and a label that lets taps by.
    GameObject& block = GameObject::Create("block");
    // The block stands at the origin, which the board camera looks down at, so it projects to the
    // screen's centre (500, 1000).
    block.AddComponent<BoxCollider>();
    block.AddComponent<Tapped>(taps);
    Image& button = AnImage("button", RED, {500, 1000}, {200, 200});
    button.GetGameObject().AddComponent<Tapped>(taps);
    Image& icon = AnImage("icon", GREEN, {540, 1000}, {40, 40}, &button.GetTransform());
    Image& badge = AnImage("badge", BLUE, {460, 1000}, {40, 40});
    badge.SetRaycastTarget(false);
    engine.Frame(); // what is drawn is what is hit

    const EventSystem& events = engine.GetEventSystem();
    EXPECT_EQ(events.UIObjectAt({540, 1000}), &icon.GetGameObject());
    EXPECT_EQ(events.UIObjectAt({460, 1000}), &button.GetGameObject()) << "the badge lets it by";
    // The button's right edge is at 500 + 100 = 600, so no image lies here.
    EXPECT_EQ(events.UIObjectAt({700, 1000}), nullptr);

    Click({540, 1000});
    Click({460, 1000});
    EXPECT_THAT(taps, ElementsAre("button", "button")) << "the icon passes its tap to its button";

    // This takes the icon away with its parent, and the badge only reaches x = 480, so a click at
    // x = 500 has just the block left to hit.
    button.GetGameObject().SetActive(false);
    engine.Frame();
    Click({500, 1000});
    EXPECT_THAT(taps, ElementsAre("button", "button", "block"));
}
