/*
 * Validates and stores the screen size, and answers size queries even with no engine.
 */
#include "engine/Screen.h"

#include "engine/Engine.h"

#include <stdexcept>
#include <string>

namespace merrowin::engine {

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Screen: resolution " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is not above 0");
    mWidth = width;
    mHeight = height;
    // A device's own safe area must therefore be set after the resolution, not before.
    mSafeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

glm::vec2 Screen::CurrentSize() {
    const Engine* engine = Engine::TryCurrent();
    // Without an engine, a temporary Screen supplies 1080 by 1920.
    return engine ? engine->GetScreen().Size() : Screen().Size();
}

} // namespace merrowin::engine
