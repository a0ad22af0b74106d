#pragma once

#include "engine/render/TextMetrics.h"

#include <glm/vec2.hpp>
#include <string_view>

namespace merrowin::engine {

class DrawList;

// What the engine needs of whatever puts pixels on a screen: draw a frame, and measure text the way
// it will be drawn. Backends live in engine/backend/; nothing else of the engine or the game knows one.
class RenderBackend : public TextMetrics {
public:
    virtual ~RenderBackend() = default;

    // Draws the frame and shows it.
    virtual void Render(const DrawList& frame) = 0;
    // MeasureText (TextMetrics): the size in pixels of `text` drawn at font size `size` (draw::Text).
};

} // namespace merrowin::engine
