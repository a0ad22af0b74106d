#pragma once

#include "engine/render/Geometry.h"

#include <vector>

namespace merrowin::engine {

// How much of an image shows, like a filled progress bar or a radial timer.
enum class FillMethod {
    None,       // the whole image
    Horizontal, // origin 0 fills from the left, 1 from the right
    Vertical,   // origin 0 fills from the bottom, 1 from the top
    Radial360,  // a sweep about the centre starting at origin 0 bottom, 1 right, 2 top, 3 left
};

struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1; // the proportion shown, clamped to [0, 1]
    int origin = 0;
    bool clockwise = true; // radial sweeps only

    bool operator==(const ImageFill&) const = default;
};

// A point of an image mesh: screen position and texture coordinate (u from the left edge, v from the
// top edge of the image, both 0..1).
struct MeshVertex {
    glm::vec2 position;
    glm::vec2 uv;
};

// Replaces `out` with triangles (three vertices each) covering the shown part of an image placed in
// `rect` and turned by `rotation` degrees counter-clockwise about the rectangle's centre. `uv` is the
// part of the image mapped onto the rectangle (fractions, x from the left, y from the bottom). Nothing
// shows for an amount of 0 or an empty rectangle.
void BuildImageMesh(const Rect& rect, float rotation, const ImageFill& fill, std::vector<MeshVertex>& out,
                    const Rect& uv = {0, 0, 1, 1});

} // namespace merrowin::engine
