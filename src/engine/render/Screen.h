#pragma once

#include <glm/vec2.hpp>

namespace merrowin::engine {

// The size in pixels of what the engine draws to: the window's drawable area, the off-screen image,
// or a portrait phone screen until a backend says otherwise (headless runs).
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1080;
    static constexpr int DEFAULT_HEIGHT = 1920;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    glm::vec2 Size() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }
    // Throws std::invalid_argument unless both are at least 1.
    void SetSize(int width, int height);

    // The current engine's screen size; the default one without an engine.
    static glm::vec2 CurrentSize();

private:
    int mWidth = DEFAULT_WIDTH;
    int mHeight = DEFAULT_HEIGHT;
};

} // namespace merrowin::engine
