#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace merrowin::engine {

namespace {

glm::vec2 Project(const OrthographicView& view, const glm::mat4& toWorld, glm::vec2 local) {
    return glm::vec2(view.WorldToScreen(glm::vec3(toWorld * glm::vec4(local, 0.0f, 1.0f))));
}

} // namespace

glm::vec2 Graphic::Size() const {
    const RectTransform* rect = RectTransform::Of(GetTransform());
    return rect ? rect->Size() : mSize;
}

void Graphic::SetSize(glm::vec2 size) {
    mSize = size;
    if (RectTransform* rect = RectTransform::Of(GetTransform())) rect->SetSize(size);
}

Rect Graphic::LocalRect() const {
    const RectTransform* rect = RectTransform::Of(GetTransform());
    return rect ? rect->GetRect() : Rect::FromCenter({0, 0}, mSize);
}

Rect Graphic::ScreenRect(const OrthographicView& view) const {
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    const Rect local = LocalRect();
    const glm::vec2 middle = local.Center(), half = local.Size() * 0.5f;
    // The rectangle keeps its size when turned: the turned outline's own extent, about its centre.
    const glm::vec2 center = Project(view, toWorld, middle);
    const float width = glm::length(Project(view, toWorld, middle + glm::vec2(half.x, 0)) - center) * 2;
    const float height = glm::length(Project(view, toWorld, middle + glm::vec2(0, half.y)) - center) * 2;
    return Rect::FromCenter(center, {width, height});
}

float Graphic::ScreenRotation(const OrthographicView& view) const {
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec2 along = Project(view, toWorld, {1, 0}) - Project(view, toWorld, {0, 0});
    return glm::degrees(std::atan2(along.y, along.x));
}

Color Graphic::DrawColor(const DrawContext& context) const {
    return {mColor.r * mStateTint.r, mColor.g * mStateTint.g, mColor.b * mStateTint.b,
            mColor.a * mStateTint.a * context.alpha};
}

} // namespace merrowin::engine
