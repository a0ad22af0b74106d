#pragma once

#include "engine/render/Geometry.h"

#include <glm/vec2.hpp>

namespace merrowin::engine {

// The size in pixels of what the engine draws to: the window's drawable area, the off-screen image,
// or a portrait phone screen until a backend says otherwise (headless runs). The safe area is the part
// no notch or rounded corner covers: the whole screen unless the device says otherwise.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    glm::vec2 Size() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }
    // Also resets the safe area to the whole screen. Throws std::invalid_argument unless both are at
    // least 1.
    void SetSize(int width, int height);

    const Rect& SafeArea() const { return mSafeArea; }
    void SetSafeArea(const Rect& area) { mSafeArea = area; }

    // The current engine's screen size; the default one without an engine.
    static glm::vec2 CurrentSize();

private:
    int mWidth = DEFAULT_WIDTH;
    int mHeight = DEFAULT_HEIGHT;
    Rect mSafeArea{0, 0, static_cast<float>(DEFAULT_WIDTH), static_cast<float>(DEFAULT_HEIGHT)};
};

} // namespace merrowin::engine
