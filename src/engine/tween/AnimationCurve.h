#pragma once

#include <vector>

namespace merrowin::engine {

// One key of an easing curve. The tangents (slopes) are used by Hermite interpolation only.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const CurveKey&) const = default;
};

enum class CurveInterpolation { Linear, Hermite };

// A keyframed curve, used as the ease of a tween: normalised time in, progress out. A tween's
// value follows the curve exactly, so a curve that ends below 1 leaves the tween short of its end
// value. Before the first key the curve holds the first key's value, after the last the last one's;
// a curve without keys is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are ordered by time; two keys at the same time are rejected (std::invalid_argument).
    explicit AnimationCurve(std::vector<CurveKey> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Hermite);

    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return mKeys; }
    CurveInterpolation Interpolation() const { return mInterpolation; }
    bool Empty() const { return mKeys.empty(); }

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<CurveKey> mKeys;
    CurveInterpolation mInterpolation = CurveInterpolation::Hermite;
};

} // namespace merrowin::engine
