#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace merrowin::engine {

namespace {

// Where a ray from the centre of the unit square at `degrees` leaves it.
glm::vec2 SquareEdge(float degrees) {
    const glm::vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return glm::vec2(0.5f) + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

// The shown part as a convex fan (first point the hub) or a sweep fan about the centre, in unit-square
// coordinates (x from the left, y from the bottom).
std::vector<glm::vec2> ShownOutline(const ImageFill& fill, float amount) {
    switch (fill.method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
        const bool fromFar = fill.origin == 1;
        const float low = fromFar ? 1 - amount : 0, high = fromFar ? 1 : amount;
        if (fill.method == FillMethod::Horizontal) return {{low, 0}, {high, 0}, {high, 1}, {low, 1}};
        return {{0, low}, {1, low}, {1, high}, {0, high}};
    }
    case FillMethod::Radial360: {
        static constexpr float ORIGIN_DEGREES[4] = {-90, 0, 90, 180};
        const float start = ORIGIN_DEGREES[std::clamp(fill.origin, 0, 3)];
        const float sign = fill.clockwise ? -1.0f : 1.0f;
        const float sweep = amount * 360.0f;
        std::vector<float> offsets; // the corners the sweep passes, by how far along it they are
        for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
            const float offset = std::fmod(sign * (corner - start) + 720.0f, 360.0f);
            if (offset > 0 && offset < sweep) offsets.push_back(offset);
        }
        std::sort(offsets.begin(), offsets.end());
        std::vector<glm::vec2> outline{glm::vec2(0.5f), SquareEdge(start)};
        for (const float offset : offsets)
            outline.push_back(SquareEdge(start + sign * offset));
        outline.push_back(SquareEdge(start + sign * sweep));
        return outline;
    }
    case FillMethod::None:
        break;
    }
    return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

} // namespace

void BuildImageMesh(const Rect& rect, float rotation, const ImageFill& fill, std::vector<MeshVertex>& out,
                    const Rect& uv) {
    out.clear();
    const float amount = fill.method == FillMethod::None ? 1.0f : std::min(fill.amount, 1.0f);
    if (!(amount > 0) || rect.IsEmpty()) return;

    const glm::vec2 center = rect.Center();
    const float radians = glm::radians(rotation);
    const float c = std::cos(radians), s = std::sin(radians);
    const auto vertex = [&](glm::vec2 unit) {
        const glm::vec2 offset = rect.Min() + unit * rect.Size() - center;
        return MeshVertex{center + glm::vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y),
                          {uv.x + unit.x * uv.width, 1 - (uv.y + unit.y * uv.height)}};
    };
    const std::vector<glm::vec2> outline = ShownOutline(fill, amount);
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        out.push_back(vertex(outline[0]));
        out.push_back(vertex(outline[i]));
        out.push_back(vertex(outline[i + 1]));
    }
}

} // namespace merrowin::engine
