#pragma once

#include "framework/Singleton.h"

#include <string>
#include <string_view>

namespace merrowin {

// Texts by key in the system language, and the fonts that show them. They come with the text rendering.
class I18N : public Singleton<I18N> {
public:
    // Loads the fonts of the system language; once, by the main scene.
    void Init() override {}
    // The text of a key. Until the text table is loaded every key is unknown, and an unknown key reads
    // as itself without surrounding blanks and line breaks, so missing texts show on screen.
    static std::string T(std::string_view i18NCode) {
        const auto first = i18NCode.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return {};
        const auto last = i18NCode.find_last_not_of(" \t\r\n");
        return std::string(i18NCode.substr(first, last - first + 1));
    }

private:
    friend class Singleton<I18N>;
    I18N() = default;
};

} // namespace merrowin
