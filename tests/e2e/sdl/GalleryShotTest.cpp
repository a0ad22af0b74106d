// The gallery renders a window off-screen: its button and its texts are where its prefab puts them.
#include "e2e/MerrowinRun.h"
#include "render/sdl/SdlTestSupport.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;

namespace {

bool Greenish(Rgb c) {
    return c.g > 120 && c.g > c.r + 40 && c.g > c.b + 40;
}
bool Whitish(Rgb c) {
    return c.r > 225 && c.g > 225 && c.b > 225;
}
bool Inkish(Rgb c) {
    return c.r < 90 && c.g < 110 && c.b > 70 && c.b < 150;
}

int Count(const PngImage& image, int x0, int y0, int x1, int y1, bool (*test)(Rgb)) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += test(image.At(x, y));
    return count;
}

TEST_F(MerrowinRunTest, TheGalleryRendersAWindowWithItsButtonAndTexts) {
    const auto shot = dir / "dialog.png";
    const RunResult run = Merrowin(
        "--screenshot '" + shot.string() + "' --window CommonTipsDialog --args " +
            "'{\"title\": \"Hello\", \"content\": \"Tap the cars in the right order\"}' --data-dir '" +
            (dir / "data").string() + "'",
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PngImage image(shot);
    ASSERT_TRUE(image.Loaded());
    ASSERT_EQ(image.Width(), 540);
    ASSERT_EQ(image.Height(), 960);
    // Half the 1080 x 1920 layout; PngImage counts y from the bottom. The 880 x 660 dialog is centred:
    // 440 x 330 pixels from y 315 to 645. The OK button, 380 x 132 at 56 above the dialog's bottom,
    // spans y 343 to 409 and x 175 to 365: green, with its white label across the middle.
    EXPECT_TRUE(Greenish(image.At(190, 376))) << "the button's left end";
    EXPECT_GT(Count(image, 190, 352, 350, 402, Greenish), 3000) << "the button's face";
    EXPECT_GT(Count(image, 200, 366, 340, 390, Whitish), 40) << "the button's label";
    // The title, white on the blue ribbon across the dialog's top edge; the text, ink on the cream.
    EXPECT_GT(Count(image, 220, 630, 320, 656, Whitish), 30) << "the title";
    EXPECT_GT(Count(image, 90, 460, 450, 520, Inkish), 80) << "the content text";
    // Around the dialog the shade dims the game (whose grass would pass for the button's green).
    EXPECT_FALSE(Greenish(image.At(20, 100)));
    EXPECT_FALSE(Greenish(image.At(520, 900)));
}

} // namespace
