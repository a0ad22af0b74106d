/*
 * Turns shapes given in an object's plane into screen polygons, lines and text on the context's
 * draw list. The constructor measures the scale first, through ToScreen, and the shape methods use
 * it for arc smoothness, line width and text size. The filled shapes share one outline buffer,
 * which is refilled for each shape and projected in place.
 */
#include "engine/render/PlanePainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Shapes.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace merrowin::engine {

PlanePainter::PlanePainter(DrawContext& context, const glm::mat4& toWorld, DrawSpace plane)
    : mContext(context), mToWorld(toWorld), mPlane(plane) {
    // The projected lengths of the two unit steps, the longer kept: steps of 30 and 50 pixels give
    // 50.
    const glm::vec2 origin = ToScreen({0, 0});
    mPixelsPerUnit = std::max(glm::length(ToScreen({1, 0}) - origin), glm::length(ToScreen({0, 1}) - origin));
}

glm::vec2 PlanePainter::ToScreen(glm::vec2 local) const {
    // In the world plane the second coordinate goes to z, so (2, 3) becomes (2, 0, 3).
    const glm::vec4 point =
        mPlane == DrawSpace::World ? glm::vec4(local.x, 0, local.y, 1) : glm::vec4(local.x, local.y, 0, 1);
    return glm::vec2(mContext.view.WorldToScreen(glm::vec3(mToWorld * point)));
}

void PlanePainter::FillProjected(const Color& color) {
    for (glm::vec2& point : mOutline)
        point = ToScreen(point);
    mContext.list.FillPolygon(mOutline, color);
}

void PlanePainter::FillRect(const Rect& local, float cornerRadius, const Color& color) {
    mOutline.clear();
    AppendRoundedRect(mOutline, local, cornerRadius, ArcSegments(cornerRadius * mPixelsPerUnit));
    FillProjected(color);
}

void PlanePainter::FillEllipse(glm::vec2 center, glm::vec2 radii, const Color& color) {
    mOutline.clear();
    AppendEllipse(mOutline, center, radii, ArcSegments(std::max(radii.x, radii.y) * mPixelsPerUnit));
    FillProjected(color);
}

void PlanePainter::FillPolygon(std::span<const glm::vec2> local, const Color& color) {
    mOutline.assign(local.begin(), local.end());
    FillProjected(color);
}

void PlanePainter::DrawLine(glm::vec2 from, glm::vec2 to, float width, const Color& color) {
    mContext.list.DrawLine(ToScreen(from), ToScreen(to), width * mPixelsPerUnit, color);
}

void PlanePainter::DrawText(std::string_view text, glm::vec2 center, float height, const Color& color) {
    const float size = height * mPixelsPerUnit;
    // Written as a negated comparison so that a NaN size is turned away too, along with text under
    // one pixel.
    if (text.empty() || !(size >= 1)) return;
    const glm::vec2 extent = mContext.backend.MeasureText(text, size);
    TextStyle style;
    style.size = size;
    style.color = color;
    mContext.list.DrawText(text, Rect::FromCenter(ToScreen(center), extent), style);
}

} // namespace merrowin::engine
