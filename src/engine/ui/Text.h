#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace merrowin::engine {

// A text label of the user interface. It holds the text; drawing it is a backend's business.
class Text final : public Component {
public:
    Text() = default;
    explicit Text(std::string text) : mText(std::move(text)) {}

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }

    std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Text(*this)); }

private:
    Text(const Text& other) = default;

    std::string mText;
};

} // namespace merrowin::engine
