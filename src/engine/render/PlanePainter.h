#pragma once

#include "engine/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <span>
#include <string_view>
#include <vector>

namespace merrowin::engine {

struct DrawContext;

// Draws flat shapes given in an object's own plane (x–z for the world, x–y for the user interface;
// see Camera.h), carried to the screen by the object's local-to-world matrix and the camera's view, so
// the object's transform moves, turns, tilts and scales them. Points are in the object's local units.
class PlanePainter {
public:
    PlanePainter(DrawContext& context, const glm::mat4& toWorld, DrawSpace plane);

    glm::vec2 ToScreen(glm::vec2 local) const;
    // Pixels per local unit, the larger of the plane's two directions.
    float PixelsPerUnit() const { return mPixelsPerUnit; }

    void FillRect(const Rect& local, float cornerRadius, const Color& color);
    void FillEllipse(glm::vec2 center, glm::vec2 radii, const Color& color);
    // Convex, at least 3 points.
    void FillPolygon(std::span<const glm::vec2> local, const Color& color);
    void DrawLine(glm::vec2 from, glm::vec2 to, float width, const Color& color);
    // Upright on the screen whatever the object's turn, centred on the point, `height` local units tall.
    void DrawText(std::string_view text, glm::vec2 center, float height, const Color& color);

    DrawContext& Context() const { return mContext; }

private:
    void FillProjected(const Color& color);

    DrawContext& mContext;
    glm::mat4 mToWorld;
    DrawSpace mPlane;
    float mPixelsPerUnit = 1;
    std::vector<glm::vec2> mOutline;
};

} // namespace merrowin::engine
