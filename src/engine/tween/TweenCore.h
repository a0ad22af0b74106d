#pragma once

#include "engine/Lifetime.h"
#include "engine/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace merrowin::engine {

// How a tween with several loops plays each one: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

class SequenceCore;

// The state and timeline of one tween or sequence. A free tween is owned by its TweenManager, a
// nested one by its sequence; handles (Tween, Sequence) only observe it.
//
// Timeline: after the delay, the tween plays `loops` loops of `duration` seconds (-1: endless).
// Its position counts seconds since the delay ended. OnStart runs once, when the delay is over and
// the start values are read; OnUpdate after every change of position; OnComplete when the position
// reaches the end; OnKill when it is killed (also after completing). A tween whose owner is gone
// (any of its liveness tokens dead) is dropped without calling anything, ever again.
class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- settings ----
    void SetEase(Ease ease);
    void SetEase(AnimationCurve curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType type);
    void SetUpdate(TimeKind kind) { mTimeKind = kind; }
    void SetRelative(bool relative);
    void SetSpeedBased(bool speedBased);
    void SetTarget(const void* target) { mTarget = target; }
    void AddLink(LivenessToken token) { mLinks.push_back(std::move(token)); }
    void OnStart(std::function<void()> callback) { mOnStart = std::move(callback); }
    void OnUpdate(std::function<void()> callback) { mOnUpdate = std::move(callback); }
    void OnComplete(std::function<void()> callback) { mOnComplete = std::move(callback); }
    void OnKill(std::function<void()> callback) { mOnKill = std::move(callback); }

    // ---- queries ----
    // Not killed, every owner still alive, and (nested) its sequence active.
    bool IsActive() const { return !mKilled && LinksAlive() && (!mParent || mParent->IsActive()); }
    // Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const { return IsActive() && !mPaused && !mComplete; }
    bool IsComplete() const { return mComplete; }
    bool IsKilled() const { return mKilled; }
    bool IsNested() const { return mParent != nullptr; }
    bool HasStarted() const { return mStarted; }
    bool IsInfinite() const { return mLoops < 0; }
    const void* Target() const { return mTarget; }
    TimeKind GetTimeKind() const { return mTimeKind; }
    float Delay() const { return mDelay; }
    float Duration() const { return mDuration; }
    int Loops() const { return mLoops; }
    // Delay plus every loop; infinite for endless loops.
    float FullDuration() const;
    virtual bool IsSequence() const { return false; }

    // ---- control (free tweens only; a nested tween is played by its sequence) ----
    // Kills the tween; with `complete`, first jumps to its end as Complete() does.
    void Kill(bool complete = false);
    // Jumps to the end: final values, OnComplete, then the tween is killed. Endless loops have no
    // end: nothing happens.
    void Complete();
    void Pause();
    void Play();
    // Ends the tween without calling anything (its owner is gone or a callback failed).
    void KillSilently() { mKilled = true; }

    // The manager's per-frame step; `deltaTime` of the tween's own time kind.
    void Update(float deltaTime);

    // Whether every owner of the tween (and of the tweens nested in it) is still alive.
    virtual bool LinksAlive() const;

protected:
    // Reads start values (and, when speed based, turns the speed into a duration). Runs once,
    // just before the first change of position.
    virtual void Startup() {}
    // Shows the tween at `position` (seconds since the delay, within [0, FullDuration]). `jump`
    // is set when a sequence restarts or rewinds: the values change, no callback runs.
    virtual void Render(float position, bool jump) = 0;

    // The eased progress of a plain tween at `position`, loops and yoyo included.
    float ProgressAt(float position) const;
    float EaseAt(float t) const;
    // True when the tween must stop what it is doing: killed, or an owner died (possibly in a
    // callback that just ran).
    bool Interrupted() const { return mKilled || !LinksAlive(); }
    bool IsRelative() const { return mRelative; }
    bool IsSpeedBased() const { return mSpeedBased; }
    void SetDuration(float seconds);
    // Turns the speed given as the duration of a speed-based tween into the duration that covers
    // `distance`.
    void SetDurationFromSpeed(float distance);
    // Seconds of all loops, after the delay; infinite for endless loops.
    float PlayLength() const;
    bool Refuse(std::string_view what) const;
    static void Call(const std::function<void()>& callback);

private:
    friend class SequenceCore;

    // Moves the tween to `position` (clamped to its length), starting it first if needed, and runs
    // the callbacks of that move.
    void GoTo(float position);
    // Moves a nested tween to `local` seconds since its place in the sequence (its delay included).
    void GoToNested(float local, bool jump);
    // A free tween's move: GoTo, then a Complete() asked for by one of its own callbacks, then the
    // kill that follows completion.
    void Advance(float position);
    void FinishKill(bool callOnKill);

    float mDelay = 0.0f;
    float mDuration = 0.0f;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    Ease mEase = DEFAULT_EASE;
    std::optional<AnimationCurve> mCurve;
    TimeKind mTimeKind = TimeKind::Scaled;
    bool mRelative = false;
    bool mSpeedBased = false;
    const void* mTarget = nullptr;
    std::vector<LivenessToken> mLinks;
    std::function<void()> mOnStart;
    std::function<void()> mOnUpdate;
    std::function<void()> mOnComplete;
    std::function<void()> mOnKill;

    TweenCore* mParent = nullptr; // the sequence it is nested in
    float mDelayElapsed = 0.0f;
    float mPosition = 0.0f;
    bool mStarted = false;
    bool mRendered = false;
    bool mComplete = false;
    bool mKilled = false;
    bool mPaused = false;
    bool mAdvancing = false;
    bool mCompleteRequested = false;
};

} // namespace merrowin::engine
