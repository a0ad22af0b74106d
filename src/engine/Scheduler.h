#pragma once

#include "engine/CallbackList.h"
#include "engine/Time.h"

#include <functional>

namespace merrowin::engine {

// Delayed calls, frame delays and per-frame callbacks of one engine, run in its Scheduler phase
// (after LateUpdate, before tweens), in the order they were scheduled.
//
// When things fire: an entry never runs inside the call that schedules it, nor in the pass that
// is running when it is scheduled. It runs in the first later Scheduler pass at which its condition
// holds: After(s) when the counted time has grown by at least s seconds since scheduling,
// AfterFrames(n) when the frame count has grown by at least n. So a delay of 0 seconds or 0 frames
// fires in this frame's pass if scheduled before it (from Update or LateUpdate), otherwise in the
// next frame's; AfterFrames(2) scheduled in frame F fires in frame F + 2. Negative delays count
// as 0. (Callers wanting "0 runs at once" check for 0 themselves.)
class Scheduler {
public:
    explicit Scheduler(const Time& time) : mTime(time) {}

    Subscription After(float seconds, TimeKind kind, std::function<void()> action);
    Subscription AfterFrames(int frames, std::function<void()> action);
    // Calls `action` once per pass until disposed.
    Subscription EveryFrame(std::function<void()> action);
    // The general form: `step` runs once per pass until it returns true.
    Subscription Add(std::function<bool()> step) { return mEntries.Add(std::move(step)); }

    const Time& GetTime() const { return mTime; }
    std::size_t PendingCount() const { return mEntries.Count(); }

    void Run() { mEntries.Run(); } // the engine's Scheduler phase

private:
    const Time& mTime;
    CallbackList mEntries{"scheduled call"};
};

} // namespace merrowin::engine
