#pragma once

#include "framework/Singleton.h"

#include <string>

namespace merrowin {

// Texts by key in the system language, and the fonts that show them. They come with the text rendering.
class I18N : public Singleton<I18N> {
public:
    // Loads the fonts of the system language; once, by the main scene.
    void Init() override {}
    // The text of `key`; the key itself until the language texts come with the text rendering.
    static std::string T(const std::string& key) { return key; }

private:
    friend class Singleton<I18N>;
    I18N() = default;
};

} // namespace merrowin
