/*
 * Advances the frame's clocks and guards the time scale.
 */
#include "engine/Time.h"

#include <cmath>
#include <stdexcept>

namespace merrowin::engine {

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0)) throw std::invalid_argument("time scale must be 0 or more");
    mTimeScale = scale;
}

void Time::BeginFrame(float unscaledDelta, double realtime) {
    if (!(unscaledDelta > 0)) unscaledDelta = 0;
    ++mFrameCount;
    mUnscaledDeltaTime = unscaledDelta;
    // At scale 0.5, a 0.02 step adds 0.01 of game time.
    mDeltaTime = unscaledDelta * mTimeScale;
    mUnscaledTime += unscaledDelta;
    mScaledTime += mDeltaTime;
    mRealtime = realtime;
}

} // namespace merrowin::engine
