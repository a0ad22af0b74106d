#pragma once

#include "engine/Rect.h"

#include <glm/vec2.hpp>

namespace merrowin::engine {

// The screen the game is drawn on, in pixels, as the window or the headless runner reports it. The
// safe area is the part no notch or rounded corner covers; it is the whole screen unless the
// device says otherwise. A headless run has the game's design size, portrait.
class Screen {
public:
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    glm::vec2 Size() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }
    // Also resets the safe area to the whole screen. Throws std::invalid_argument for a size that is
    // not above 0.
    void SetResolution(int width, int height);

    const Rect& SafeArea() const { return mSafeArea; }
    void SetSafeArea(const Rect& area) { mSafeArea = area; }

    // The current engine's screen size; the default one without an engine.
    static glm::vec2 CurrentSize();

    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

private:
    int mWidth = DEFAULT_WIDTH;
    int mHeight = DEFAULT_HEIGHT;
    Rect mSafeArea{0.0f, 0.0f, static_cast<float>(DEFAULT_WIDTH), static_cast<float>(DEFAULT_HEIGHT)};
};

} // namespace merrowin::engine
