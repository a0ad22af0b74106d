/*
 * Draws a UI image all the way from canvas to pixels and checks the colours that come out. The
 * fixture builds a camera, a canvas under it and one image panel; a test adjusts the image, then
 * Render runs an engine frame, takes a screenshot and reads the PNG back. Pixels are addressed
 * with y up, so the expected positions follow directly from the panel's size and its place in the
 * middle of the window.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Sprite.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace merrowin::engine;
using merrowin::test::Near;
using merrowin::test::PngImage;
using merrowin::test::Rgb;

namespace {

const Rgb RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, BLACK{0, 0, 0};

// A 500 x 300 off-screen window with a canvas of one unit per pixel and a 400 x 200 image in its middle
// (screen pixels 50..450 across, 50..250 up).
class UIRenderTest : public ::testing::Test {
protected:
    UIRenderTest() : backend(Offscreen()) {
        engine.GetScreen().SetResolution(500, 300);
        GameObject& eye = GameObject::Create("ui camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        auto& camera = eye.AddComponent<Camera>();
        camera.SetSpace(DrawSpace::UI);
        // The orthographic size is half the visible height: 150 covers the window's 300 pixels,
        // one unit to each.
        camera.SetOrthographicSize(150);
        GameObject& canvas = eye.CreateChild("canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        GameObject& panel = canvas.CreateChild("panel");
        panel.AddComponent<RectTransform>().SetSizeDelta({400, 200});
        image = &panel.AddComponent<Image>();
    }
    static SdlBackendOptions Offscreen() {
        SdlBackendOptions options;
        options.offscreen = true;
        options.size = {500, 300};
        return options;
    }
    // A second call overwrites shot.png, but an image returned earlier keeps its own pixels. Check
    // Loaded() before reading any, since At uses the surface without a test.
    std::unique_ptr<PngImage> Render() {
        engine.Frame();
        const auto file = dir.Path() / "shot.png";
        backend.Screenshot(file);
        return std::make_unique<PngImage>(file);
    }

    // The order matters: the drawer takes the engine and the backend, so it is built after them
    // and destroyed before them.
    merrowin::test::TempDir dir;
    TestEngine engine;
    SdlBackend backend;
    SceneDrawer drawer{engine, backend};
    Image* image = nullptr;
};

} // namespace

TEST_F(UIRenderTest, ANineSlicedPanelKeepsItsCornersUnscaled) {
    // 64 x 64: red 16-pixel corners, green edges, a blue middle.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    // Painted from the back: all green, then the middle, then the corners, which leaves green only
    // along the edges.
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 255, 0, 255));
    const SDL_Rect middle{16, 16, 32, 32};
    SDL_FillRect(png, &middle, SDL_MapRGBA(png->format, 0, 0, 255, 255));
    for (const SDL_Rect corner :
         {SDL_Rect{0, 0, 16, 16}, SDL_Rect{48, 0, 16, 16}, SDL_Rect{0, 48, 16, 16}, SDL_Rect{48, 48, 16, 16}})
        SDL_FillRect(png, &corner, SDL_MapRGBA(png->format, 255, 0, 0, 255));
    const auto file = dir.Path() / "panel.png";
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);
    Sprite panel("panel", {64, 64}, {1, 1, 1, 1});
    panel.SetImageFile(file);
    panel.SetBorder({16, 16, 16, 16});
    // The sprite is a local passed by address, so it has to live until Render is done.
    image->SetSprite(&panel);
    image->SetType(Image::Type::Sliced);

    const auto shot = Render();
    ASSERT_TRUE(shot->Loaded());
    // An unscaled corner covers 50 to 66 on the left and 434 to 450 on the right, so 58 and 442
    // are the centres; upwards it is 58 and 242.
    for (const auto& [x, y] : {std::pair{58, 58}, {442, 58}, {58, 242}, {442, 242}})
        EXPECT_TRUE(Near(shot->At(x, y), RED)) << x << ", " << y;
    // Scaled corners would reach 100 pixels in; these are edges.
    EXPECT_TRUE(Near(shot->At(80, 58), GREEN));
    // Stretched with the panel, a corner would be 16/64 of 200 = 50 pixels high and reach y = 100,
    // so this point would be red.
    EXPECT_TRUE(Near(shot->At(58, 80), GREEN));
    EXPECT_TRUE(Near(shot->At(420, 242), GREEN));
    EXPECT_TRUE(Near(shot->At(250, 150), BLUE));
    EXPECT_TRUE(Near(shot->At(45, 150), BLACK));
}

TEST_F(UIRenderTest, ARadialFillOfAQuarterDrawsAQuarter) {
    image->SetColor({1, 1, 1, 1});
    // Centred in the window, the smaller panel covers 150..350 across and 50..250 up, the bounds
    // of the loops below.
    image->GetTransform().GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({200, 200});
    image->SetFillMethod(FillMethod::Radial360, 2); // from the top, clockwise
    image->SetFillAmount(0.25f);
    const auto shot = Render();
    ASSERT_TRUE(shot->Loaded());
    int lit = 0;
    for (int y = 50; y < 250; ++y)
        for (int x = 150; x < 350; ++x)
            if (shot->At(x, y).r > 128) ++lit;
    // A quarter is 10000 pixels; the tolerance of 400 leaves room for pixels on the rim.
    EXPECT_NEAR(lit, 200 * 200 / 4, 200 * 200 / 100);
    EXPECT_TRUE(Near(shot->At(300, 200), {255, 255, 255})) << "the top-right quarter";
    // The count alone would accept any quarter; these two dark points rule out the neighbours.
    EXPECT_TRUE(Near(shot->At(200, 200), BLACK));
    EXPECT_TRUE(Near(shot->At(300, 100), BLACK));
}
