#pragma once

#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cmath>
#include <glm/vec2.hpp>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace merrowin::test {

// A press and a release of the left mouse button at a point of the engine's screen space (y up) of
// a window `windowHeight` pixels high, as SDL delivers them.
inline void PushClick(glm::vec2 at, int windowHeight) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(std::lround(at.x));
        event.button.y = static_cast<int>(std::lround(static_cast<float>(windowHeight) - at.y));
        SDL_PushEvent(&event);
    }
}

// An off-screen window of the game's portrait size.
inline engine::SdlBackendOptions OffscreenPortrait() {
    engine::SdlBackendOptions options;
    options.offscreen = true;
    options.size = {540, 960};
    return options;
}

// One frame as the game loop runs it: the window's events, then the test engine's step.
template <class TestEngine> void PollAndStep(engine::SdlBackend& backend, TestEngine& engine) {
    backend.PollEvents(engine);
    engine.Frame();
}
// Frames for `seconds` of the engine's fixed step.
template <class TestEngine> void StepSeconds(engine::SdlBackend& backend, TestEngine& engine, float seconds) {
    for (float t = 0; t < seconds; t += engine.FrameStep())
        PollAndStep(backend, engine);
}

// Sets (or, with null, removes) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : mName(name) {
        if (const char* old = std::getenv(name)) mOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (mOld)
            setenv(mName.c_str(), mOld->c_str(), 1);
        else
            unsetenv(mName.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string mName;
    std::optional<std::string> mOld;
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// A PNG read back, its pixels addressed in the engine's screen space (y up from the bottom row).
class PngImage {
public:
    explicit PngImage(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            mSurface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~PngImage() {
        if (mSurface) SDL_FreeSurface(mSurface);
    }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    bool Loaded() const { return mSurface != nullptr; }
    int Width() const { return mSurface->w; }
    int Height() const { return mSurface->h; }
    Rgb At(int x, int y) const {
        const auto* row =
            static_cast<const Uint8*>(mSurface->pixels) + (mSurface->h - 1 - y) * mSurface->pitch;
        const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
                static_cast<int>(pixel & 0xFF)};
    }

private:
    SDL_Surface* mSurface = nullptr;
};

inline ::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected, int tolerance = 3) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

} // namespace merrowin::test
