// A level as the game sets it up, drawn in the window backend off-screen, and kept in view when the
// window is resized.

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "level/BoardArt.h"
#include "level/BoardLooks.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/LevelCellGeometry.h"
#include "level/VehicleMap.h"
#include "level/VehicleObject.h"
#include "render/sdl/SdlTestSupport.h"
#include "shell/CustomParam.h"
#include "support/LevelPlayFixture.h"
#include "support/ShippedAssets.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

nlohmann::json FixtureLevel(const std::string& name) {
    return nlohmann::json::parse(ReadFile(std::filesystem::path(MERROWIN_FIXTURE_DIR) / "levels" / name));
}

class LevelWindowTest : public LevelPlayFixture {
protected:
    // An off-screen window of 540 x 960, the engine's screen set to match.
    engine::SdlBackendOptions Window() {
        SetScreen(540, 960);
        engine::SdlBackendOptions options;
        options.offscreen = true;
        options.size = {540, 960};
        return options;
    }
    glm::vec2 Screen(const glm::vec3& world) const {
        return glm::vec2(sceneRoot->mapCamera->WorldToScreenPoint(world));
    }
    bool InView(const glm::vec3& world) const {
        const glm::vec2 at = Screen(world);
        const glm::vec2 size = engine.GetScreen().Size();
        return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y;
    }
    // Every vehicle and every slot, all of which must be seen.
    std::vector<glm::vec3> MustSee() const {
        std::vector<glm::vec3> points;
        for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities())
            points.push_back(vehicle->WorldPos);
        for (int32_t i = 0; const GamePlayPorvantaPlatform* slot = sceneRoot->GetPlatformByIndex(i); ++i)
            points.push_back(slot->GetTransform().Position());
        return points;
    }
};

// A click at a point of the engine's screen space of the 540 x 960 window.
void ClickAt(glm::vec2 at) {
    test::PushClick(at, 960);
}

Rgb ToRgb(const engine::Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

} // namespace

TEST_F(LevelWindowTest, AScreenshotOfALevelShowsItsVehiclesInTheirColoursAndItsSlots) {
    engine::SdlBackend backend(Window());
    engine::SceneDrawer drawer(engine, backend);
    GamePlayVehicle& level = StartLevel(1, FixtureLevel("large.json"));
    {
        test::ShippedAssets shipped; // the board's art, beside the fixture's own asset tree
        BoardArt::Load();
    }
    backend.PollEvents(engine);
    StepSeconds(1); // vehicles released by garages and tunnels have grown to their size
    TempDir shots;
    backend.Screenshot(shots.Path() / "level.png");
    const PngImage image(shots.Path() / "level.png");
    ASSERT_TRUE(image.Loaded());

    int vehicles = 0;
    for (const auto& vehicle : level.GetVehicleMap().VehicleEntities()) {
        const float length = GetVehicleSize(vehicle->Cell.category).x;
        const glm::vec3 sample = WorldPosOf(*vehicle) - vehicle->WorldForward * (length / 2 - 0.6f);
        if (!InView(sample)) continue; // the widest boards reach past the sides of a narrow window
        const glm::vec2 at = Screen(sample);
        const engine::Color expected = vehicle->Hide || vehicle->LockCar
                                           ? BoardLooks::HIDDEN_COLOR
                                           : BoardLooks::SpecieColor(vehicle->Specie);
        EXPECT_TRUE(Near(image.At(static_cast<int>(at.x), static_cast<int>(at.y)), ToRgb(expected), 4))
            << "vehicle " << vehicle->Id << " of colour " << vehicle->Specie;
        ++vehicles;
    }
    EXPECT_GT(vehicles, 10);
    // An open slot shows its bay.
    const GamePlayPorvantaPlatform* slot = sceneRoot->GetUsablePlatforms().front();
    const glm::vec2 bay = Screen(slot->GetTransform().Position());
    EXPECT_TRUE(Near(image.At(static_cast<int>(bay.x), static_cast<int>(bay.y)), Rgb{76, 80, 88}, 14));
}

TEST_F(LevelWindowTest, ResizingTheWindowKeepsTheBoardAndTheSlotsInView) {
    SetScreen(540, 960);
    StartLevel(1, FixtureLevel("large.json"));
    Step();
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1280, 720}, Case{400, 1000}, Case{540, 960}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        engine.GetScreen().SetResolution(c.width, c.height);
        Step();
        for (const glm::vec3& point : MustSee())
            EXPECT_TRUE(InView(point)) << point.x << ", " << point.z;
    }
}

TEST_F(LevelWindowTest, AMouseClickOnAVehicleIsTheLevelsTapOnIt) {
    engine::SdlBackend backend(Window());
    engine::SceneDrawer drawer(engine, backend);
    // One four-seat vehicle heading right, nothing in its way.
    GamePlayVehicle& level =
        StartLevel(1, {{"cells", {{{"category", 1}, {"x", 7}, {"y", 10}, {"angle", 0}, {"pathIndex", 1}}}}});
    VehicleEntity& vehicle = *level.GetVehicleMap().VehicleEntities().front();
    const auto frame = [&] {
        backend.PollEvents(engine);
        Step();
    };
    frame();

    const glm::vec2 at(*ScreenPosOf(vehicle));
    ClickAt(at + glm::vec2(0, 3.0f * sceneRoot->mapCamera->View().PixelsPerUnit().y));
    frame();
    EXPECT_FALSE(level.HasRecordTemp()) << "a click beside the vehicle is no tap";

    ClickAt(at);
    frame();
    EXPECT_TRUE(level.HasRecordTemp()) << "the tap reached the level";
#if __has_include("gameplay/RunToPlatformCommand.h")
    VehicleObject* object = ObjectOf(vehicle);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsDriving()) << "it drives to a slot";
#endif
}

// The scene parameters turn multi-touch off: with two fingers down on two vehicles only the first
// finger's tap reaches the board.
TEST_F(LevelWindowTest, OfTwoFingersDownOnlyTheFirstPressReachesTheBoard) {
    engine::SdlBackend backend(Window());
    engine::SceneDrawer drawer(engine, backend);
    GamePlayVehicle& level =
        StartLevel(1, {{"cells",
                        {{{"category", 1}, {"x", 7}, {"y", 6}, {"angle", 0}, {"pathIndex", 1}},
                         {{"category", 1}, {"x", 7}, {"y", 14}, {"angle", 0}, {"pathIndex", 1}}}}});
    ASSERT_NE(CustomParam::Instance(), nullptr);
    const auto& vehicles = level.GetVehicleMap().VehicleEntities();
    ASSERT_EQ(vehicles.size(), 2u);
    const auto frame = [&] {
        backend.PollEvents(engine);
        Step();
    };
    frame();
    const auto finger = [](Uint32 type, SDL_FingerID id, glm::vec2 at) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = at.x / 540.0f;
        event.tfinger.y = 1.0f - at.y / 960.0f;
        SDL_PushEvent(&event);
    };
    const glm::vec2 first(*ScreenPosOf(*vehicles[0]));
    const glm::vec2 second(*ScreenPosOf(*vehicles[1]));
    // A tapped vehicle leaves the map's list; its scene object stays.
    VehicleObject* firstObject = ObjectOf(*vehicles[0]);
    VehicleObject* secondObject = ObjectOf(*vehicles[1]);
    ASSERT_NE(firstObject, nullptr);
    ASSERT_NE(secondObject, nullptr);
    finger(SDL_FINGERDOWN, 1, first);
    finger(SDL_FINGERDOWN, 2, second);
    finger(SDL_FINGERUP, 1, first);
    finger(SDL_FINGERUP, 2, second);
    frame();
    frame();
    EXPECT_TRUE(firstObject->IsDriving()) << "the first finger's tap";
    EXPECT_FALSE(secondObject->IsDriving()) << "the second finger is ignored";
}
