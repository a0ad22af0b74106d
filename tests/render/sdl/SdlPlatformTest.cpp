/*
 * Checks how the SDL backend copes with the machine it runs on: which font file it picks, what
 * sound does with and without a device, and how a window opens when there is no display or
 * accelerated renderer. The tests set the environment variables before they build the object,
 * since drivers and fonts are chosen during construction; ScopedEnv puts the old values back.
 * Expected backend errors go through FailsSaying, which looks for part of the message, while sound
 * problems are read from a captured log.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlText.h"
#include "render/sdl/SdlTestSupport.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using merrowin::test::ScopedEnv;
namespace fs = std::filesystem;

namespace {

::testing::AssertionResult FailsSaying(const std::function<void()>& call, const std::string& fragment) {
    // Only BackendError is caught: another exception type escapes and fails the test instead of
    // passing for the expected error.
    try {
        call();
    } catch (const BackendError& error) {
        if (std::string(error.what()).find(fragment) != std::string::npos)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the message was: " << error.what();
    }
    return ::testing::AssertionFailure() << "no error";
}

// A short silent 16-bit mono WAV file.
std::string SilentWav() {
    // 800 samples at 8000 per second last a tenth of a second; at two bytes each they fill 1600
    // bytes.
    const std::uint32_t samples = 800, dataBytes = samples * 2;
    std::string wav;
    const auto u32 = [&](std::uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav += "RIFF";
    // The RIFF size leaves out its own first eight bytes: 44 header bytes - 8 + 1600 of data =
    // 1636.
    u32(36 + dataBytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);        // PCM
    u16(1);        // mono
    u32(8000);     // rate
    u32(8000 * 2); // bytes per second
    u16(2);        // block
    u16(16);       // bits
    wav += "data";
    u32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

} // namespace

TEST(SdlFonts, TheFontSettingWinsThenMerrowinFontThenTheFirstDefaultFound) {
    merrowin::test::TempDir dir;
    const fs::path a = dir.Write("a.ttf", "x"), b = dir.Write("b.ttf", "x"), c = dir.Write("c.ttf", "x");
    const fs::path missing = dir.Path() / "missing.ttf";
    // The missing file stands first, so b is the answer only if the search checks that a default
    // exists and stops at the first hit.
    const std::vector<fs::path> defaults = {missing, b, c};
    EXPECT_EQ(FindFont(a, b.c_str(), defaults), a);
    EXPECT_EQ(FindFont({}, c.c_str(), defaults), c);
    EXPECT_EQ(FindFont({}, nullptr, defaults), b);
    // An empty variable counts as unset.
    EXPECT_EQ(FindFont({}, "", defaults), b);

    // A font that was asked for by name but is absent is an error, though b exists: the search
    // does not fall through to the next source.
    EXPECT_TRUE(FailsSaying([&] { FindFont(missing, b.c_str(), defaults); },
                            missing.string() + " (the font setting)"));
    EXPECT_TRUE(FailsSaying([&] { FindFont({}, missing.c_str(), defaults); }, "(MERROWIN_FONT)"));
    EXPECT_TRUE(FailsSaying([&] { FindFont({}, nullptr, std::vector<fs::path>{missing}); },
                            "no font found (looked for " + missing.string() +
                                "): install fonts-dejavu-core or set MERROWIN_FONT"));
}

TEST(SdlFonts, AFileThatIsNoFontStopsTheBackendWithAClearError) {
    merrowin::test::TempDir dir;
    SdlBackendOptions options;
    options.offscreen = true;
    options.font = dir.Write("notes.ttf", "not a font");
    // The file exists, so choosing it succeeds; the error comes from opening it.
    EXPECT_TRUE(
        FailsSaying([&] { SdlBackend backend(options); }, "cannot open the font " + options.font.string()));

    // Started afresh, the backend works.
    options.font.clear();
    // With the setting cleared the variable decides, so this default must be installed on the
    // machine.
    ScopedEnv font("MERROWIN_FONT", DEFAULT_FONT_FILES[0].c_str());
    SdlBackend backend(options);
    EXPECT_GT(backend.MeasureText("ok", 20).x, 0);
}

TEST(SdlAudio, ADummyDevicePlaysSoundsAndAFileThatFailsIsReportedOnce) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    merrowin::test::TempDir dir;
    const fs::path beep = dir.Write("beep.wav", SilentWav());
    ScopedLogCapture log;
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen());
    audio.PlaySound(beep, 0.5f);
    audio.PlaySound(dir.Path() / "nothing.wav");
    audio.PlaySound(dir.Path() / "nothing.wav");
    audio.PlayMusic(beep, false);
    audio.SetMusicVolume(0.3f);
    audio.StopMusic();
    // Two requests for the same missing file give one warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("nothing.wav"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(SdlAudio, WithoutADeviceTheGameIsSilentAndNothingFails) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    merrowin::test::TempDir dir;
    ScopedLogCapture log;
    SdlAudio audio;
    EXPECT_FALSE(audio.IsOpen());
    // Neither file exists, yet the warning count stays at one: without a device, missing files are
    // not reported.
    audio.PlaySound(dir.Path() / "nothing.wav");
    audio.PlayMusic(dir.Path() / "nothing.ogg");
    // One warning of ours says so; nothing fails.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("no sound device"));
    EXPECT_TRUE(log.Contains("the game is silent"));
}

TEST(SdlWindow, WithoutADisplayTheInvisibleDriversAreNoWindow) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    SdlBackendOptions options;
    options.audio = false;
    try {
        SdlBackend backend(options);
        // SDL may reach a display without these variables, and then the case cannot be tested
        // here.
        GTEST_SKIP() << "this machine has a display SDL can use without DISPLAY: " << backend.RendererName();
    } catch (const BackendError& error) {
        EXPECT_NE(std::string(error.what()).find("no display"), std::string::npos) << error.what();
    }
}

TEST(SdlWindow, AWindowFallsBackToTheSoftwareRendererAndItsSizeIsTheScreens) {
    // SDL's dummy video driver, asked for by name, has windows but no accelerated renderer.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlBackendOptions options;
    options.size = {320, 480};
    options.audio = false;
    SdlBackend backend(options);
    EXPECT_FALSE(backend.IsOffscreen());
    EXPECT_EQ(backend.RendererName(), "software");

    TestEngine engine;
    // The engine learns the window's size from PollEvents, so a poll has to follow both the
    // opening and the resize.
    backend.PollEvents(engine);
    EXPECT_EQ(engine.GetScreen().Size(), glm::vec2(320, 480));
    SDL_SetWindowSize(backend.Window(), 400, 300);
    backend.PollEvents(engine);
    EXPECT_EQ(engine.GetScreen().Size(), glm::vec2(400, 300));

    backend.Render(DrawList());
    EXPECT_THROW(backend.Screenshot("unused.png"), BackendError) << "screenshots are off-screen";
}
