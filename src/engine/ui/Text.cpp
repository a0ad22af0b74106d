/*
 * Breaks text into lines that fit a rectangle and draws them with optional shadow and outline
 * copies. The source text is first resolved from a key if there is one, then stripped of markup,
 * split at newlines, wrapped and measured. Draw keeps the resulting layout in a cache and repeats
 * this work only when the text, local area, font size, metrics or layout settings differ. Layout
 * works in local units, and Draw applies the screen scale afterwards.
 */
#include "engine/ui/Text.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace merrowin::engine {

namespace {

// One localizer shared by all texts, created on first use so it does not depend on the order in
// which static objects are initialised.
TextGraphic::Localizer& GlobalLocalizer() {
    static TextGraphic::Localizer localizer;
    return localizer;
}

// The markup tags rich text understands: <b>, <i>, <color=…>, <size=…> and their ends.
bool IsMarkupTag(std::string_view tag) {
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    const bool takesValue = tag.find('=') != std::string_view::npos;
    if (name == "b" || name == "i") return !takesValue;
    // A value is not demanded here, since the end tags carry none; a bare <color> is therefore
    // dropped as well.
    return name == "color" || name == "size";
}

// Drops only recognised tags and keeps any other '<' as text: "a<b>b</b> <3" shows as "ab <3".
std::string StripMarkup(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i + 1);
            if (end != std::string::npos && IsMarkupTag(std::string_view(text).substr(i + 1, end - i - 1))) {
                i = end;
                continue;
            }
        }
        shown.push_back(text[i]);
    }
    return shown;
}

// Steps over one UTF-8 character by skipping continuation bytes (10xxxxxx), so a two-byte
// character at 0 gives 2. Called at the end of the text it returns one past the size, which is
// what ends the search loop in WrapParagraph.
std::size_t NextCodePoint(std::string_view text, std::size_t at) {
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

// Greedy wrapping of one paragraph (no '\n') at `width`.
void WrapParagraph(std::string_view paragraph, float size, float width, const TextMetrics& metrics,
                   std::vector<std::string>& lines) {
    const auto fits = [&](std::string_view text) {
        // The small slack keeps rounding in the measurement from breaking a line that fits
        // exactly.
        return metrics.MeasureText(text, size).x <= width + 0.001f;
    };
    std::string line;
    std::size_t at = 0;
    // The test includes the end position, so an empty paragraph still makes one pass, and a
    // trailing space is followed by an empty word that keeps the space in the line.
    while (at <= paragraph.size()) {
        const std::size_t space = paragraph.find(' ', at);
        const std::string_view word =
            paragraph.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (fits(candidate)) {
            line = std::move(candidate);
        } else {
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
            // A word wider than the line breaks between its characters.
            std::string_view rest = word;
            while (!rest.empty() && !fits(rest)) {
                // At least one character is taken even if it is too wide by itself; otherwise the
                // loop would never end. With room for three equal characters, "abcdefgh" gives
                // "abc" and "def", and "gh" is left over.
                std::size_t cut = NextCodePoint(rest, 0);
                for (std::size_t next = NextCodePoint(rest, cut);
                     next <= rest.size() && fits(rest.substr(0, next)); next = NextCodePoint(rest, next))
                    cut = next;
                lines.emplace_back(rest.substr(0, cut));
                rest.remove_prefix(cut);
            }
            // The leftover piece stays open as the current line, so following words can still join
            // it.
            line = std::string(rest);
        }
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    lines.push_back(std::move(line));
}

} // namespace

std::string TextLayout::Joined() const {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) joined.push_back('\n');
        joined += lines[i];
    }
    return joined;
}

// Texts already showing a key keep their current text until Relocalize is called on them.
void TextGraphic::SetLocalizer(Localizer localizer) {
    GlobalLocalizer() = std::move(localizer);
}

void TextGraphic::SetText(std::string text) {
    // The key goes even when the text is the same, so that a later Relocalize cannot replace the
    // literal.
    mKey.clear();
    if (text == mText) return;
    mText = std::move(text);
    MarkChanged();
}

void TextGraphic::SetKey(std::string key) {
    mKey = std::move(key);
    Relocalize();
}

void TextGraphic::Relocalize() {
    if (mKey.empty()) return;
    const Localizer& localizer = GlobalLocalizer();
    std::string text = localizer ? localizer(mKey) : mKey;
    if (text == mText) return;
    mText = std::move(text);
    MarkChanged();
}

void TextGraphic::SetBestFit(bool bestFit, float minSize, float maxSize) {
    mBestFit = bestFit;
    // The maximum is settled first because the minimum is clamped against it: a request for 50 to
    // 40 ends as 40 to 40.
    mBestFitMax = std::max(1.0f, maxSize);
    mBestFitMin = std::clamp(minSize, 1.0f, mBestFitMax);
    MarkChanged();
}

void TextGraphic::SetOutline(bool enabled, const Color& color, glm::vec2 distance) {
    mOutline = {enabled, color, distance};
    MarkChanged();
}

void TextGraphic::SetShadow(bool enabled, const Color& color, glm::vec2 distance) {
    mShadow = {enabled, color, distance};
    MarkChanged();
}

std::string TextGraphic::DisplayText() const {
    return mRichText ? StripMarkup(mText) : mText;
}

TextLayout TextGraphic::Layout(const TextMetrics& metrics, glm::vec2 area) const {
    const std::string shown = DisplayText();
    const auto layoutAt = [&](float size) {
        TextLayout layout;
        layout.fontSize = size;
        std::string_view rest = shown;
        while (true) {
            const std::size_t newline = rest.find('\n');
            // Without a newline the count is npos, which takes the whole remainder. Empty
            // paragraphs are kept, so "a\n\nb" gives three lines.
            const std::string_view paragraph = rest.substr(0, newline);
            if (mWrap)
                WrapParagraph(paragraph, size, area.x, metrics, layout.lines);
            else
                layout.lines.emplace_back(paragraph);
            if (newline == std::string_view::npos) break;
            rest.remove_prefix(newline + 1);
        }
        const glm::vec2 measured = metrics.MeasureText(layout.Joined(), size);
        // Line spacing scales the whole block's height: a measured 60 at spacing 1.5 counts as 90,
        // and best fit compares that figure.
        layout.size = {measured.x, measured.y * mLineSpacing};
        return layout;
    };
    if (!mBestFit) return layoutAt(mFontSize);
    // Tries sizes downwards in steps of one, laying the text out anew at each. With limits 10 and
    // 40 it tests 40 down to 11, then returns 10 without testing whether it fits. The plain font
    // size plays no part here.
    for (float size = std::floor(mBestFitMax); size > mBestFitMin; size -= 1) {
        TextLayout layout = layoutAt(size);
        if (layout.size.x <= area.x + 0.001f && layout.size.y <= area.y + 0.001f) return layout;
    }
    return layoutAt(mBestFitMin);
}

glm::vec2 TextGraphic::PreferredSize() const {
    const TextMetrics& metrics = TextMetrics::Current();
    // The endless height leaves the width as the only limit on best fit.
    if (mWrap) return {LocalRect().width, Layout(metrics, {LocalRect().width, INFINITY}).size.y};
    const glm::vec2 measured = metrics.MeasureText(DisplayText(), mFontSize);
    return {measured.x, measured.y * mLineSpacing};
}

void TextGraphic::Draw(DrawContext& context) {
    if (mText.empty()) return;
    const ScreenPlacement placement = Placement(context);
    const Rect& area = placement.rect;
    const Rect& local = placement.local;
    // Screen size per local unit, taken from the heights: a rectangle 50 high drawn 100 high gives
    // 2. A rectangle without height falls back to 1 to avoid dividing by zero.
    const float scale = local.height > 0 ? area.height / local.height : 1.0f;

    Cached& cache = mCache;
    const TextMetrics& metrics = context.backend;
    // The screen scale is left out on purpose of this comparison: the layout is in local units, so
    // zooming reuses it. A new setting that affects Layout must be added to LayoutFlags, or stale
    // lines would be drawn.
    if (cache.text != mText || cache.area != local.Size() || cache.fontSize != mFontSize ||
        cache.metrics != &metrics || cache.flags != Flags()) {
        cache.text = mText;
        cache.area = local.Size();
        cache.fontSize = mFontSize;
        cache.metrics = &metrics;
        cache.flags = Flags();
        cache.layout = Layout(metrics, local.Size());
        cache.joined = cache.layout.Joined();
    }
    // Text made only of markup is not empty in mText but has nothing to show.
    if (cache.joined.empty()) return;
    TextStyle style{cache.layout.fontSize * scale, DrawColor(context), mHorizontal, mVertical};
    // One line with moved characters is drawn character by character, each where the whole line puts it.
    const bool byCharacter = !mCharacterOffsets.empty() && cache.layout.lines.size() == 1;
    const auto drawText = [&](const Rect& at, const TextStyle& look) {
        if (!byCharacter) return context.list.DrawText(cache.joined, at, look);
        const std::string& line = cache.joined;
        const float width = metrics.MeasureText(line, look.size).x;
        float x = at.x;
        if (look.horizontal == HorizontalAlign::Center) x += (at.width - width) / 2.0f;
        if (look.horizontal == HorizontalAlign::Right) x += at.width - width;
        TextStyle left = look;
        // The alignment is already worked into x, so each character is placed from its left edge;
        // keeping the original alignment would shift it a second time.
        left.horizontal = HorizontalAlign::Left;
        std::size_t index = 0;
        for (std::size_t begin = 0; begin < line.size(); ++index) {
            std::size_t end = begin + 1;
            while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
                ++end;
            const std::string_view character(line.data() + begin, end - begin);
            // Measures the whole prefix rather than adding up single widths, so each character
            // lands where the unbroken line would put it.
            const float before = metrics.MeasureText(std::string_view(line.data(), begin), look.size).x;
            // Offsets are indexed by character, not byte, and characters beyond the end of the
            // list stay in place.
            const glm::vec2 offset =
                index < mCharacterOffsets.size() ? mCharacterOffsets[index] * scale : glm::vec2(0.0f);
            const float own = metrics.MeasureText(character, look.size).x;
            context.list.DrawText(character, {x + before + offset.x, at.y + offset.y, own + 1.0f, at.height},
                                  left);
            begin = end;
        }
    };
    const auto copy = [&](const Effect& effect, glm::vec2 offset) {
        TextStyle shifted = style;
        // The effect fades with the text: an effect alpha of 0.5 under a context alpha of 0.5 and
        // an opaque graphic gives 0.25.
        shifted.color = effect.color.WithAlpha(effect.color.a * context.alpha * GetColor().a);
        drawText({area.x + offset.x, area.y + offset.y, area.width, area.height}, shifted);
    };
    // The vertical distance is negated, so a distance of (1, 1) at scale 2 shifts the copy by (2,
    // -2).
    if (mShadow.enabled) copy(mShadow, glm::vec2(mShadow.distance.x, -mShadow.distance.y) * scale);
    if (mOutline.enabled) {
        const glm::vec2 d = mOutline.distance * scale;
        // Four diagonal copies surround the text. They come after the shadow and before the text
        // itself, which must be drawn last to lie on top.
        for (const glm::vec2 offset : {glm::vec2(-d.x, -d.y), glm::vec2(d.x, -d.y), glm::vec2(-d.x, d.y), d})
            copy(mOutline, offset);
    }
    drawText(area, style);
}

} // namespace merrowin::engine
