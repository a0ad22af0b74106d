/*
 * Draws into an off-screen backend of 200 x 400 pixels, saves the result as a PNG and compares
 * single pixels of the reloaded file with expected colours. Tests that fill the fixture's draw
 * list call Draw(), which renders it and then takes the screenshot; the scene test lets the
 * engine's frame draw through a SceneDrawer and takes the screenshot alone. Shapes and probes
 * share one coordinate system, so a probe can be checked against the numbers of its shape. gtest
 * builds the fixture anew for each test, so no draw list carries over.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/Sprite.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/render/ShapeRenderer.h"
#include "render/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using merrowin::test::Near;
using merrowin::test::PngImage;
using merrowin::test::Rgb;

namespace {

// One grey in two notations, 0.2 x 255 = 51: the colour drawn and the colour read back. Change
// them together.
const Rgb BACKGROUND{51, 51, 51};
const Color BACKGROUND_COLOR{0.2f, 0.2f, 0.2f, 1};

// An off-screen backend of 200 x 400 pixels and a way to look at what it drew.
class SdlDrawingTest : public ::testing::Test {
protected:
    SdlDrawingTest() : backend(Offscreen()) { frame.SetClearColor(BACKGROUND_COLOR); }

    static SdlBackendOptions Offscreen() {
        SdlBackendOptions options;
        options.offscreen = true;
        options.size = {200, 400};
        return options;
    }

    // Draws `frame` and reads the screenshot back.
    std::unique_ptr<PngImage> Draw() {
        backend.Render(frame);
        return Shot();
    }
    // Does not render `frame`, so it also serves drawing that reached the backend another way.
    std::unique_ptr<PngImage> Shot() {
        const auto file = dir.Path() / "shot.png";
        backend.Screenshot(file);
        auto image = std::make_unique<PngImage>(file);
        // Not an ASSERT, because gtest's fatal assertions return without a value and this function
        // must return one. After a failed load the caller still gets an image object, not null.
        EXPECT_TRUE(image->Loaded()) << IMG_GetError();
        return image;
    }

    merrowin::test::TempDir dir;
    SdlBackend backend;
    DrawList frame;
};

struct Ink {
    // Starts inside out, so the first bright pixel replaces all four values. A maxX still at -1
    // means that no pixel was found.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};
// Where the image is brighter than the background.
Ink InkOf(const PngImage& image) {
    Ink ink;
    // The background's green of 51 stays below the threshold and white text reaches 255. A blended
    // glyph edge counts once it is roughly 38% covered: 51 + 0.38 x 204 is about 128.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y).g > 128) {
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

} // namespace

TEST_F(SdlDrawingTest, AScreenshotOfASceneShowsEachShapesColourWhereTheCameraProjectsIt) {
    TestEngine engine;
    backend.PollEvents(engine);
    ASSERT_EQ(engine.GetScreen().Size(), glm::vec2(200, 400));
    SceneDrawer drawer(engine, backend);
    // The scene has its own background, separate from the clear colour of `frame`, which this test
    // never renders. Both must be the same for the BACKGROUND probes to hold.
    drawer.SetBackground(BACKGROUND_COLOR);

    GameObject& eye = GameObject::Create("camera");
    // Looks straight down, so world x runs across the screen and world z runs up it.
    eye.GetTransform().SetPosition({0, 20, 0});
    eye.GetTransform().SetLocalEulerAngles({90, 0, 0});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographicSize(10); // 20 pixels per unit
    const auto place = [](const char* name, glm::vec3 position, SpriteShape shape, const Color& color) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        object.AddComponent<ShapeRenderer>(shape, glm::vec2(2, 2), color);
    };
    place("red box", {-2, 0, 3}, SpriteShape::Rectangle, {1, 0, 0, 1});
    place("blue disc", {3, 0, -5}, SpriteShape::Ellipse, {0, 0, 1, 1});
    engine.Frame();

    const auto image = Shot();
    ASSERT_EQ(image->Width(), 200);
    ASSERT_EQ(image->Height(), 400);
    const auto pixel = [&](glm::vec3 world) {
        // Rounded first because the conversion to integers truncates: 59.99 would become 59.
        return glm::ivec2(glm::round(glm::vec2(camera.WorldToScreenPoint(world))));
    };
    const glm::ivec2 red = pixel({-2, 0, 3}), blue = pixel({3, 0, -5});
    // The world's origin falls on the centre (100, 200), at 20 pixels per unit: x = 100 - 2 x 20 =
    // 60 and y = 200 + 3 x 20 = 260.
    EXPECT_EQ(red, glm::ivec2(60, 260));
    EXPECT_EQ(blue, glm::ivec2(160, 100));
    EXPECT_TRUE(Near(image->At(red.x, red.y), {255, 0, 0}));
    // Two units are 40 pixels, so both shapes reach 20 pixels from their centre. The box covers an
    // offset of (17, -17), while for the disc (16, -16) is already 22.6 pixels away, beyond its
    // radius.
    EXPECT_TRUE(Near(image->At(red.x + 17, red.y - 17), {255, 0, 0})) << "a box reaches its corners";
    EXPECT_TRUE(Near(image->At(red.x + 24, red.y), BACKGROUND));
    EXPECT_TRUE(Near(image->At(blue.x, blue.y), {0, 0, 255}));
    EXPECT_TRUE(Near(image->At(blue.x + 16, blue.y - 16), BACKGROUND)) << "a disc does not";
    EXPECT_TRUE(Near(image->At(5, 395), BACKGROUND));
}

TEST_F(SdlDrawingTest, EachPrimitiveFillsItsShapeAndNothingAround) {
    struct Probe {
        glm::ivec2 at;
        bool inside;
    };
    struct Case {
        const char* name;
        std::function<void(DrawList&)> draw;
        std::vector<Probe> probes;
    };
    const Color green{0, 1, 0, 1};
    // Probes sit a few pixels either side of an edge. The first rectangle spans x 20 to 120 and y
    // 30 to 80, so (118, 78) is inside while (122, 50) and (50, 82) are out.
    const Case cases[] = {
        {"rectangle",
         [&](DrawList& l) {
             l.FillRect({20, 30, 100, 50}, green);
         },
         {{{21, 31}, true}, {{118, 78}, true}, {{122, 50}, false}, {{50, 82}, false}}},
        {"rounded rectangle",
         [&](DrawList& l) {
             // The lower left corner is rounded about (60, 70). (23, 33) is 52 pixels from there,
             // beyond the radius of 40, though a plain rectangle would cover it.
             l.FillRoundedRect({20, 30, 100, 100}, 40, green);
         },
         {{{70, 80}, true}, {{70, 32}, true}, {{23, 33}, false}, {{117, 127}, false}}},
        {"circle",
         [&](DrawList& l) {
             l.FillCircle({100, 200}, 30, green);
         },
         {{{100, 200}, true}, {{100, 228}, true}, {{124, 224}, false}}},
        {"triangle",
         [&](DrawList& l) {
             // The slanted edge is x + y = 100, so (60, 60) is outside the triangle but inside its
             // bounding box.
             const glm::vec2 points[] = {{0, 0}, {100, 0}, {0, 100}};
             l.FillPolygon(points, green);
         },
         {{{10, 10}, true}, {{60, 60}, false}}},
        {"turned box",
         [&](DrawList& l) {
             // Turned by 90 degrees the box spans x 95 to 105 and y 150 to 250. Unturned, both
             // probes would give the opposite result.
             l.FillOrientedBox({100, 200}, {100, 10}, 90, green);
         },
         {{{100, 240}, true}, {{140, 200}, false}}},
        {"line",
         [&](DrawList& l) {
             l.DrawLine({0, 300}, {200, 300}, 10, green);
         },
         {{{100, 302}, true}, {{100, 310}, false}}},
        {"clipped",
         [&](DrawList& l) {
             l.PushClip({0, 0, 100, 400});
             l.FillRect({0, 0, 200, 400}, green);
             l.PopClip();
         },
         {{{50, 200}, true}, {{150, 200}, false}}},
        {"clipped to nothing",
         [&](DrawList& l) {
             // The two clips do not overlap, so nothing may be drawn. Each probe lies in one of
             // them and would turn green if that clip alone were applied.
             l.PushClip({0, 0, 50, 50});
             l.PushClip({100, 100, 50, 50});
             l.FillRect({0, 0, 200, 400}, green);
             l.PopClip();
             l.PopClip();
         },
         {{{25, 25}, false}, {{125, 125}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `frame` is shared by all cases, so the previous shape must go. The clear colour set in
        // the fixture's constructor is expected to survive this.
        frame.Clear();
        c.draw(frame);
        const auto image = Draw();
        for (const auto& probe : c.probes)
            EXPECT_TRUE(Near(image->At(probe.at.x, probe.at.y), probe.inside ? Rgb{0, 255, 0} : BACKGROUND))
                << probe.at.x << "," << probe.at.y;
    }
}

TEST_F(SdlDrawingTest, TextIsDrawnWhereItsAlignmentPutsItAndAsLargeAsMeasured) {
    const glm::vec2 measured = backend.MeasureText("Merrowin", 32);
    EXPECT_GT(measured.x, 64);
    EXPECT_EQ(backend.MeasureText("Merrowin\nMerrowin", 32).y, 2 * measured.y);
    EXPECT_GT(backend.MeasureText("Merrowin!", 32).x, measured.x);

    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    const Rect area{10, 100, 180, 200};
    for (const Case c : {Case{HorizontalAlign::Left, VerticalAlign::Top},
                         Case{HorizontalAlign::Right, VerticalAlign::Bottom},
                         Case{HorizontalAlign::Center, VerticalAlign::Middle}}) {
        SCOPED_TRACE(static_cast<int>(c.horizontal));
        frame.Clear();
        frame.DrawText("Merrowin", area, {32, {1, 1, 1, 1}, c.horizontal, c.vertical});
        const Ink ink = InkOf(*Draw());
        // Needed before the bounds checks: an empty Ink, with its huge minimum and its maximum of
        // -1, would pass all four of them.
        ASSERT_GE(ink.maxX, 0) << "no text drawn";
        const glm::vec2 corner = AlignBlock(area, measured, c.horizontal, c.vertical);
        // The glyphs lie inside the measured block (give or take a pixel of bearing).
        EXPECT_GE(ink.minX, corner.x - 1);
        EXPECT_LE(ink.maxX, corner.x + measured.x + 1);
        EXPECT_GE(ink.minY, corner.y - 1);
        EXPECT_LE(ink.maxY, corner.y + measured.y + 1);
        // Keeps text that is cut short or drawn too small from passing merely because it lies
        // inside the block.
        EXPECT_GT(ink.maxX - ink.minX, measured.x * 0.8f) << "and fill most of its width";
    }
}

TEST_F(SdlDrawingTest, SpritesShowTheirImageFileOrTheirShapeTintedAndFilled) {
    // A 4 x 4 green image on disk.
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 255, 0, 255));
    const auto file = dir.Path() / "leaf.png";
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);

    Sprite leaf("leaf", {4, 4}, {1, 1, 1, 1});
    leaf.SetImageFile(file);
    Sprite dot("dot", {64, 64}, {1, 0, 0, 1}, SpriteShape::Ellipse);
    Sprite lost("lost", {8, 8}, {0, 0, 1, 1});
    lost.SetImageFile(dir.Path() / "missing.png");

    // Has to exist before the drawing, since the missing file is only reported by then.
    ScopedLogCapture log;
    // The fill keeps the left half, x 20 to 70, so the probe at x 40 shows the image and the one
    // at x 100 does not. The tint halves green: 255 x 0.5 is about 128.
    frame.DrawImage(leaf, {20, 20, 100, 100}, {1, 0.5f, 1, 1}, {FillMethod::Horizontal, 0.5f, 0});
    frame.DrawImage(dot, {120, 200, 60, 60});
    frame.DrawImage(lost, {20, 300, 40, 40});
    // Drawn a second time to show that the failed load is not reported again.
    frame.DrawImage(lost, {100, 300, 40, 40});
    const auto image = Draw();

    EXPECT_TRUE(Near(image->At(40, 70), {0, 128, 0})) << "the image, tinted";
    EXPECT_TRUE(Near(image->At(100, 70), BACKGROUND)) << "cut by the fill";
    EXPECT_TRUE(Near(image->At(150, 230), {255, 0, 0})) << "a drawn shape";
    EXPECT_TRUE(Near(image->At(122, 202), BACKGROUND)) << "outside the ellipse";
    EXPECT_TRUE(Near(image->At(40, 320), {0, 0, 255})) << "an image that fails shows the shape";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "and says so once";
    EXPECT_TRUE(log.Contains("missing.png"));
}

TEST_F(SdlDrawingTest, AGrayscaleImageDropsTheHueOfItsFileAndOfItsTint) {
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 200, 0, 255));
    const auto file = dir.Path() / "button.png";
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);
    Sprite button("button", {4, 4}, {1, 1, 1, 1});
    button.SetImageFile(file);
    Sprite badge("badge", {32, 32}, {1, 1, 1, 1});

    // The last argument asks for grey. Drawing the same sprite in colour next shows that the grey
    // version does not replace the coloured one.
    frame.DrawImage(button, {20, 20, 60, 60}, {}, {}, 0, {0, 0, 1, 1}, true);
    frame.DrawImage(button, {120, 20, 60, 60});
    frame.DrawImage(badge, {20, 200, 60, 60}, {1, 0, 0, 1}, {}, 0, {0, 0, 1, 1}, true);
    const auto image = Draw();

    const auto grey = image->At(50, 50);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_NEAR(grey.g, 200 * 150 / 256, 3) << "as light as the green's luma";
    EXPECT_TRUE(Near(image->At(150, 50), {0, 200, 0})) << "the same file in colour beside it";
    const auto tinted = image->At(50, 230);
    // Pure red has a luma of about 0.3 x 255 = 76, so the tint is turned grey as well, not laid
    // over a grey image.
    EXPECT_NEAR(tinted.r, 76, 3);
    EXPECT_EQ(tinted.r, tinted.g);
    EXPECT_EQ(tinted.g, tinted.b);
}

TEST_F(SdlDrawingTest, AScreenshotThatCannotBeWrittenIsAnError) {
    backend.Render(frame);
    // The parent folders do not exist. Rendering first leaves the path as the reason for the
    // failure.
    EXPECT_THROW(backend.Screenshot(dir.Path() / "no" / "such" / "folder.png"), BackendError);
}
