#pragma once

#include "engine/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/ImageMesh.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace merrowin::engine {

class Sprite;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 32; // the font size in pixels
    Color color;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
};

// Where a block of `size` sits in `area` by the alignment: the block's bottom-left corner. A block
// larger than the area overflows it evenly on the aligned side.
glm::vec2 AlignBlock(const Rect& area, glm::vec2 size, HorizontalAlign horizontal, VerticalAlign vertical);

// One frame's drawing, in screen space (see Geometry.h), in the order it is to appear. The engine
// fills it; a backend turns it into pixels. Colours are multiplied by nothing else.
namespace draw {
struct FillRect {
    Rect rect;
    Color color;
};
struct FillRoundedRect {
    Rect rect;
    float radius;
    Color color;
};
struct FillCircle {
    glm::vec2 center;
    float radius;
    Color color;
};
struct FillPolygon {
    std::vector<glm::vec2> points; // convex
    Color color;
};
struct Line {
    glm::vec2 from;
    glm::vec2 to;
    float width;
    Color color;
};
// A sprite in `rect`, turned `rotation` degrees counter-clockwise about its centre, its colour
// multiplied by `tint`. The sprite is borrowed for the frame (atlases stay loaded for the run). `uv`
// is the part of the sprite shown, as fractions of it (x from the left, y from the bottom): a piece of
// a nine-sliced image shows one of its nine parts. A grayscale image drops the hue of the sprite and
// of the tint.
struct Image {
    const Sprite* sprite;
    Rect rect;
    float rotation;
    Color tint;
    ImageFill fill;
    Rect uv{0, 0, 1, 1};
    bool grayscale = false;
};
// A nine-sliced sprite as one mesh of up to nine quads: the grid's columns `xs` and rows `ys` of `rect`
// on the screen (before the turn) and the same lines in the sprite, `us` and `vs` (fractions, y from the
// bottom). Each piece turns `rotation` degrees counter-clockwise about the whole image's centre; empty
// pieces are left out.
struct SlicedImage {
    const Sprite* sprite;
    Rect rect; // the whole image
    float xs[4];
    float ys[4];
    float us[4];
    float vs[4];
    float rotation;
    Color tint;
    bool grayscale = false; // as an image's

    // Calls `piece(rect, uv)` for each non-empty piece, bottom row first, left to right: the piece's
    // rectangle on the screen (its centre turned into place) and its part of the sprite.
    template <class F> void ForEachPiece(F&& piece) const;
};
// Lines split at '\n', each aligned in `area`, the block of lines aligned as a whole.
struct Text {
    std::string text;
    Rect area;
    TextStyle style;
};
// From here on, drawing shows only inside `rect` (already cut to the clip around it).
struct PushClip {
    Rect rect;
};
// Back to the clip around the one pushed last; none: the whole screen.
struct PopClip {
    std::optional<Rect> restored;
};
} // namespace draw

using DrawCommand =
    std::variant<draw::FillRect, draw::FillRoundedRect, draw::FillCircle, draw::FillPolygon, draw::Line,
                 draw::Image, draw::SlicedImage, draw::Text, draw::PushClip, draw::PopClip>;

namespace draw {
// Where a piece's centre goes when the whole image turns about `center` (cosine `c`, sine `s`).
glm::vec2 TurnAbout(glm::vec2 center, glm::vec2 point, float c, float s);
float CosineOf(float degrees);
float SineOf(float degrees);

template <class F> void SlicedImage::ForEachPiece(F&& piece) const {
    const glm::vec2 center = rect.Center();
    const float c = CosineOf(rotation), s = SineOf(rotation);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (rect.IsEmpty()) continue;
            if (rotation != 0) rect = Rect::FromCenter(TurnAbout(center, rect.Center(), c, s), rect.Size());
            piece(rect, Rect{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]});
        }
}
} // namespace draw

class DrawList {
public:
    // Empties the list for the next frame (keeping its storage); the clear colour stays.
    void Clear();

    // The colour the frame starts from (opaque black at first).
    void SetClearColor(const Color& color) { mClearColor = color; }
    const Color& ClearColor() const { return mClearColor; }

    void FillRect(const Rect& rect, const Color& color);
    void FillRoundedRect(const Rect& rect, float radius, const Color& color);
    void FillCircle(glm::vec2 center, float radius, const Color& color);
    // Throws std::invalid_argument for fewer than 3 points.
    void FillPolygon(std::span<const glm::vec2> points, const Color& color);
    // A box of `size` about `center`, turned `degrees` counter-clockwise (a polygon).
    void FillOrientedBox(glm::vec2 center, glm::vec2 size, float degrees, const Color& color);
    void DrawLine(glm::vec2 from, glm::vec2 to, float width, const Color& color);
    void DrawImage(const Sprite& sprite, const Rect& rect, const Color& tint = {}, const ImageFill& fill = {},
                   float rotation = 0, const Rect& uv = {0, 0, 1, 1}, bool grayscale = false);
    void DrawText(std::string_view text, const Rect& area, const TextStyle& style);
    void DrawSlicedImage(const draw::SlicedImage& image);
    // Moves `count` commands of `from`, from `first` on, to the end of this list (a part of the last
    // frame that this one keeps); they are left moved-from in `from`.
    void TakeFrom(DrawList& from, std::size_t first, std::size_t count);

    // Clips nest: each is cut to the one around it. PopClip throws std::logic_error when none is pushed.
    void PushClip(const Rect& rect);
    void PopClip();
    std::size_t ClipDepth() const { return mClips.size(); }
    // The clip in force; none: the whole screen.
    std::optional<Rect> CurrentClip() const {
        return mClips.empty() ? std::nullopt : std::optional<Rect>(mClips.back());
    }
    // Pops clips until `depth` are left (a drawer tidying up after a drawable).
    void PopClipsTo(std::size_t depth);

    // A point to go back to, dropping whatever was drawn after it (a drawable that failed half-way).
    struct Mark {
        std::size_t commands;
        std::vector<Rect> clips;
    };
    Mark GetMark() const { return {mCommands.size(), mClips}; }
    void RewindTo(const Mark& mark);

    std::span<const DrawCommand> Commands() const { return mCommands; }

private:
    std::vector<DrawCommand> mCommands;
    std::vector<Rect> mClips;
    Color mClearColor{0, 0, 0, 1};
};

} // namespace merrowin::engine
