#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/PixelImage.h"
#include "engine/render/TextMetrics.h"

#include <glm/vec2.hpp>
#include <optional>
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

    // Draws the frame into a screen-sized image of its own, without showing it, and returns the part
    // of it that `area` covers (cut to the screen). A backend that draws no pixels returns none.
    virtual std::optional<PixelImage> ReadPixels(const DrawList& frame, const Rect& area) {
        (void)frame;
        (void)area;
        return std::nullopt;
    }
};

} // namespace merrowin::engine
