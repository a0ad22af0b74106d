#pragma once

#include "engine/Disposable.h"
#include "engine/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace merrowin::engine {

// What an engine-driven iterator waits for before it goes on (`co_yield Wait::...`).
class Wait {
public:
    enum class Kind { NextFrame, Frames, Seconds, Until };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    static Wait Frames(int frames);
    static Wait Seconds(float seconds, TimeKind kind = TimeKind::Scaled);
    static Wait Until(std::function<bool()> condition);

    Kind GetKind() const { return mKind; }
    int FrameCount() const { return mFrames; }
    float SecondsCount() const { return mSeconds; }
    TimeKind GetTimeKind() const { return mTimeKind; }
    const std::function<bool()>& Condition() const { return mCondition; }

private:
    explicit Wait(Kind kind) : mKind(kind) {}
    Kind mKind;
    int mFrames = 0;
    float mSeconds = 0;
    TimeKind mTimeKind = TimeKind::Scaled;
    std::function<bool()> mCondition;
};

// An engine-driven iterator: a coroutine that yields Wait values, or another Iterator to run that
// one to its end before going on.
//
//     Iterator LoadAll(Manager& manager, std::function<void()> done) {
//         auto request = manager.Initialize();
//         co_yield Wait::Until([request] { return request->IsDone(); });
//         if (done) done();
//     }
//
// Write iterators as functions taking what they need by value: a coroutine lambda's captures die
// with the lambda object, long before the iterator ends.
class Iterator {
public:
    struct promise_type {
        std::optional<Wait> wait;
        std::coroutine_handle<promise_type> nested; // owned until taken
        std::exception_ptr error;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type() {
            if (nested) nested.destroy();
        }

        Iterator get_return_object() { return Iterator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait value) {
            wait = std::move(value);
            return {};
        }
        std::suspend_always yield_value(Iterator inner) {
            nested = std::exchange(inner.mHandle, {});
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Iterator(Iterator&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Iterator& operator=(Iterator&& other) noexcept;
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    ~Iterator();

    // Runs to the next yield. Returns false once the body has ended; rethrows what the body threw.
    bool Resume();
    bool Done() const { return !mHandle || mHandle.done(); }
    // After Resume() returned true: what it yielded (one of the two is set).
    std::optional<Wait> TakeWait() { return std::exchange(mHandle.promise().wait, std::nullopt); }
    std::optional<Iterator> TakeNested() {
        if (!mHandle.promise().nested) return std::nullopt;
        return Iterator(std::exchange(mHandle.promise().nested, {}));
    }

private:
    explicit Iterator(Handle handle) : mHandle(handle) {}
    Handle mHandle;
};

// Runs an iterator on the current engine's main-thread runner. The first step runs at once, inside
// this call, up to the first yield; later steps run in the Scheduler phase once the yielded wait is
// over (Wait::NextFrame: the next frame; Wait::Frames(n): n frames on, 0 meaning the next pass;
// Wait::Seconds: like Scheduler::After; Wait::Until: the first pass at which the condition holds).
// A yielded Iterator starts at once and runs to its end; then the outer one goes on at once.
// Disposing the subscription stops the iterator where it is. An exception thrown by the body is
// logged and ends the iterator.
Subscription StartIterator(Iterator iterator);

} // namespace merrowin::engine
