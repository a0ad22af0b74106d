/*
 * Turns delays into steps that are polled once per pass; a step returns true when it is finished.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace merrowin::engine {

Subscription Scheduler::After(float seconds, TimeKind kind, std::function<void()> action) {
    // The deadline is fixed here on the chosen clock: 2.5 seconds asked at 10 gives 12.5.
    const double due = mTime.Seconds(kind) + std::max(0.0f, seconds);
    return Add([this, due, kind, action = std::move(action)] {
        if (mTime.Seconds(kind) < due) return false;
        if (action) action();
        return true;
    });
}

Subscription Scheduler::AfterFrames(int frames, std::function<void()> action) {
    // Asked for 2 frames in frame 7, it is due in frame 9.
    const int due = mTime.FrameCount() + std::max(0, frames);
    return Add([this, due, action = std::move(action)] {
        if (mTime.FrameCount() < due) return false;
        if (action) action();
        return true;
    });
}

Subscription Scheduler::EveryFrame(std::function<void()> action) {
    return Add([action = std::move(action)] {
        action();
        return false;
    });
}

} // namespace merrowin::engine
