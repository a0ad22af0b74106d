/*
 * Stores a copy of each frame and counts it, and measures text by fixed proportions, so no display
 * is needed.
 */
#include "engine/backend/headless/RecordingBackend.h"

namespace merrowin::engine {

void RecordingBackend::Render(const DrawList& frame) {
    mLastFrame = frame;
    ++mFrameCount;
}

glm::vec2 RecordingBackend::MeasureText(std::string_view text, float size) const {
    return FixedTextMetrics().MeasureText(text, size);
}

} // namespace merrowin::engine
