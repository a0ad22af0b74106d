#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace merrowin::engine {

// What the two kinds of user-interface text share: the text, its size in canvas units and its
// alignment in the element's rectangle. Self is the concrete kind, so that a copied object gets a
// text of the same kind.
template <class Self> class TextElement : public Graphic {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    float FontSize() const { return mFontSize; }
    void SetFontSize(float size) { mFontSize = size; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
        mHorizontal = horizontal;
        mVertical = vertical;
    }

    // Drawn upright (a turn moves it, not its letters), scaled with the element.
    void Draw(DrawContext& context) override {
        if (mText.empty()) return;
        const Rect area = ScreenRect(context.view);
        const float scale = Size().y > 0 ? area.height / Size().y : 1.0f;
        context.list.DrawText(mText, area, {mFontSize * scale, GetColor(), mHorizontal, mVertical});
    }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Self(static_cast<const Self&>(*this)));
    }

protected:
    explicit TextElement(std::string text) : mText(std::move(text)) {}
    TextElement(const TextElement& other) = default;

private:
    std::string mText;
    float mFontSize = 36;
    HorizontalAlign mHorizontal = HorizontalAlign::Center;
    VerticalAlign mVertical = VerticalAlign::Middle;
};

// A plain text label, drawn with the backend's default font.
class Text final : public TextElement<Text> {
public:
    explicit Text(std::string text = {}) : TextElement(std::move(text)) {}

private:
    friend class TextElement<Text>;
    Text(const Text& other) = default;
};

// A text drawn from the game's font assets (with their fallback fonts): the kind most windows use.
class FontText final : public TextElement<FontText> {
public:
    explicit FontText(std::string text = {}) : TextElement(std::move(text)) {}

private:
    friend class TextElement<FontText>;
    FontText(const FontText& other) = default;
};

} // namespace merrowin::engine
