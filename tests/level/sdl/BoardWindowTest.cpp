#include "engine/backend/sdl/SdlBackend.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/render/SceneDrawer.h"
#include "level/BoardLooks.h"
#include "level/BoardSceneFixture.h"
#include "level/VehicleObject.h"
#include "render/sdl/SdlTestSupport.h"
#include "support/TempDir.h"
#include "ui/framework/TouchShield.h"
#include "ui/framework/UIManager.h"

#include <SDL.h>
#include <cmath>
#include <gtest/gtest.h>

using namespace merrowin;
using merrowin::test::Near;
using merrowin::test::PngImage;
using merrowin::test::Rgb;

namespace {

// A whole fixture level drawn off-screen by the window backend (540 x 960, the software renderer), and
// the mouse as the system would deliver it.
class BoardWindowTest : public merrowin::testing::BoardSceneTest {
protected:
    BoardWindowTest() {
        backend.PollEvents(engine); // the screen takes the image's size
        StartLevel();
        board = fixture.Fill(sceneRoot->worldTransform, sceneRoot->mapCamera);
    }
    ~BoardWindowTest() override { board->Clear(); }

    static engine::SdlBackendOptions Offscreen() {
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.size = {540, 960};
        return options;
    }
    glm::vec2 ScreenOf(const glm::vec3& world) const {
        return glm::vec2(sceneRoot->mapCamera->WorldToScreenPoint(world));
    }
    bool OnScreen(glm::vec2 point) const {
        return point.x >= 0 && point.y >= 0 && point.x < 540 && point.y < 960;
    }
    // A press and a release of the left button at a point of the engine's screen space.
    void Click(glm::vec2 at) { test::PushClick(at, 960); }
    void Frame() {
        backend.PollEvents(engine);
        engine.Frame();
    }
    // A vehicle that takes taps: not locked, no clock running.
    VehicleEntity& TappableVehicle() const {
        for (const auto& vehicle : board->VehicleEntities())
            if (!vehicle->LockCar && !(vehicle->Clock && vehicle->ClockStep > 0) && !vehicle->Hide)
                return *vehicle;
        throw std::logic_error("the fixture level has no vehicle to tap");
    }

    engine::SdlBackend backend{Offscreen()};
    engine::SceneDrawer drawer{engine, backend};
    merrowin::testing::FixtureCells fixture{"large.json"};
    std::unique_ptr<VehicleMap> board;
    test::TempDir dir;
};

Rgb ToRgb(const engine::Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

} // namespace

TEST_F(BoardWindowTest, AScreenshotShowsEveryVehicleInItsColourWhereTheMapCameraPutsIt) {
    Frame();
    const auto file = dir.Path() / "board.png";
    backend.Screenshot(file);
    const PngImage image(file);
    ASSERT_TRUE(image.Loaded());

    int seen = 0;
    for (const auto& vehicle : board->VehicleEntities()) {
        // On the body's middle line, a little ahead of its back (clear of seats, arrows and the rim,
        // even while a fast vehicle wobbles).
        const float length = GetVehicleSize(vehicle->Cell.category).x;
        const glm::vec2 at = ScreenOf(vehicle->WorldPos - vehicle->WorldForward * (length / 2 - 0.6f));
        if (!OnScreen(at)) continue;
        ++seen;
        const engine::Color expected = vehicle->Hide || vehicle->LockCar
                                           ? BoardLooks::HIDDEN_COLOR
                                           : BoardLooks::SpecieColor(vehicle->Specie);
        EXPECT_TRUE(Near(image.At(static_cast<int>(at.x), static_cast<int>(at.y)), ToRgb(expected)))
            << "vehicle " << vehicle->Id << " of colour " << vehicle->Specie << " at " << at.x << ", "
            << at.y;
    }
    EXPECT_GT(seen, 10) << "the map camera shows the board";
}

TEST_F(BoardWindowTest, AMouseClickOnAVehicleRaisesItsTapUnlessTouchIsLocked) {
    TouchShield::Create(*uiCamera);
    uiCamera->GetGameObject().AddComponent<engine::GraphicRaycaster>();
    VehicleEntity& vehicle = TappableVehicle();
    const glm::vec2 at = ScreenOf(vehicle.WorldPos);
    ASSERT_TRUE(OnScreen(at));

    Frame();
    Click(at);
    Frame();
    ASSERT_EQ(clickedVehicles.size(), 1u);
    EXPECT_EQ(clickedVehicles.front(), &vehicle);

    UIManager::Instance().LockTouch();
    Frame(); // the shield shows
    Click(at);
    Frame();
    EXPECT_EQ(clickedVehicles.size(), 1u) << "the shield swallows the click";

    UIManager::Instance().UnlockTouch();
    Frame();
    Click(at);
    Frame();
    EXPECT_EQ(clickedVehicles.size(), 2u);
}
