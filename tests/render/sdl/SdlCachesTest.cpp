// What the window backend's text and image caches hold: a text too large to draw is refused once and
// remembered, and a font size, a text's texture or an image nothing draws any more is let go.
#include "engine/Log.h"
#include "engine/assets/Sprite.h"
#include "engine/backend/sdl/SdlImages.h"
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::engine;

namespace {

// A software renderer drawing into a 200 x 400 image.
class SdlCacheTest : public ::testing::Test {
protected:
    SdlCacheTest()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 400, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SdlCacheTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    static draw::Text At(std::string text, float size) {
        return {std::move(text), {0, 0, 200, 400}, TextStyle{size, Color{1, 1, 1, 1}}};
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

int Warnings(const ScopedLogCapture& log, const std::string& fragment) {
    int count = 0;
    for (const auto& line : log.Lines())
        count += line.level == LogLevel::Warning && line.text.find(fragment) != std::string::npos;
    return count;
}

} // namespace

TEST_F(SdlCacheTest, ATextOfMoreThanAFewScreensIsRefusedOnceAndNotRenderedAgainWhileAskedFor) {
    SdlText text(renderer, FindFont({}, nullptr, DEFAULT_FONT_FILES));
    ScopedLogCapture log;
    // At 300 pixels a line of 12 characters is some 2,500 x 350 pixels: eleven screens of 200 x 400.
    const draw::Text huge = At("Tap a car to", 300);
    for (int frame = 0; frame < 5; ++frame) {
        text.Draw(huge, 400);
        text.Draw(huge, 400); // its outline's copy, the same frame
        text.EndFrame();
    }
    EXPECT_EQ(
        Warnings(log, "pixels not drawn (more than 4 screens of 200 x 400): \"Tap a car to\" at 300 px"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(text.KeptTexts(), 1u); // the refusal, no texture

    // The same words at a size the screen holds draw.
    text.Draw(At("Tap a car to", 20), 400);
    EXPECT_EQ(text.KeptTexts(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SdlCacheTest, AFontSizeAndATextNothingUsesAnyMoreAreLetGoAndComeBackWhenAskedForAgain) {
    SdlText text(renderer, FindFont({}, nullptr, DEFAULT_FONT_FILES));
    const std::size_t before = text.OpenFontSizes(); // the size that checked the font file
    text.Draw(At("Level 30", 37), 400);
    text.Measure("Level 30", 53); // a layout's size, never drawn
    EXPECT_EQ(text.OpenFontSizes(), before + 2);
    EXPECT_EQ(text.KeptTexts(), 1u);

    // Only a 20-pixel text goes on being drawn.
    for (long frame = 0; frame <= SdlText::KEEP_UNUSED_FRAMES; ++frame) {
        text.Draw(At("Home", 20), 400);
        text.EndFrame();
    }
    EXPECT_EQ(text.OpenFontSizes(), 1u);
    EXPECT_EQ(text.KeptTexts(), 1u);

    EXPECT_GT(text.Measure("Level 30", 37).x, text.Measure("Level 30", 20).x);
    text.Draw(At("Level 30", 37), 400);
    EXPECT_EQ(text.OpenFontSizes(), 2u);
    EXPECT_EQ(text.KeptTexts(), 2u);
}

TEST_F(SdlCacheTest, AnImageNothingDrawsAnyMoreIsLetGoAndMadeAgainWhenDrawn) {
    SdlImages images(renderer);
    const Sprite panel("panel", {64, 32}, {1, 1, 1, 1}, SpriteShape::RoundedRectangle, 8);
    const Sprite dot("dot", {16, 16}, {1, 1, 1, 1}, SpriteShape::Ellipse);
    ASSERT_NE(images.TextureOf(panel), nullptr);
    ASSERT_NE(images.TextureOf(dot), nullptr);
    for (long frame = 0; frame <= SdlImages::KEEP_UNUSED_FRAMES; ++frame) {
        images.TextureOf(dot);
        images.EndFrame();
        if (frame == SdlImages::KEEP_UNUSED_FRAMES - 1) {
            EXPECT_EQ(images.KeptTextures(), 2u) << "too early";
        }
    }
    EXPECT_EQ(images.KeptTextures(), 1u);
    EXPECT_NE(images.TextureOf(panel), nullptr);
    EXPECT_EQ(images.KeptTextures(), 2u);
}
