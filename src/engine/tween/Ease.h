#pragma once

namespace merrowin::engine {

// The named easing functions. Each maps normalised time [0, 1] to progress, 0 at 0 and 1 at 1 (the
// Back and Elastic families overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Used by every tween that is not given an ease of its own.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// Progress of `ease` at normalised time t; exactly 0 at t <= 0 and exactly 1 at t >= 1.
float EvaluateEase(Ease ease, float t);

} // namespace merrowin::engine
