#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace merrowin::engine {

// The backend of headless runs and tests: it keeps the last frame it was given and draws nothing.
// Text is measured as if every character were 0.6 of the font size wide and lines 1.2 apart
// (FixedTextMetrics).
class RecordingBackend final : public RenderBackend {
public:
    static constexpr float CHARACTER_WIDTH = FixedTextMetrics::CHARACTER_WIDTH;
    static constexpr float LINE_HEIGHT = FixedTextMetrics::LINE_HEIGHT;

    void Render(const DrawList& frame) override;
    glm::vec2 MeasureText(std::string_view text, float size) const override;

    const DrawList& LastFrame() const { return mLastFrame; }
    int FrameCount() const { return mFrameCount; }

private:
    DrawList mLastFrame;
    int mFrameCount = 0;
};

} // namespace merrowin::engine
