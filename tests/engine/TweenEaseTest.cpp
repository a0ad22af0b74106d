/*
 * Pins the numbers that EvaluateEase and AnimationCurve return, through direct calls with no
 * engine and no frames. The ease tests go from exact end values, through hand-computed midpoints,
 * to the symmetry that ties each In, Out and InOut family together. The curve tests cover linear
 * and Hermite segments, values outside the keys, key sorting and the keys that the constructor
 * refuses.
 */
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace merrowin::engine;

namespace {

// Only the end-value test walks this table; a new ease is not covered there until it is added by
// hand.
const Ease ALL_EASES[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

} // namespace

// The comparisons are exact, so a formula that merely approaches 0 or 1 must treat its ends
// specially. Input outside 0 to 1 is clamped: -0.5 gives 0 and 1.5 gives 1.
TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : ALL_EASES) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        // NaN compares false with any bound, so a check written as t <= 0 would let it through;
        // the expected result is the start value.
        EXPECT_EQ(EvaluateEase(ease, std::nanf("")), 0.0f);
    }
}

TEST(TweenEase, Midpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The expected values come from the closed formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125,
    // and InBounce at 0.5 is 1 - 0.765625 = 0.234375, the mirror of OutBounce.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(TweenEase, OutIsInMirroredAndInOutIsSymmetric) {
    const Ease pairs[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (const auto& family : pairs) {
        SCOPED_TRACE(static_cast<int>(family[0]));
        // Ten samples from 0.05 to 0.95 step over 0.5, which is why the midpoint has its own check
        // after the loop.
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            // Out(t) = 1 - In(1 - t): for the quadratic pair at t = 0.25 that is 1 - 0.75^2 =
            // 0.4375.
            EXPECT_NEAR(EvaluateEase(family[1], t), 1.0f - EvaluateEase(family[0], 1.0f - t), 2e-5f);
            EXPECT_NEAR(EvaluateEase(family[2], t), 1.0f - EvaluateEase(family[2], 1.0f - t), 2e-5f);
        }
        EXPECT_NEAR(EvaluateEase(family[2], 0.5f), 0.5f, 1e-6f);
    }
}

// Back eases leave the range 0 to 1 between their ends, so the eased value must not be clamped,
// only the input.
TEST(TweenEase, BackOvershootsAndUndershoots) {
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.3f), 0.0f);
}

TEST(AnimationCurve, LinearInterpolationAndHoldsOutsideItsKeys) {
    const AnimationCurve curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, CurveInterpolation::Linear);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
    // Outside the keys the nearest key's value holds. Extending the first segment, whose slope is
    // 2, would give -2 here instead of 0.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.0f);
}

TEST(AnimationCurve, HermiteFollowsTheTangents) {
    // Tangent 1 at both ends of a 0 -> 1 curve is the straight line.
    const AnimationCurve straight({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    EXPECT_NEAR(straight.Evaluate(0.3f), 0.3f, 1e-6f);
    // Flat tangents: the smoothstep curve, 3t^2 - 2t^3.
    const AnimationCurve smooth({{0.0f, 0.0f}, {1.0f, 1.0f}});
    // 3 * 0.0625 - 2 * 0.015625 = 0.15625. Keys given without tangents therefore count as flat.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    // Keys out of order are sorted; a segment longer than 1 scales its tangents.
    const AnimationCurve wide({{2.0f, 2.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}});
    // The segment is 2 long, so time 0.5 is a quarter of the way and the tangents count double:
    // 0.3125 from the values plus 0.1875 from the tangents. Unscaled tangents would give 0.40625.
    EXPECT_NEAR(wide.Evaluate(0.5f), 0.5f, 1e-6f);
}

// Two keys at one time would leave a segment of zero length to divide by. A curve with no keys is
// allowed and evaluates to 0.
TEST(AnimationCurve, RejectsTwoKeysAtOneTimeAndNonFiniteKeys) {
    EXPECT_THROW(AnimationCurve({{0.5f, 0.0f}, {0.5f, 1.0f}}), std::invalid_argument);
    EXPECT_THROW(AnimationCurve({{std::nanf(""), 0.0f}}), std::invalid_argument);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}
