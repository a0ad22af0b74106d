#pragma once

#include "engine/tween/AnimationCurve.h"

// Tween settings kept on the configuration assets: durations in seconds, easing curves from 0 to
// 1 over normalised time, delays.
namespace merrowin {

struct AnimationParam {
    engine::AnimationCurve AnimationCurve;
    float Duration = 0.0f;
};

struct DelayAnimationParam {
    float Delay = 0.0f;
    engine::AnimationCurve AnimationCurve;
    float Duration = 0.0f;
};

// Separate easing curves for the two axes of one move.
struct AnimationParamXY {
    engine::AnimationCurve AnimationCurveX;
    engine::AnimationCurve AnimationCurveY;
    float Duration = 0.0f;
};

// A spin: callers turn by circle x 360 degrees about z with `param`.
struct AnimationRotateParam {
    AnimationParam param;
    float circle = 0.0f;
};

struct ShakeAnimationParam {
    float Duration = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    int Vibrato = 10;
    float Randomness = 90.0f; // degrees
    bool FadeOut = true;
};

} // namespace merrowin
