#include "engine/render/CanvasScaler.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace merrowin::engine {

void CanvasScaler::SetReferenceResolution(glm::vec2 reference) {
    if (!(reference.x > 0 && reference.y > 0))
        throw std::invalid_argument("a canvas reference resolution must be above 0 on both sides");
    mReference = reference;
    MarkChanged(true); // the canvases under it lay out again
    if (IsActiveAndEnabled()) FitCamera();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    mMatch = std::isnan(match) ? 0.0f : std::clamp(match, 0.0f, 1.0f);
    MarkChanged(true);
    if (IsActiveAndEnabled()) FitCamera();
}

float CanvasScaler::ScaleFactor(glm::vec2 screen, glm::vec2 reference, float match) {
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFactor(Screen::CurrentSize(), mReference, mMatch);
}

glm::vec2 CanvasScaler::CanvasSize() const {
    return Screen::CurrentSize() / ScaleFactor();
}

void CanvasScaler::FitCamera() {
    if (Camera* camera = GetGameObject().GetComponent<Camera>())
        camera->SetOrthographicSize(CanvasSize().y * 0.5f);
}

// A camera made in a frame's later phases draws that same frame: waiting for the next LateUpdate would
// draw its first frame at the camera's default size.
void CanvasScaler::OnEnable() {
    FitCamera();
}

void CanvasScaler::LateUpdate() {
    FitCamera();
}

} // namespace merrowin::engine
