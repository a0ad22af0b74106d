/*
 * Runs coroutines step by step, pausing them between steps on frames, time or a condition.
 * StartIterator wraps the coroutine in a run and advances it at once; if it is not finished, the
 * scheduler gets a callback that tests the wait and advances again. Nested iterators sit on a
 * stack, and only the top one is resumed.
 */
#include "engine/Iterator.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace merrowin::engine {

Wait Wait::Frames(int frames) {
    Wait wait(Kind::Frames);
    wait.mFrames = std::max(0, frames);
    return wait;
}

Wait Wait::Seconds(float seconds, TimeKind kind) {
    Wait wait(Kind::Seconds);
    wait.mSeconds = std::max(0.0f, seconds);
    wait.mTimeKind = kind;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Until);
    wait.mCondition = std::move(condition);
    return wait;
}

// Frees the coroutine frame held so far, then empties the source, so a frame has one owner and is
// destroyed once.
Iterator& Iterator::operator=(Iterator&& other) noexcept {
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
}

Iterator::~Iterator() {
    if (mHandle) mHandle.destroy();
}

bool Iterator::Resume() {
    if (Done()) return false;
    mHandle.resume();
    // The promise stores what the body threw; exchanging it for null means it is rethrown only
    // once.
    if (auto error = std::exchange(mHandle.promise().error, nullptr)) std::rethrow_exception(error);
    return !mHandle.done();
}

namespace {

// The runner's state: a stack of iterators (nested ones on top) and the wait of the top one.
class IteratorRun {
public:
    IteratorRun(Iterator iterator, const Time& time) : mTime(time) { mStack.push_back(std::move(iterator)); }

    // Advances as far as it can; true once everything has ended.
    bool Advance() {
        while (!mStack.empty()) {
            // An ended iterator is popped and the loop resumes the one below it in the same pass,
            // without waiting a frame.
            if (!mStack.back().Resume()) {
                mStack.pop_back();
                continue;
            }
            if (auto nested = mStack.back().TakeNested()) {
                mStack.push_back(std::move(*nested));
                continue;
            }
            Arm(mStack.back().TakeWait().value_or(Wait::NextFrame()));
            return false;
        }
        return true;
    }

    bool WaitIsOver() const {
        switch (mWait->GetKind()) {
        case Wait::Kind::NextFrame:
            return mTime.FrameCount() > mFrame;
        case Wait::Kind::Frames:
            // Armed at frame 10, Frames(3) ends at frame 13, and Frames(0) is already over at the
            // next check.
            return mTime.FrameCount() >= mFrame + mWait->FrameCount();
        case Wait::Kind::Seconds:
            return mTime.Seconds(mWait->GetTimeKind()) >= mDue;
        case Wait::Kind::Until:
            return !mWait->Condition() || mWait->Condition()();
        }
        return true;
    }

private:
    void Arm(Wait wait) {
        mFrame = mTime.FrameCount();
        // Fixes the due time on the chosen clock: at 12.0, a wait of 0.5 is due at 12.5.
        mDue = mTime.Seconds(wait.GetTimeKind()) + wait.SecondsCount();
        mWait = std::move(wait);
    }

    const Time& mTime;
    std::vector<Iterator> mStack;
    std::optional<Wait> mWait;
    int mFrame = 0;
    double mDue = 0;
};

bool AdvanceLogged(IteratorRun& run) {
    try {
        return run.Advance();
    } catch (const std::exception& e) {
        Log::Error(std::string("iterator failed: ") + e.what());
        return true;
    }
}

} // namespace

Subscription StartIterator(Iterator iterator) {
    Scheduler& scheduler = Engine::Current().GetScheduler();
    auto run = std::make_shared<IteratorRun>(std::move(iterator), scheduler.GetTime());
    if (AdvanceLogged(*run)) return Subscription();
    // Copies of the callback share one run, which cannot be copied itself. It returns true once
    // the run has ended or failed.
    return scheduler.Add([run] { return run->WaitIsOver() && AdvanceLogged(*run); });
}

} // namespace merrowin::engine
