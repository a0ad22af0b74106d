#include "engine/backend/headless/RecordingBackend.h"

#include <algorithm>

namespace merrowin::engine {

void RecordingBackend::Render(const DrawList& frame) {
    mLastFrame = frame;
    ++mFrameCount;
}

glm::vec2 RecordingBackend::MeasureText(std::string_view text, float size) const {
    std::size_t longest = 0, current = 0, lines = 1;
    for (const char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) { // count code points, not bytes
            longest = std::max(longest, ++current);
        }
    }
    return {static_cast<float>(longest) * size * CHARACTER_WIDTH,
            static_cast<float>(lines) * size * LINE_HEIGHT};
}

} // namespace merrowin::engine
