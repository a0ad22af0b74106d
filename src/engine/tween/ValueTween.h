#pragma once

#include "engine/Color.h"
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace merrowin::engine {

// How a tweened type is blended, added (relative tweens) and measured (speed-based tweens). The
// blend is written a * (1 - p) + b * p so that progress 0 and 1 give the ends exactly.
template <class T> struct TweenValue {
    static T Lerp(const T& a, const T& b, float p) { return a * (1.0f - p) + b * p; }
    static T Add(const T& a, const T& b) { return a + b; }
    static float Distance(const T& a, const T& b) {
        if constexpr (std::is_same_v<T, float>)
            return std::fabs(b - a);
        else
            return glm::length(b - a);
    }
};

template <> struct TweenValue<glm::quat> {
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float p) {
        if (p == 0.0f) return a;
        if (p == 1.0f) return b;
        return glm::slerp(a, b, p); // the shorter way round
    }
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    static float Distance(const glm::quat& a, const glm::quat& b) {
        return glm::degrees(glm::angle(glm::inverse(a) * b));
    }
};

template <> struct TweenValue<Color> {
    static Color Lerp(const Color& a, const Color& b, float p) {
        const float q = 1.0f - p;
        return {a.r * q + b.r * p, a.g * q + b.g * p, a.b * q + b.b * p, a.a * q + b.a * p};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static float Distance(const Color& a, const Color& b) {
        return glm::length(glm::vec4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
    }
};

// A tween of one value read and written through a getter and a setter. The start value is read
// when the tween starts (after its delay), unless given with SetFrom.
template <class T> class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, float duration)
        : mGetter(std::move(getter)), mSetter(std::move(setter)), mEndSetting(end) {
        SetDuration(duration);
    }

    // Starts from `from` instead of the current value, and shows it at once.
    void SetFrom(const T& from) {
        if (HasStarted()) return;
        mFrom = from;
        mSetter(from);
    }

protected:
    void Startup() override {
        mStart = mFrom ? *mFrom : mGetter();
        mEnd = IsRelative() ? TweenValue<T>::Add(mStart, mEndSetting) : mEndSetting;
        if (IsSpeedBased()) SetDurationFromSpeed(TweenValue<T>::Distance(mStart, mEnd));
    }
    void Render(float position, bool) override {
        mSetter(TweenValue<T>::Lerp(mStart, mEnd, ProgressAt(position)));
    }

private:
    Getter mGetter;
    Setter mSetter;
    T mEndSetting;
    std::optional<T> mFrom;
    T mStart{};
    T mEnd{};
};

} // namespace merrowin::engine
