#pragma once

#include "engine/Component.h"

#include <glm/vec2.hpp>
#include <memory>

namespace merrowin {

// Beside a canvas scaler: on a screen taller than the reference resolution the canvas matches the
// width instead of the height, so layouts as wide as the reference keep their sides and the canvas
// grows in height; REAL_UI_SCREEN_HEIGHT becomes that height. Otherwise nothing changes.
class ViewportAdjust final : public engine::Component {
public:
    bool isLoadingPage = false;

    // The canvas height a screen of `screen` pixels gets over `reference`, when it is taller than the
    // reference; 0 when it is not.
    static float TallCanvasHeight(glm::vec2 screen, glm::vec2 reference);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ViewportAdjust>(*this); }

protected:
    void Awake() override;
};

} // namespace merrowin
