/*
 * Checks which object would take a press at a logical point, and that a press is sent to a chosen
 * object only when nothing else covers it. The fixture sets up both cameras with their raycasters
 * and a block that counts its clicks. Tests run a frame before asking, so that new objects are
 * drawn, and another after a press, since the press is delivered as the next frame's input.
 */
#include "engine/input/ScreenPress.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;

namespace {

class Tapped final : public Component, public IPointerClickHandler {
public:
    explicit Tapped(int& count) : mCount(&count) {}
    void OnPointerClick() override { ++*mCount; }

private:
    int* mCount;
};

// The game's screen at twice the logical size, a user-interface camera of one unit per pixel and a
// board camera looking down at a block in the screen's middle.
class ScreenPressTest : public ::testing::Test {
protected:
    ScreenPressTest() {
        engine.GetScreen().SetResolution(1080, 1920);
        GameObject& ui = GameObject::Create("UICamera");
        ui.GetTransform().SetPosition({540, 960, -10});
        auto& camera = ui.AddComponent<Camera>();
        camera.SetSpace(DrawSpace::UI);
        // Half the screen's 1920 pixels; with the camera centred on (540, 960), interface
        // positions equal screen pixels.
        camera.SetOrthographicSize(960);
        camera.SetDepth(1);
        ui.AddComponent<GraphicRaycaster>();
        GameObject& eye = GameObject::Create("mapCamera");
        eye.GetTransform().SetPosition({0, 20, 0});
        eye.GetTransform().SetLocalEulerAngles({90, 0, 0});
        eye.AddComponent<Camera>().SetOrthographicSize(10);
        eye.AddComponent<PhysicsRaycaster>();
        block = &GameObject::Create("board").CreateChild("vehicle_3");
        block->AddComponent<BoxCollider>();
        block->AddComponent<Tapped>(blockTaps);
    }

    TestEngine engine;
    RecordingBackend backend;
    SceneDrawer drawer{engine, backend};
    GameObject* block = nullptr;
    int blockTaps = 0;
};

TEST(ScreenPoints, LogicalPointsAreFromTheTopLeftOfA540By960Screen) {
    const glm::vec2 screen{1080, 1920};
    struct Case {
        glm::vec2 logical, pixels;
    };
    // Logical units are doubled and y is flipped: (270, 240) gives x 540 and y 1920 - 480 = 1440.
    for (const Case c :
         {Case{{0, 0}, {0, 1920}}, Case{{540, 960}, {1080, 0}}, Case{{270, 240}, {540, 1440}}}) {
        EXPECT_EQ(LogicalToScreen(c.logical, screen), c.pixels);
        EXPECT_EQ(ScreenToLogical(c.pixels, screen), c.logical);
    }
}

TEST_F(ScreenPressTest, ThePressGoesToTheBoardUnlessAWindowCoversThePoint) {
    const glm::vec2 middle{540, 960};
    engine.Frame();
    EXPECT_EQ(WhatTakesPress(engine, middle).Taker(), block);
    // An empty answer means that the press was queued, so the tap count moves only after the
    // following frame.
    EXPECT_EQ(PressIfTakenBy(engine, middle, *block), "");
    engine.Frame();
    EXPECT_EQ(blockTaps, 1) << "pressed in the next frame's input";

    // A panel drawn over the block takes the press; nothing of the board sees it.
    GameObject& panel = GameObject::Create("PopUp").CreateChild("PauseViewUI(Clone)").CreateChild("mask");
    panel.GetTransform().SetPosition({540, 960, 0});
    // Centred on the pressed point, the panel spans 340 to 740 across and 760 to 1160 up, so the
    // block lies behind it there.
    panel.AddComponent<Image>().SetSize({400, 400});
    engine.Frame();
    const PressTarget covered = WhatTakesPress(engine, middle);
    EXPECT_EQ(covered.ui, &panel);
    EXPECT_EQ(PressIfTakenBy(engine, middle, *block), "covered by PopUp/PauseViewUI(Clone)/mask");
    ASSERT_TRUE(ScreenRectOf(engine, panel));
    EXPECT_EQ(ScreenRectOf(engine, panel)->Center(), middle);
    // A refused press queues nothing, so running another frame leaves the count at 1.
    engine.Frame();
    EXPECT_EQ(blockTaps, 1);

    // Beside the block nothing takes it.
    EXPECT_EQ(PressIfTakenBy(engine, {100, 100}, *block), "nothing takes a press there");
}

} // namespace
