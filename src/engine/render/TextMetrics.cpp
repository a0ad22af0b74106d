/*
 * Chooses between the installed metrics and a built-in fallback, and estimates text size by
 * counting characters and lines. One global pointer holds the choice, so installing affects later
 * callers of Current everywhere.
 */
#include "engine/render/TextMetrics.h"

#include <algorithm>
#include <cstddef>

namespace merrowin::engine {

namespace {
const TextMetrics* gInstalled = nullptr;
} // namespace

const TextMetrics& TextMetrics::Current() {
    static const FixedTextMetrics FIXED;
    return gInstalled ? *gInstalled : FIXED;
}

void TextMetrics::Install(const TextMetrics* metrics) {
    gInstalled = metrics;
}

glm::vec2 FixedTextMetrics::MeasureText(std::string_view text, float size) const {
    std::size_t longest = 0, current = 0, lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) { // count code points, not bytes
            longest = std::max(longest, ++current);
        }
    }
    // "ab\nabc" at size 10 is 18 wide and 24 high; an empty text is still one line high.
    return {static_cast<float>(longest) * size * CHARACTER_WIDTH,
            static_cast<float>(lines) * size * LINE_HEIGHT};
}

} // namespace merrowin::engine
