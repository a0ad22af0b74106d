#pragma once

#include "engine/Component.h"

#include <glm/vec2.hpp>
#include <memory>

namespace merrowin::engine {

// Scales a user interface laid out for a reference resolution with the screen: one canvas unit is
// ScaleFactor() pixels. The factor blends, on a log scale, the width ratio (match 0) and the height
// ratio (match 1) of the screen to the reference. Beside a camera it sizes the camera's view to the
// canvas from the moment it is enabled, again when its settings change, and each frame, so the
// interface keeps its layout when the window is resized.
class CanvasScaler final : public Component {
public:
    static constexpr glm::vec2 DEFAULT_REFERENCE{1080, 1920};

    glm::vec2 ReferenceResolution() const { return mReference; }
    // Throws std::invalid_argument unless both sides are above 0.
    void SetReferenceResolution(glm::vec2 reference);
    float MatchWidthOrHeight() const { return mMatch; }
    void SetMatchWidthOrHeight(float match); // clamped to [0, 1]

    // Pixels per canvas unit on the current engine's screen.
    float ScaleFactor() const;
    // The screen's size in canvas units.
    glm::vec2 CanvasSize() const;
    static float ScaleFactor(glm::vec2 screen, glm::vec2 reference, float match);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FitCamera();

    glm::vec2 mReference = DEFAULT_REFERENCE;
    float mMatch = 0;
};

} // namespace merrowin::engine
