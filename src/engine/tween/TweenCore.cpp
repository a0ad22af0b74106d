#include "engine/tween/TweenCore.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace merrowin::engine {

namespace {
constexpr float INFINITE = std::numeric_limits<float>::infinity();
}

void TweenCore::SetEase(Ease ease) {
    mEase = ease;
    mCurve.reset();
}

// A curve without keys is 0 everywhere: followed, it would hold the tween at its start and then
// jump. Such a curve is what a template that sets none hands over, so it leaves the ease as it was.
void TweenCore::SetEase(AnimationCurve curve) {
    if (curve.Empty()) {
        mCurve.reset();
        return;
    }
    mCurve = std::move(curve);
}

void TweenCore::SetDelay(float seconds) {
    if (Refuse("SetDelay")) return;
    mDelay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (Refuse("SetLoops")) return;
    mLoops = loops < 0 ? -1 : std::max(loops, 1);
    mLoopType = type;
}

void TweenCore::SetRelative(bool relative) {
    if (mStarted) return;
    mRelative = relative;
}

void TweenCore::SetSpeedBased(bool speedBased) {
    if (Refuse("SetSpeedBased") || mStarted) return;
    mSpeedBased = speedBased;
}

void TweenCore::SetDuration(float seconds) {
    mDuration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

void TweenCore::SetDurationFromSpeed(float distance) {
    const float speed = mDuration;
    SetDuration(speed > 0.0f ? distance / speed : 0.0f);
}

float TweenCore::PlayLength() const {
    return mLoops < 0 ? INFINITE : mDuration * static_cast<float>(mLoops);
}

float TweenCore::FullDuration() const {
    return mDelay + PlayLength();
}

bool TweenCore::LinksAlive() const {
    for (const LivenessToken& link : mLinks)
        if (!link.IsAlive()) return false;
    return true;
}

bool TweenCore::Refuse(std::string_view what) const {
    if (!mParent) return false;
    Log::Warning("Tween: " + std::string(what) + " ignored on a tween inside a sequence");
    return true;
}

float TweenCore::EaseAt(float t) const {
    return mCurve ? mCurve->Evaluate(t) : EvaluateEase(mEase, t);
}

float TweenCore::ProgressAt(float position) const {
    int loop = 0;
    float t = 1.0f;
    if (position >= PlayLength()) {
        loop = mLoops - 1;
    } else if (mDuration > 0.0f) {
        const float loops = std::floor(position / mDuration);
        loop = static_cast<int>(loops);
        t = std::clamp((position - loops * mDuration) / mDuration, 0.0f, 1.0f);
    }
    if (mLoopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    return EaseAt(t);
}

void TweenCore::Call(const std::function<void()>& callback) {
    if (!callback) return;
    auto run = callback; // the callback may replace itself
    run();
}

void TweenCore::GoTo(float position) {
    if (!mStarted) {
        mStarted = true;
        Startup();
        Call(mOnStart);
        if (Interrupted()) return;
    }
    const float length = PlayLength();
    position = std::clamp(position, 0.0f, length);
    if (mRendered && position == mPosition) return;
    const bool forward = !mRendered || position > mPosition;

    Render(position, false);
    if (Interrupted()) return;
    mRendered = true;
    // Endless loops: keep the position small so float precision holds. Whole pairs of loops are
    // taken off (fmod is exact), keeping the loop parity; a position on a boundary stays the end of
    // a loop rather than becoming the start of the next.
    const float period = 2.0f * mDuration;
    mPosition = position;
    if (mLoops < 0 && period > 0.0f && position > period) {
        mPosition = std::fmod(position, period);
        if (mPosition == 0.0f) mPosition = period;
    }

    Call(mOnUpdate);
    if (Interrupted()) return;
    if (position >= length) {
        if (forward && !mComplete) {
            mComplete = true;
            Call(mOnComplete);
        }
    } else {
        mComplete = false;
    }
}

void TweenCore::GoToNested(float local, bool jump) {
    const float position = local - mDelay;
    if (jump) {
        if (!mRendered) return; // never shown: nothing to restore
        const float clamped = std::clamp(position, 0.0f, PlayLength());
        Render(clamped, true);
        mPosition = clamped;
        mComplete = clamped >= PlayLength();
        return;
    }
    if (!mStarted && position < 0.0f) return;
    GoTo(position);
}

void TweenCore::Update(float deltaTime) {
    if (mKilled || mPaused || mComplete || mParent) return;
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    if (mDelayElapsed < mDelay) {
        mDelayElapsed += deltaTime;
        if (mDelayElapsed < mDelay) return;
        deltaTime = mDelayElapsed - mDelay;
        mDelayElapsed = mDelay;
    }
    Advance(mPosition + deltaTime);
}

void TweenCore::Advance(float position) {
    mAdvancing = true;
    GoTo(position);
    if (mCompleteRequested && !Interrupted()) GoTo(INFINITE);
    mCompleteRequested = false;
    mAdvancing = false;
    if (mComplete && !mKilled) FinishKill(LinksAlive());
}

void TweenCore::Complete() {
    if (mKilled || Refuse("Complete") || IsInfinite()) return;
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    // Asked from one of the tween's own callbacks: finish that move first, then complete.
    if (mAdvancing) {
        mCompleteRequested = true;
        return;
    }
    mDelayElapsed = mDelay;
    mPaused = false;
    Advance(INFINITE);
}

void TweenCore::Kill(bool complete) {
    if (mKilled || Refuse("Kill")) return;
    if (!LinksAlive()) {
        KillSilently();
        return;
    }
    if (complete && !IsInfinite()) {
        Complete();
        return;
    }
    FinishKill(true);
}

void TweenCore::FinishKill(bool callOnKill) {
    mKilled = true;
    if (callOnKill) Call(mOnKill);
}

void TweenCore::Pause() {
    if (!Refuse("Pause")) mPaused = true;
}

void TweenCore::Play() {
    if (!Refuse("Play")) mPaused = false;
}

} // namespace merrowin::engine
