#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// Texts by key in the system language, and the fonts that show them. They come with the text rendering.
class I18N : public Singleton<I18N> {
public:
    // Loads the fonts of the system language; once, by the main scene.
    void Init() override {}

private:
    friend class Singleton<I18N>;
    I18N() = default;
};

} // namespace merrowin
