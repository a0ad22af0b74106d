/*
 * Tells whether a canvas is a root and how large its rectangle should be, both from what lies
 * above it, and registers it with the layout on enabling.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace merrowin::engine {

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas's own rect transform does not count.
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent())
        if (RectTransform::Of(*at)) return false;
    return true;
}

glm::vec2 Canvas::CanvasSize() const {
    if (const CanvasScaler* scaler = GetGameObject().GetComponentInParent<CanvasScaler>())
        return scaler->CanvasSize();
    return Screen::CurrentSize();
}

void Canvas::OnEnable() {
    UILayout::Register(*this);
}

} // namespace merrowin::engine
