#pragma once

namespace merrowin::engine {

// An RGBA colour with float channels in [0, 1] (not clamped: tweens may overshoot).
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

} // namespace merrowin::engine
