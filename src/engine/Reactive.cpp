/*
 * Each factory only wraps a function; the engine is looked up and work is scheduled when someone
 * subscribes. The scheduler's or signal's subscription is handed back, so disposing the outer one
 * reaches it.
 */
#include "engine/Reactive.h"

#include "engine/Engine.h"

namespace merrowin::engine {

namespace {

void EmitOnce(const Observer<Unit>& observer) {
    if (observer.OnNext) observer.OnNext(Unit{});
    if (observer.OnCompleted) observer.OnCompleted();
}

} // namespace

Observable<Unit> Timer(float seconds, TimeKind kind) {
    return Observable<Unit>([seconds, kind](const Observer<Unit>& observer) {
        // The observer is captured by copy because the referenced one is a local of Subscribe and
        // is gone when the timer fires.
        return Engine::Current().GetScheduler().After(seconds, kind, [observer] { EmitOnce(observer); });
    });
}

Observable<Unit> TimerFrame(int frames) {
    return Observable<Unit>([frames](const Observer<Unit>& observer) {
        return Engine::Current().GetScheduler().AfterFrames(frames, [observer] { EmitOnce(observer); });
    });
}

Observable<std::int64_t> EveryUpdate() {
    return Observable<std::int64_t>([](const Observer<std::int64_t>& observer) {
        // The counter lives in the callback, so each subscriber counts from 0. Returning false
        // keeps the callback scheduled.
        return Engine::Current().GetScheduler().Add([observer, count = std::int64_t(0)]() mutable {
            observer.OnNext(count++);
            return false;
        });
    });
}

Observable<std::int64_t> Interval(float period, TimeKind kind) {
    return Observable<std::int64_t>([period, kind](const Observer<std::int64_t>& observer) {
        Scheduler& scheduler = Engine::Current().GetScheduler();
        const Time& time = scheduler.GetTime();
        double next = time.Seconds(kind) + period;
        return scheduler.Add([observer, &time, period, kind, next, count = std::int64_t(0)]() mutable {
            // Handled apart because the catch-up loop below would never end if next did not move
            // forward.
            if (period <= 0) {
                observer.OnNext(count++);
                return false;
            }
            // With a period of 0.5 subscribed at 10.0, a frame at 11.2 emits for 10.5 and 11.0 and
            // leaves next at 11.5. Adding to the due time, not the current time, prevents drift.
            while (time.Seconds(kind) >= next) {
                observer.OnNext(count++);
                next += period;
            }
            return false;
        });
    });
}

Observable<Unit> OnApplicationQuitAsObservable() {
    return Observable<Unit>([](const Observer<Unit>& observer) {
        return Engine::Current().QuitStream().Subscribe(observer.OnNext, observer.OnCompleted);
    });
}

Observable<bool> OnApplicationPauseAsObservable() {
    return Observable<bool>([](const Observer<bool>& observer) {
        return Engine::Current().PauseStream().Subscribe(observer.OnNext, observer.OnCompleted);
    });
}

} // namespace merrowin::engine
