#pragma once

#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace merrowin::engine {

// What the two kinds of user-interface text share: the text itself. Self is the concrete kind, so
// that a copied object gets a text of the same kind.
template <class Self> class TextElement : public Graphic {
public:
    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Self(static_cast<const Self&>(*this)));
    }

protected:
    explicit TextElement(std::string text) : mText(std::move(text)) {}
    TextElement(const TextElement& other) = default;

private:
    std::string mText;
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
