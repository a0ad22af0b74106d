/*
 * Holds the drawing size in pixels and reports the current engine's screen, or a default-built one
 * when no engine is running.
 */
#include "engine/render/Screen.h"

#include "engine/Engine.h"

#include <stdexcept>
#include <string>

namespace merrowin::engine {

void Screen::SetSize(int width, int height) {
    // Checked before anything is assigned, so a throw leaves the old size and safe area in place.
    if (width < 1 || height < 1)
        throw std::invalid_argument("a screen of " + std::to_string(width) + " x " + std::to_string(height) +
                                    " pixels");
    mWidth = width;
    mHeight = height;
    mSafeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

glm::vec2 Screen::CurrentSize() {
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetScreen().Size() : Screen().Size();
}

} // namespace merrowin::engine
