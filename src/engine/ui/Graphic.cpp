/*
 * Works out where an element lies on the screen and what colour it draws with. The rect transform,
 * looked up on each call, gives the local rectangle, with mSize as the fallback; PlaceOnScreen()
 * turns it into a screen rectangle and a separate angle for the other screen queries.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace merrowin::engine {

glm::vec2 Graphic::Size() const {
    const RectTransform* rect = RectTransform::Of(GetTransform());
    return rect ? rect->Size() : mSize;
}

void Graphic::SetSize(glm::vec2 size) {
    if (size != mSize) MarkChanged();
    // Stored even when a rect transform takes the size, as the fallback without one.
    mSize = size;
    if (RectTransform* rect = RectTransform::Of(GetTransform())) rect->SetSize(size);
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = RectTransform::Of(GetTransform());
    return rect ? rect->GetRect() : Rect::FromCenter({0, 0}, mSize);
}

Rect Graphic::ScreenRect(const OrthographicView& view) const {
    return PlaceOnScreen(view.WorldToScreenMatrix()).rect;
}

float Graphic::ScreenRotation(const OrthographicView& view) const {
    return PlaceOnScreen(view.WorldToScreenMatrix()).rotation;
}

ScreenPlacement Graphic::PlaceOnScreen(const glm::mat4& worldToScreen) const {
    const glm::mat4 toScreen = worldToScreen * GetTransform().LocalToWorldMatrix();
    ScreenPlacement placement;
    placement.local = LocalRect();
    // The rectangle keeps its size when turned: the turned outline's own extent, about its centre.
    const glm::vec2 center(toScreen * glm::vec4(placement.local.Center(), 0.0f, 1.0f));
    // Columns 0 and 1 are one local unit along x and y on the screen; a length of 2 makes a width
    // of 100 into 200.
    const glm::vec2 alongX(toScreen[0]), alongY(toScreen[1]);
    placement.rect = Rect::FromCenter(
        center, {glm::length(alongX) * placement.local.width, glm::length(alongY) * placement.local.height});
    // An unturned element gets exactly 0; an x axis pointing straight left goes through atan2 and
    // reads as a half turn.
    placement.rotation = alongX.y == 0 && alongX.x > 0 ? 0.0f : glm::degrees(std::atan2(alongX.y, alongX.x));
    return placement;
}

ScreenPlacement Graphic::Placement(const DrawContext& context) const {
    return context.placement ? *context.placement : PlaceOnScreen(context.view.WorldToScreenMatrix());
}

Color Graphic::DrawColor(const DrawContext& context) const {
    // Alpha 0.8 with a tint alpha of 0.5 and a group alpha of 0.5 draws at 0.2.
    return {mColor.r * mStateTint.r, mColor.g * mStateTint.g, mColor.b * mStateTint.b,
            mColor.a * mStateTint.a * context.alpha};
}

} // namespace merrowin::engine
