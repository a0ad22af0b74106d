/*
 * Lays tweens and callbacks out on one timeline and drives them from the sequence's own position.
 * The building calls are refused by CanChange once the layout is fixed; until then they add
 * members and lengthen mDuration. Render uses Locate to turn a position into a loop and a local
 * time, then either plays there through MoveLoop, MoveTimeline and Step, or places the tweens
 * directly with JumpTimeline, which runs none of the sequence's callbacks. mTimeline records where
 * the members were last put, and playing stops as soon as Interrupted reports true.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace merrowin::engine {

// One member with a dead link is enough to make the whole sequence count as dead; nested sequences
// answer for their own members in turn.
bool SequenceCore::LinksAlive() const {
    if (!TweenCore::LinksAlive()) return false;
    for (const Item& item : mItems)
        if (item.tween && !item.tween->LinksAlive()) return false;
    return true;
}

bool SequenceCore::CanChange(std::string_view what) const {
    if (!mStarted && !mParent && !mKilled) return true;
    Log::Warning("Sequence: " + std::string(what) + " ignored: the sequence has started or is nested");
    return false;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween, float start) {
    if (!CanChange("adding a tween")) return false;
    // The walk begins at this sequence, so it cannot become its own member and own itself through
    // a shared pointer.
    bool ancestor = false;
    for (const TweenCore* p = this; p; p = p->mParent)
        ancestor = ancestor || p == tween.get();
    if (!tween || ancestor || tween->mParent || tween->mStarted || tween->mKilled) {
        Log::Warning("Sequence: a tween that is missing, started, killed or already nested cannot join");
        return false;
    }
    // Loops and speed are settled before Place, which asks the tween for its full duration.
    if (tween->mLoops < 0) {
        Log::Warning("Sequence: endless loops inside a sequence play once");
        tween->mLoops = 1;
    }
    if (tween->mSpeedBased) {
        Log::Warning("Sequence: a speed-based tween inside a sequence takes its speed as its duration");
        tween->mSpeedBased = false;
    }
    tween->mParent = this;
    Place(Item{start, tween, {}, mNextOrder++});
    return true;
}

// The duration only ever grows: in a sequence 5 seconds long, a 2 second tween placed at 1 leaves
// it at 5, and one placed at 4 makes it 6.
void SequenceCore::Place(Item item) {
    const float end = item.start + (item.tween ? item.tween->FullDuration() : 0.0f);
    mItems.push_back(std::move(item));
    mDuration = std::max(mDuration, end);
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    // Read before Adopt, which moves mDuration to the new end.
    const float start = mDuration;
    if (!Adopt(tween, start)) return false;
    mLastStart = start;
    return true;
}

// Leaves mLastStart alone, so several joins in a row share one start.
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    return Adopt(tween, mLastStart);
}

bool SequenceCore::Insert(float time, const std::shared_ptr<TweenCore>& tween) {
    const float start = std::max(time, 0.0f);
    if (!Adopt(tween, start)) return false;
    mLastStart = start;
    return true;
}

void SequenceCore::AppendInterval(float seconds) {
    if (CanChange("AppendInterval")) mDuration += std::max(seconds, 0.0f);
}

void SequenceCore::PrependInterval(float seconds) {
    if (!CanChange("PrependInterval")) return;
    const float shift = std::max(seconds, 0.0f);
    for (Item& item : mItems)
        item.start += shift;
    // Moves along with the members, so that a later Join still lines up with the last placed
    // tween.
    mLastStart += shift;
    mDuration += shift;
}

void SequenceCore::AppendCallback(std::function<void()> callback) {
    InsertCallback(mDuration, std::move(callback));
}

// Does not touch mLastStart: a Join after a callback still goes beside the last tween.
void SequenceCore::InsertCallback(float time, std::function<void()> callback) {
    if (!callback || !CanChange("adding a callback")) return;
    Place(Item{std::max(time, 0.0f), nullptr, std::move(callback), mNextOrder++});
}

// Step and JumpTimeline walk mItems by index and depend on this order; members with the same start
// keep the order they were added in.
void SequenceCore::Startup() {
    std::stable_sort(mItems.begin(), mItems.end(), [](const Item& a, const Item& b) {
        return a.start < b.start || (a.start == b.start && a.order < b.order);
    });
}

// With a duration of 2, position 3 is loop 1 at 1, while position 4, if short of the play length,
// is loop 1 at 2 rather than loop 2 at 0.
SequenceCore::LoopPoint SequenceCore::Locate(float position) const {
    if (position >= PlayLength()) return {mLoops - 1, mDuration};
    // Keeps a sequence of no length out of the division below.
    if (mDuration <= 0.0f) return {0, 0.0f};
    const float loops = std::floor(position / mDuration);
    LoopPoint point{static_cast<int>(loops), std::clamp(position - loops * mDuration, 0.0f, mDuration)};
    // A position on a loop boundary is the end of the earlier loop: the next one (and a restart)
    // begins only when the playhead moves past it.
    if (point.loop > 0 && point.local <= 0.0f) point = {point.loop - 1, mDuration};
    return point;
}

// Odd yoyo loops run backwards: with a duration of 2, local 0.5 in loop 1 is timeline 1.5.
float SequenceCore::TimelineOf(int loop, float local) const {
    return mLoopType == LoopType::Yoyo && loop % 2 == 1 ? mDuration - local : local;
}

void SequenceCore::Render(float position, bool jump) {
    const LoopPoint to = Locate(position);
    if (jump) {
        JumpTimeline(TimelineOf(to.loop, to.local));
        return;
    }
    // The first render starts at 0 and includes that moment, so callbacks at time 0 run.
    const bool first = !mRendered;
    const float fromPosition = first ? 0.0f : mPosition;
    LoopPoint at = first ? LoopPoint{} : Locate(mPosition);
    bool includeFrom = first;
    const bool forward = position >= fromPosition;
    // One pass per loop touched. Going from 1 to 5 with a duration of 2 plays 1 to 2, then 0 to 2,
    // then 0 to 1.
    for (;;) {
        const bool last = forward ? at.loop >= to.loop : at.loop <= to.loop;
        MoveLoop(at.loop, at.local, last ? to.local : (forward ? mDuration : 0.0f), includeFrom);
        if (Interrupted() || last) return;
        includeFrom = false;
        if (forward) {
            at = {at.loop + 1, 0.0f};
            // A restart puts the tweens back without running callbacks, then includes time 0 so
            // that callbacks there run again. A yoyo loop needs neither, as the playhead is
            // already at the turning point.
            if (mLoopType == LoopType::Restart) {
                JumpTimeline(0.0f);
                includeFrom = true;
            }
        } else {
            at = {at.loop - 1, mDuration};
            if (mLoopType == LoopType::Restart) JumpTimeline(mDuration);
        }
    }
}

void SequenceCore::MoveLoop(int loop, float fromLocal, float toLocal, bool includeFrom) {
    MoveTimeline(TimelineOf(loop, fromLocal), TimelineOf(loop, toLocal), includeFrom);
}

void SequenceCore::MoveTimeline(float from, float to, bool includeFrom) {
    if (from == to && !includeFrom) return;
    const bool forward = to >= from;
    // Stop at every start and end of a member on the way, so that what happens in one long frame
    // happens in time order.
    std::vector<float> marks;
    // Strict bounds leave out both ends: `from` is already reached, and `to` gets the final step
    // below.
    auto consider = [&](float t) {
        if (forward ? (t > from && t < to) : (t < from && t > to)) marks.push_back(t);
    };
    for (const Item& item : mItems) {
        consider(item.start);
        if (item.tween) {
            consider(item.start + item.tween->Delay());
            consider(item.start + item.tween->FullDuration());
        }
    }
    if (forward)
        std::sort(marks.begin(), marks.end());
    else
        std::sort(marks.begin(), marks.end(), std::greater<>());
    // Members sharing a moment need one stop; unique only drops neighbours, hence the sort first.
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());

    float previous = from;
    bool includePrevious = includeFrom;
    // Each step begins where the previous one ended and excludes that point, so a callback on a
    // mark is not run twice.
    auto stepTo = [&](float mark) {
        Step(previous, mark, forward, includePrevious);
        mTimeline = mark;
        previous = mark;
        includePrevious = false;
        return !Interrupted();
    };
    for (float mark : marks)
        if (!stepTo(mark)) return;
    stepTo(to);
}

void SequenceCore::Step(float previous, float current, bool forward, bool includePrevious) {
    const std::size_t count = mItems.size();
    for (std::size_t k = 0; k < count; ++k) {
        // Going backwards visits members in reverse, undoing later ones first.
        Item& item = mItems[forward ? k : count - 1 - k];
        if (item.tween) {
            // The time is relative to the member's own start, so it is negative before the member
            // begins.
            item.tween->GoToNested(current - item.start, false);
        } else {
            const float t = item.start;
            // The interval is open at `previous` and closed at `current`: with steps 0 to 1 and 1
            // to 2, a callback at 1 belongs to the first.
            const bool passed = forward ? (t > previous && t <= current) : (t < previous && t >= current);
            if (passed || (includePrevious && t == previous)) Call(item.callback);
        }
        if (Interrupted()) return;
    }
}

// The direction comes from mTimeline, so a jump back places the earliest tween last.
void SequenceCore::JumpTimeline(float to) {
    const bool forward = to >= mTimeline;
    const std::size_t count = mItems.size();
    for (std::size_t k = 0; k < count; ++k) {
        Item& item = mItems[forward ? k : count - 1 - k];
        if (item.tween) item.tween->GoToNested(to - item.start, true);
    }
    mTimeline = to;
}

} // namespace merrowin::engine
