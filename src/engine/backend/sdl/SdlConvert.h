#pragma once

#include "engine/Color.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace merrowin::engine {

inline SDL_Color ToSdlColor(const Color& color) {
    const auto channel = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace merrowin::engine
