#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace merrowin::engine {

// How big a text is drawn: what wrapping, best fit and content-size fitting measure with. The window
// measures with its font; headless runs and tests use FixedTextMetrics, so layouts come out the same
// on every machine.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The size in pixels of `text` drawn at font size `size` (lines split at '\n').
    virtual glm::vec2 MeasureText(std::string_view text, float size) const = 0;

    // What the user interface measures with now: the metrics installed last (the scene drawer installs
    // its backend's), else FixedTextMetrics.
    static const TextMetrics& Current();
    // Installs `metrics` (null: back to the fixed ones). The caller keeps it alive while installed.
    static void Install(const TextMetrics* metrics);
};

// The fixed approximation: every code point is 0.6 of the font size wide, lines are 1.2 of it apart.
class FixedTextMetrics final : public TextMetrics {
public:
    static constexpr float CHARACTER_WIDTH = 0.6f;
    static constexpr float LINE_HEIGHT = 1.2f;

    glm::vec2 MeasureText(std::string_view text, float size) const override;
};

} // namespace merrowin::engine
