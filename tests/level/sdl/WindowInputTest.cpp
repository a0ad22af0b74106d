/*
 * Opens the real dialog and toast over a filled level in the off-screen window backend. Input
 * enters as SDL events and takes effect once a frame helper has polled it, so each press or click
 * is followed by a frame or a short wait. What came of it is read from the UI manager, from
 * clickedVehicles or from the pixels of a screenshot.
 */
#include "engine/assets/AssetBundleManager.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/SceneDrawer.h"
#include "level/BoardSceneFixture.h"
#include "level/VehicleObject.h"
#include "render/sdl/SdlTestSupport.h"
#include "support/TempDir.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace merrowin;
using merrowin::test::PngImage;

namespace {

// The windows over a level in the window backend (off-screen), with the keyboard and the mouse as the
// system delivers them.
class WindowInputTest : public merrowin::testing::BoardSceneTest {
protected:
    // The asset root comes first, so the layouts can be found once the UI manager opens a window,
    // and the events are polled before the level is filled and its camera used.
    WindowInputTest() {
        // The shipped layouts of the dialog and the toast.
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
        drawer.SetSortingLayers(UILayerManager::DrawingOrder());
        backend.PollEvents(engine);
        StartLevel();
        board = fixture.Fill(sceneRoot->worldTransform, sceneRoot->mapCamera);
        UIManager::Instance().Init();
    }
    // Runs before the base fixture's destructor, so the board is cleared while the scene still
    // stands. The asset root belongs to a process-wide manager and is put back to empty for the
    // tests after this one.
    ~WindowInputTest() override {
        board->Clear();
        engine::AssetBundleManager::Instance().SetAssetRoot({});
    }

    static engine::SdlBackendOptions Offscreen() { return test::OffscreenPortrait(); }
    void Frame() { test::PollAndStep(backend, engine); }
    void Seconds(float seconds) { test::StepSeconds(backend, engine, seconds); }
    void Click(glm::vec2 at) { test::PushClick(at, 960); }
    // Queues the key going down and up again; nothing reacts until the next poll.
    void PressEscape() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&event);
        }
    }
    // Takes the first vehicle that would raise a tap. A clock that has run down to 0 does not rule
    // one out, while a hidden vehicle is passed over. Throwing makes a fixture without such a
    // vehicle fail clearly.
    VehicleEntity& TappableVehicle() const {
        for (const auto& vehicle : board->VehicleEntities())
            if (!vehicle->LockCar && !(vehicle->Clock && vehicle->ClockStep > 0) && !vehicle->Hide)
                return *vehicle;
        throw std::logic_error("the fixture level has no vehicle to tap");
    }
    // Where a picture of the frame goes: MERROWIN_UI_SHOTS names a folder to keep them in.
    std::filesystem::path Shot(const char* name) const {
        // With the variable unset the pictures go to the test's own temporary folder.
        const char* keep = std::getenv("MERROWIN_UI_SHOTS");
        return (keep ? std::filesystem::path(keep) : dir.Path()) / name;
    }

    // The drawer is built on the backend and therefore declared after it, which also destroys it
    // first.
    engine::SdlBackend backend{Offscreen()};
    engine::SceneDrawer drawer{engine, backend};
    merrowin::testing::FixtureCells fixture{"large.json"};
    std::unique_ptr<VehicleMap> board;
    test::TempDir dir;
};

TEST_F(WindowInputTest, EscapeClosesALonePopUp) {
    UIManager& ui = UIManager::Instance();
    ui.OpenCommonDialog("Purchase failed", "The store did not answer. Please try again later.");
    // Gives the dialog time to open before the picture is taken and Escape is sent.
    Seconds(0.5f);
    backend.Screenshot(Shot("tips_dialog.png"));
    PressEscape();
    Seconds(0.5f);
    EXPECT_EQ(ui.GetUI<CommonTipsDialog>(), nullptr);
}

TEST_F(WindowInputTest, ATapOnTheBoardWhileAPopUpIsOpenDoesNothing) {
    VehicleEntity& vehicle = TappableVehicle();
    // The same point is clicked with the dialog open and after it has closed, so the dialog is the
    // only difference between the two results.
    const glm::vec2 at = glm::vec2(sceneRoot->mapCamera->WorldToScreenPoint(vehicle.WorldPos));
    UIManager& ui = UIManager::Instance();
    ui.OpenCommonDialog("Title", "Text");
    Seconds(0.5f);
    Click(at);
    Seconds(0.1f);
    EXPECT_TRUE(clickedVehicles.empty()) << "the dialog's mask takes the tap";

    ui.CloseUIWindow<CommonTipsDialog>(false);
    // Lets the closing take effect before the next click is queued.
    Frame();
    Click(at);
    Seconds(0.1f);
    EXPECT_EQ(clickedVehicles.size(), 1u) << "with the dialog gone the board takes taps again";
}

TEST_F(WindowInputTest, AToastShowsItsTextOnItsStripOverTheBoard) {
    // The picture without the toast is the reference for all pixel checks below, so the board is
    // drawn for a moment first.
    Seconds(0.1f);
    const auto before = Shot("before_toast.png");
    backend.Screenshot(before);
    UIManager::Instance().PushMessage("No free parking spot!");
    Seconds(0.4f);
    const auto file = Shot("toast.png");
    backend.Screenshot(file);
    const PngImage image(file);
    ASSERT_TRUE(image.Loaded());
    // The toast is a strip: the board above and below it shows as it did.
    const PngImage board(before);
    ASSERT_TRUE(board.Loaded());
    // Both rows lie 280 pixels from the middle row 480, well clear of the strip, and are sampled
    // left, centre and right. The colours must match exactly.
    for (const int y : {200, 760})
        for (const int x : {30, 270, 510}) {
            const test::Rgb was = board.At(x, y), is = image.At(x, y);
            EXPECT_TRUE(was.r == is.r && was.g == is.g && was.b == is.b) << x << "," << y;
        }
    // The strip's dark colour beside the text, in the middle of the screen, darkening what lies under it.
    const test::Rgb strip = image.At(60, 480), under = board.At(60, 480);
    // The three channels together can reach 765, so a sum under 260 is dark.
    EXPECT_LT(strip.r + strip.g + strip.b, 260) << strip.r << "," << strip.g << "," << strip.b;
    // Needed as well, because a board that is dark here anyway would pass the check above. With a
    // sum of 400 before, the strip must stay under 300.
    EXPECT_LT(strip.r + strip.g + strip.b, (under.r + under.g + under.b) * 3 / 4)
        << strip.r << "," << strip.g << "," << strip.b;
    // Counts nearly white pixels along the middle row. More than five are asked for, so a stray
    // bright pixel does not pass as text, and the exact shape of the letters does not matter.
    int light = 0;
    for (int x = 100; x < 440; ++x)
        if (const test::Rgb px = image.At(x, 480); px.r > 200 && px.g > 200 && px.b > 200) ++light;
    EXPECT_GT(light, 5) << "white letters across the strip";
}

} // namespace
