#include "engine/render/ShapeRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"

#include <algorithm>
#include <vector>

namespace merrowin::engine {

void ShapeRenderer::Draw(DrawContext& context) {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    const float pixelRadius = 0.5f * std::max(mSize.x, mSize.y) * std::max({scale.x, scale.y, scale.z}) *
                              std::max(context.view.PixelsPerUnit().x, context.view.PixelsPerUnit().y);

    std::vector<glm::vec2> outline;
    switch (mShape) {
    case SpriteShape::Rectangle:
        AppendRoundedRect(outline, Rect::FromCenter({0, 0}, mSize), 0, 0);
        break;
    case SpriteShape::RoundedRectangle:
        AppendRoundedRect(outline, Rect::FromCenter({0, 0}, mSize), mCornerRadius, ArcSegments(pixelRadius));
        break;
    case SpriteShape::Ellipse:
        AppendEllipse(outline, {0, 0}, mSize * 0.5f, ArcSegments(pixelRadius));
        break;
    }

    const glm::mat4 toWorld = transform.LocalToWorldMatrix();
    const bool world = Space() == DrawSpace::World;
    for (glm::vec2& point : outline) {
        const glm::vec4 local = world ? glm::vec4(point.x, 0, point.y, 1) : glm::vec4(point.x, point.y, 0, 1);
        point = glm::vec2(context.view.WorldToScreen(glm::vec3(toWorld * local)));
    }
    context.list.FillPolygon(outline, mColor);
}

} // namespace merrowin::engine
