#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

class Asset;
class Material;
class TextMetrics;

// The result of laying a text out in a rectangle: its lines and the font size they are drawn at.
struct TextLayout {
    std::vector<std::string> lines;
    float fontSize = 0;
    glm::vec2 size{0.0f}; // the block of lines, canvas units

    std::string Joined() const; // lines joined by '\n'
};

// What the two kinds of user-interface text share. The text is a literal, or a localisation key
// resolved through the localiser hook (the key shows as itself until one is installed). With rich
// text on, markup tags (<b>, <i>, <color=…>, <size=…> and their ends) are dropped from what shows;
// in plain-text mode (rich text off, for what players type) every character shows as typed. Lines
// break at '\n' and, with wrapping on, at the last space that fits (a word longer than the width
// breaks between characters). Best fit picks the largest whole font size from its maximum down to
// its minimum at which the text fits the rectangle. Outline and shadow are copies of the text in
// their colour behind it, offset by their distance. Text is measured with TextMetrics::Current()
// (the window's font, or the fixed metrics headless), so the same text lays out the same way in
// tests on every machine.
class TextGraphic : public Graphic {
public:
    // The localiser: key → text. Null: keys show as themselves.
    using Localizer = std::function<std::string(std::string_view key)>;
    static void SetLocalizer(Localizer localizer);

    // The source text (after localisation), markup and all.
    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    const std::string& Key() const { return mKey; }
    // Shows the localised text of `key`; an empty key goes back to a literal (the current text stays).
    void SetKey(std::string key);
    // Resolves the key again (after the language changed).
    void Relocalize();

    float FontSize() const { return mFontSize; }
    void SetFontSize(float size) {
        if (size == mFontSize) return;
        mFontSize = size;
        MarkChanged();
    }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
        mHorizontal = horizontal;
        mVertical = vertical;
        MarkChanged();
    }
    HorizontalAlign Horizontal() const { return mHorizontal; }
    VerticalAlign Vertical() const { return mVertical; }
    bool Wrap() const { return mWrap; }
    void SetWrap(bool wrap) {
        mWrap = wrap;
        MarkChanged();
    }
    bool BestFit() const { return mBestFit; }
    float BestFitMin() const { return mBestFitMin; }
    float BestFitMax() const { return mBestFitMax; }
    // Sizes are clamped to 1 and above; a minimum above the maximum is lowered to it.
    void SetBestFit(bool bestFit, float minSize = 10, float maxSize = 40);
    float LineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing) {
        mLineSpacing = spacing;
        MarkChanged();
    }
    bool RichText() const { return mRichText; }
    void SetRichText(bool rich) {
        mRichText = rich;
        MarkChanged();
    }
    void SetOutline(bool enabled, const Color& color = {0, 0, 0, 1}, glm::vec2 distance = {1, 1});
    void SetShadow(bool enabled, const Color& color = {0, 0, 0, 0.5f}, glm::vec2 distance = {1, 1});
    bool HasOutline() const { return mOutline.enabled; }
    bool HasShadow() const { return mShadow.enabled; }

    // The font asset the text is set in, and the material variant of that font (outline, underlay…)
    // it is drawn with; both borrowed, as fonts and their materials live for the run. Null: the
    // backend's default face. The drawing interface carries neither yet: every text is drawn in the
    // window's one face, with the text's own outline and shadow.
    const Asset* Font() const { return mFont; }
    void SetFont(const Asset* font) {
        mFont = font;
        MarkChanged();
    }
    const Material* FontSharedMaterial() const { return mFontSharedMaterial; }
    void SetFontSharedMaterial(const Material* material) {
        mFontSharedMaterial = material;
        MarkChanged();
    }

    // The text as it shows: markup dropped in rich text, as typed in plain-text mode.
    std::string DisplayText() const;
    // The layout in the current rectangle with the current metrics.
    TextLayout Layout() const { return Layout(TextMetrics::Current(), LocalRect().Size()); }
    TextLayout Layout(const TextMetrics& metrics, glm::vec2 area) const;
    // What a content-size fitter gives it: the unwrapped text at the font size (with wrapping, the
    // current width and the wrapped height).
    glm::vec2 PreferredSize() const;
    glm::vec2 PreferredLayoutSize() const override { return PreferredSize(); }

    // Moves single characters of a one-line text off their place (canvas units, one entry per shown
    // character, markup left out); an empty list draws the text as a whole. Letter effects use it.
    void SetCharacterOffsets(std::vector<glm::vec2> offsets) {
        if (offsets == mCharacterOffsets) return;
        mCharacterOffsets = std::move(offsets);
        MarkChanged();
    }
    const std::vector<glm::vec2>& CharacterOffsets() const { return mCharacterOffsets; }

    // Drawn upright (a turn moves it, not its letters), scaled with the element.
    void Draw(DrawContext& context) override;

protected:
    explicit TextGraphic(std::string text) : mText(std::move(text)) {}
    TextGraphic(const TextGraphic& other) = default;

private:
    struct Effect {
        bool enabled = false;
        Color color;
        glm::vec2 distance{1.0f};
    };
    std::string mText;
    std::string mKey;
    float mFontSize = 36;
    HorizontalAlign mHorizontal = HorizontalAlign::Center;
    VerticalAlign mVertical = VerticalAlign::Middle;
    bool mWrap = false;
    bool mBestFit = false;
    float mBestFitMin = 10;
    float mBestFitMax = 40;
    float mLineSpacing = 1;
    bool mRichText = true;
    Effect mOutline;
    Effect mShadow;
    const Asset* mFont = nullptr;
    const Material* mFontSharedMaterial = nullptr;
    std::vector<glm::vec2> mCharacterOffsets;
    // The settings a layout depends on besides the text, the area and the font size.
    struct LayoutFlags {
        bool wrap, bestFit, richText;
        float bestFitMin, bestFitMax, lineSpacing;
        bool operator==(const LayoutFlags&) const = default;
    };
    LayoutFlags Flags() const { return {mWrap, mBestFit, mRichText, mBestFitMin, mBestFitMax, mLineSpacing}; }
    // The last layout drawn, kept while nothing it depends on changes.
    struct Cached {
        std::string text;
        glm::vec2 area{-1.0f};
        float fontSize = -1;
        const TextMetrics* metrics = nullptr;
        LayoutFlags flags{};
        TextLayout layout;
        std::string joined;
    };
    mutable Cached mCache;
};

// Self is the concrete kind, so that a copied object gets a text of the same kind.
template <class Self> class TextElement : public TextGraphic {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Self(static_cast<const Self&>(*this)));
    }

protected:
    explicit TextElement(std::string text) : TextGraphic(std::move(text)) {}
    TextElement(const TextElement& other) = default;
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
