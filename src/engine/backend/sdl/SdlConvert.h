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

// Erases the entries of a cache (values with a `lastFrame`) unused for more than `keep` frames by
// `frame`, after `release(value)`; `release` returns false for an entry that must stay.
template <class Map, class Release> void DropUnused(Map& cache, long frame, long keep, Release release) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastFrame > keep && release(it->second))
            it = cache.erase(it);
        else
            ++it;
    }
}

} // namespace merrowin::engine
