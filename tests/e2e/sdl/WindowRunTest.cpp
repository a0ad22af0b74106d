/*
 * Runs the game through Merrowin() and judges it from outside: by its exit code, its error output
 * and the PNG it leaves in the test's folder. The screenshot runs take the display variables out
 * of the environment, so a picture can come only from off-screen drawing; the window run names a
 * dummy driver instead. PngImage then reads the picture back for its size and its colours.
 */
#include "e2e/MerrowinRun.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "level/BoardLooks.h"
#include "render/sdl/SdlTestSupport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::test;

TEST_F(MerrowinRunTest, AScreenshotRunDrawsOffScreenWithoutADisplayAndWritesAPng) {
    const auto shot = dir / "out.png";
    const RunResult run = Merrowin("--screenshot '" + shot.string() + "' --frames 5 --data-dir '" +
                                       (dir / "data").string() + "'",
                                   "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const PngImage image(shot);
    ASSERT_TRUE(image.Loaded()) << run.err;
    // The expected size is the backend's own default, so a new default needs no change here.
    const glm::ivec2 size = merrowin::engine::SdlBackendOptions{}.size;
    EXPECT_EQ(image.Width(), size.x);
    EXPECT_EQ(image.Height(), size.y);
    // The finished picture stands alone: no temporary file may stay beside it.
    EXPECT_FALSE(fs::exists(dir / "out.png.tmp"));
}

TEST_F(MerrowinRunTest, AScreenshotOfALevelShowsItsBoardFromTheLevelsFirstFrames) {
    const auto shot = dir / "level.png";
    const RunResult run = Merrowin("--screenshot '" + shot.string() + "' --frames 60 --level 1 --data-dir '" +
                                       (dir / "data").string() + "'",
                                   "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const PngImage image(shot);
    ASSERT_TRUE(image.Loaded()) << run.err;
    // The boot takes its own frames; the 60 are the level's, so its vehicles show in their colours.
    std::vector<Rgb> colours;
    for (int32_t specie = 1; specie <= 10; ++specie) {
        const merrowin::engine::Color c = merrowin::BoardLooks::SpecieColor(specie);
        // The search below wants exact equality, so channels are rounded, not cut: 0.5 * 255 =
        // 127.5 gives 128, where a plain cast would give 127.
        colours.push_back({static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                           static_cast<int>(std::lround(c.b * 255))});
    }
    int vehiclePixels = 0;
    // Shaded or blended pixels match no entry and add 0. Any of the ten colours counts, so the
    // test does not depend on which ones the level deals out.
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            vehiclePixels += std::find(colours.begin(), colours.end(), image.At(x, y)) != colours.end();
    // Level 1's two cars show their paint in the middle of the body, between its shaded sides.
    EXPECT_GT(vehiclePixels, 300) << "no vehicle of any colour on the screenshot";
}

TEST_F(MerrowinRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // Nothing here creates the folder "no", so the picture has no place to go.
    const RunResult run = Merrowin("--screenshot '" + (dir / "no" / "out.png").string() + "' --data-dir '" +
                                   (dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write the screenshot"), std::string::npos) << run.err;
}

TEST_F(MerrowinRunTest, AWindowRunsInRealTimeUntilItsFramesAreDone) {
    // The dummy video driver, asked for by name, opens a window nobody sees.
    const RunResult run = Merrowin("--frames 3 --data-dir '" + (dir / "data").string() + "'",
                                   "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The exit code does not tell a window from a headless run; the absence of this message does.
    EXPECT_EQ(run.err.find("running headless"), std::string::npos) << run.err;
}
