/*
 * Records a frame's drawing as a list of commands and keeps the stack of open clips beside it. The
 * drawing methods append one command each; PushClip and PopClip change the stack and append a
 * command too, so the commands carry finished clip rectangles and a backend needs no stack.
 * GetMark and RewindTo save and restore both together.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Shapes.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <iterator>
#include <stdexcept>

namespace merrowin::engine {

glm::vec2 AlignBlock(const Rect& area, glm::vec2 size, HorizontalAlign horizontal, VerticalAlign vertical) {
    const float x = horizontal == HorizontalAlign::Left     ? area.x
                    : horizontal == HorizontalAlign::Center ? area.x + (area.width - size.x) * 0.5f
                                                            : area.x + area.width - size.x;
    // y runs upwards, so Bottom is the area's own y and Top adds the spare height.
    const float y = vertical == VerticalAlign::Bottom   ? area.y
                    : vertical == VerticalAlign::Middle ? area.y + (area.height - size.y) * 0.5f
                                                        : area.y + area.height - size.y;
    return {x, y};
}

namespace draw {
glm::vec2 TurnAbout(glm::vec2 center, glm::vec2 point, float c, float s) {
    const glm::vec2 offset = point - center;
    // With y up this turns counter-clockwise: at 90 degrees (c 0, s 1) the offset (1, 0) becomes
    // (0, 1).
    return center + glm::vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
}
float CosineOf(float degrees) {
    return std::cos(glm::radians(degrees));
}
float SineOf(float degrees) {
    return std::sin(glm::radians(degrees));
}
} // namespace draw

void DrawList::Clear() {
    mCommands.clear();
    // A clip left open in one frame would otherwise cut the clips of the next.
    mClips.clear();
}

void DrawList::FillRect(const Rect& rect, const Color& color) {
    mCommands.emplace_back(draw::FillRect{rect, color});
}

void DrawList::FillRoundedRect(const Rect& rect, float radius, const Color& color) {
    mCommands.emplace_back(draw::FillRoundedRect{rect, radius, color});
}

void DrawList::FillCircle(glm::vec2 center, float radius, const Color& color) {
    mCommands.emplace_back(draw::FillCircle{center, radius, color});
}

void DrawList::FillPolygon(std::span<const glm::vec2> points, const Color& color) {
    if (points.size() < 3) throw std::invalid_argument("a polygon needs at least 3 points");
    mCommands.emplace_back(draw::FillPolygon{{points.begin(), points.end()}, color});
}

void DrawList::FillOrientedBox(glm::vec2 center, glm::vec2 size, float degrees, const Color& color) {
    const auto corners = OrientedBoxCorners(center, size, degrees);
    FillPolygon(corners, color);
}

void DrawList::DrawLine(glm::vec2 from, glm::vec2 to, float width, const Color& color) {
    mCommands.emplace_back(draw::Line{from, to, width, color});
}

void DrawList::DrawImage(const Sprite& sprite, const Rect& rect, const Color& tint, const ImageFill& fill,
                         float rotation, const Rect& uv, bool grayscale) {
    mCommands.emplace_back(draw::Image{&sprite, rect, rotation, tint, fill, uv, grayscale});
}

void DrawList::DrawText(std::string_view text, const Rect& area, const TextStyle& style) {
    // The text is copied, so the caller's characters need not outlive the call.
    mCommands.emplace_back(draw::Text{std::string(text), area, style});
}

void DrawList::DrawSlicedImage(const draw::SlicedImage& image) {
    mCommands.emplace_back(image);
}

// The range must lie within `from`, which must be another list, since the insertion may move this
// list's storage. `from` keeps its length, so indices into it still hold for further calls.
void DrawList::TakeFrom(DrawList& from, std::size_t first, std::size_t count) {
    const auto start = from.mCommands.begin() + static_cast<std::ptrdiff_t>(first);
    mCommands.insert(mCommands.end(), std::make_move_iterator(start),
                     std::make_move_iterator(start + static_cast<std::ptrdiff_t>(count)));
}

void DrawList::PushClip(const Rect& rect) {
    // Only the innermost clip is needed, as it was itself cut to those around it.
    const Rect clip = mClips.empty() ? rect : rect.Intersect(mClips.back());
    mClips.push_back(clip);
    mCommands.emplace_back(draw::PushClip{clip});
}

void DrawList::PopClip() {
    if (mClips.empty()) throw std::logic_error("PopClip without a clip pushed");
    mClips.pop_back();
    // Read after the pop, so back() is now the surrounding clip.
    mCommands.emplace_back(draw::PopClip{mClips.empty() ? std::nullopt : std::optional<Rect>(mClips.back())});
}

void DrawList::PopClipsTo(std::size_t depth) {
    // Each clip goes through PopClip so that its end is recorded; a depth at or above the current
    // one changes nothing.
    while (mClips.size() > depth)
        PopClip();
}

void DrawList::RewindTo(const Mark& mark) {
    // The list may already be shorter than the mark, for instance after Clear; erasing would then
    // start past the end.
    if (mark.commands < mCommands.size())
        mCommands.erase(mCommands.begin() + static_cast<std::ptrdiff_t>(mark.commands), mCommands.end());
    // The whole stack is put back, so clips popped since the mark return. No PopClip is recorded,
    // because the commands that changed the clips are dropped as well.
    mClips = mark.clips;
}

} // namespace merrowin::engine
