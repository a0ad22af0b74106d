#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace merrowin {

// Marks a text of a window template with its key: the window shows the key's text each time it opens.
class I18NTextTag final : public engine::Component {
public:
    I18NTextTag() = default;
    explicit I18NTextTag(std::string code) : i18nCode(std::move(code)) {}

    bool ignore = false; // set on templates; the refresh does not read it
    std::string i18nCode;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<I18NTextTag>(*this); }
};

} // namespace merrowin
