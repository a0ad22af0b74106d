/*
 * Checks and orders a curve's keys once, at construction, so that Evaluate can search them by time
 * and divide by the gap between neighbours. Times outside the keys take the nearest end value;
 * between two keys the result is a straight blend or a cubic Hermite polynomial.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace merrowin::engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys, CurveInterpolation interpolation)
    : mKeys(std::move(keys)), mInterpolation(interpolation) {
    // Runs before the sort, because a NaN time would break the ordering stable_sort depends on.
    for (const CurveKey& key : mKeys) {
        if (!std::isfinite(key.time) || !std::isfinite(key.value))
            throw std::invalid_argument("AnimationCurve: key time and value must be finite");
    }
    std::stable_sort(mKeys.begin(), mKeys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    // Equal times are neighbours after sorting. Rejecting them keeps `span` in Evaluate from being
    // zero.
    for (size_t i = 1; i < mKeys.size(); ++i) {
        if (mKeys[i].time == mKeys[i - 1].time)
            throw std::invalid_argument("AnimationCurve: two keys at time " + std::to_string(mKeys[i].time));
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (mKeys.empty()) return 0.0f;
    // Negated so that a NaN time also ends here.
    if (!(time > mKeys.front().time)) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;

    // The guards above leave `time` strictly inside the keys, so `next` is neither the first key
    // nor the end.
    const auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& k1 = *next;
    const CurveKey& k0 = *(next - 1);
    const float span = k1.time - k0.time;
    const float s = (time - k0.time) / span;
    if (mInterpolation == CurveInterpolation::Linear) return k0.value * (1.0f - s) + k1.value * s;

    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time; `span` converts them to slopes per unit of s.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace merrowin::engine
