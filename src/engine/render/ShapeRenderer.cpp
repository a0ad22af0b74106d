/*
 * Turns the stored shape, size and colour into a PlanePainter fill call, on a rectangle centred on
 * the local origin.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/PlanePainter.h"

namespace merrowin::engine {

void ShapeRenderer::Draw(DrawContext& context) {
    PlanePainter painter(context, GetTransform().LocalToWorldMatrix(), Space());
    const Rect rect = Rect::FromCenter({0, 0}, mSize);
    switch (mShape) {
    // The stored corner radius is ignored here.
    case SpriteShape::Rectangle:
        painter.FillRect(rect, 0, mColor);
        break;
    case SpriteShape::RoundedRectangle:
        painter.FillRect(rect, mCornerRadius, mColor);
        break;
    case SpriteShape::Ellipse:
        // mSize is the full extent, so half is passed: 4 x 2 gives 2 x 1.
        painter.FillEllipse({0, 0}, mSize * 0.5f, mColor);
        break;
    }
}

} // namespace merrowin::engine
