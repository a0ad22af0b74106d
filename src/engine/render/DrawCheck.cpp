/*
 * Compares draw commands and puts them into words. SameDrawCommand first matches the kinds, then
 * hands both commands to the Same overload for that kind, which compares field by field.
 * DescribeDrawCommands joins the texts that DescribeDrawCommand builds with the Put helpers. A new
 * kind of command needs a Same overload and a branch in DescribeDrawCommand.
 */
#include "engine/render/DrawCheck.h"

#include "engine/assets/Sprite.h"

#include <algorithm>
#include <sstream>
#include <type_traits>

namespace merrowin::engine {
namespace {

void Put(std::ostringstream& out, const Rect& rect) {
    out << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}

void Put(std::ostringstream& out, const Color& color) {
    out << '(' << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

void Put(std::ostringstream& out, const Sprite* sprite) {
    if (sprite)
        out << '"' << sprite->Name() << '"';
    else
        out << "(no sprite)";
}

// The Same overloads compare floats exactly, with no tolerance: a shift of a fraction of a pixel
// counts as a difference.
bool Same(const draw::FillRect& a, const draw::FillRect& b) {
    return a.rect == b.rect && a.color == b.color;
}
bool Same(const draw::FillRoundedRect& a, const draw::FillRoundedRect& b) {
    return a.rect == b.rect && a.radius == b.radius && a.color == b.color;
}
bool Same(const draw::FillCircle& a, const draw::FillCircle& b) {
    return a.center == b.center && a.radius == b.radius && a.color == b.color;
}
bool Same(const draw::FillPolygon& a, const draw::FillPolygon& b) {
    // The order of the points matters: the same outline started from another corner is different.
    return a.points == b.points && a.color == b.color;
}
bool Same(const draw::Line& a, const draw::Line& b) {
    return a.from == b.from && a.to == b.to && a.width == b.width && a.color == b.color;
}
// Sprites are compared by address, so two Sprite objects with the same picture are different.
bool Same(const draw::Image& a, const draw::Image& b) {
    return a.sprite == b.sprite && a.rect == b.rect && a.rotation == b.rotation && a.tint == b.tint &&
           a.fill == b.fill && a.uv == b.uv && a.grayscale == b.grayscale;
}
bool Same(const draw::SlicedImage& a, const draw::SlicedImage& b) {
    // The grid lines are plain arrays, for which == would compare addresses; std::equal compares
    // the four values.
    return a.sprite == b.sprite && a.rect == b.rect && std::equal(a.xs, a.xs + 4, b.xs) &&
           std::equal(a.ys, a.ys + 4, b.ys) && std::equal(a.us, a.us + 4, b.us) &&
           std::equal(a.vs, a.vs + 4, b.vs) && a.rotation == b.rotation && a.tint == b.tint &&
           a.grayscale == b.grayscale;
}
bool Same(const draw::Text& a, const draw::Text& b) {
    // TextStyle has no equality operator of its own, so its fields are listed here; one added to
    // it must be added here as well.
    return a.text == b.text && a.area == b.area && a.style.size == b.style.size &&
           a.style.color == b.style.color && a.style.horizontal == b.style.horizontal &&
           a.style.vertical == b.style.vertical;
}
bool Same(const draw::PushClip& a, const draw::PushClip& b) {
    return a.rect == b.rect;
}
bool Same(const draw::PopClip& a, const draw::PopClip& b) {
    // Two ends of clip match when both go back to the same rectangle or both to the whole screen.
    return a.restored == b.restored;
}

} // namespace

bool SameDrawCommand(const DrawCommand& a, const DrawCommand& b) {
    // This has to come first: std::get below throws std::bad_variant_access when b holds another
    // kind.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& first) {
            using T = std::decay_t<decltype(first)>;
            return Same(first, std::get<T>(b));
        },
        a);
}

// The text is a summary and leaves out some fields, such as an image's uv, a text's alignment and
// the clip a PopClip restores. Two commands that SameDrawCommand tells apart can therefore read
// the same.
std::string DescribeDrawCommand(const DrawCommand& command) {
    std::ostringstream out;
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, draw::FillRect>) {
                out << "rectangle ";
                Put(out, c.rect);
                out << " colour ";
                Put(out, c.color);
            } else if constexpr (std::is_same_v<T, draw::FillRoundedRect>) {
                out << "rounded rectangle ";
                Put(out, c.rect);
                out << " radius " << c.radius << " colour ";
                Put(out, c.color);
            } else if constexpr (std::is_same_v<T, draw::FillCircle>) {
                out << "circle at (" << c.center.x << ", " << c.center.y << ") radius " << c.radius
                    << " colour ";
                Put(out, c.color);
            } else if constexpr (std::is_same_v<T, draw::FillPolygon>) {
                // front() needs at least one point; DrawList::FillPolygon refuses fewer than
                // three.
                out << "polygon of " << c.points.size() << " points from (" << c.points.front().x << ", "
                    << c.points.front().y << ") colour ";
                Put(out, c.color);
            } else if constexpr (std::is_same_v<T, draw::Line>) {
                out << "line (" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y
                    << ") width " << c.width << " colour ";
                Put(out, c.color);
            } else if constexpr (std::is_same_v<T, draw::Image> || std::is_same_v<T, draw::SlicedImage>) {
                out << (std::is_same_v<T, draw::Image> ? "image " : "sliced image ");
                Put(out, c.sprite);
                out << ' ';
                Put(out, c.rect);
                if (c.rotation != 0) out << " turned " << c.rotation;
                out << " tint ";
                Put(out, c.tint);
                // The test is made at compile time because a SlicedImage has no fill member to
                // read.
                if constexpr (std::is_same_v<T, draw::Image>)
                    if (c.fill.method != FillMethod::None) out << " filled " << c.fill.amount;
                if (c.grayscale) out << " grey";
            } else if constexpr (std::is_same_v<T, draw::Text>) {
                out << "text \"" << c.text << "\" in ";
                Put(out, c.area);
                out << " size " << c.style.size << " colour ";
                Put(out, c.style.color);
            } else if constexpr (std::is_same_v<T, draw::PushClip>) {
                out << "clip to ";
                Put(out, c.rect);
            } else if constexpr (std::is_same_v<T, draw::PopClip>) {
                // Nothing of c is printed here: the restored clip is not shown.
                out << "end of clip";
            }
        },
        command);
    return out.str();
}

std::string DescribeDrawCommands(std::span<const DrawCommand> commands, std::size_t most) {
    if (commands.empty()) return "nothing";
    std::string text;
    // With five commands and most at 3, the result is the first three joined by "; ", then "; and
    // 2 more".
    for (std::size_t i = 0; i < commands.size() && i < most; ++i)
        text += (i ? "; " : "") + DescribeDrawCommand(commands[i]);
    // The comparison also keeps the unsigned subtraction from wrapping round.
    if (commands.size() > most) text += "; and " + std::to_string(commands.size() - most) + " more";
    return text;
}

} // namespace merrowin::engine
