#pragma once

#include <chrono>

namespace merrowin::engine {

// Which clock a timer counts: game time (slowed or stopped by the time scale) or unscaled time.
enum class TimeKind { Scaled, Unscaled };

// Real time since the clock started. The engine reads it once per frame for RealtimeSinceStartup.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() const = 0;
    // Called by Engine::Step with the frame's unscaled length; a manual clock moves by it.
    virtual void Advance(double seconds) { (void)seconds; }
};

// Tests and headless runs: real time is the sum of the frame steps, so runs repeat exactly.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return mSeconds; }
    void Advance(double seconds) override { mSeconds += seconds; }

private:
    double mSeconds = 0;
};

// The window: the steady system clock.
class RealClock final : public Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - mStart).count();
    }

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

// Frame timing of one engine, advanced once at the start of each frame. Before the first frame
// everything is 0. Times accumulate in double precision (timers compare against those) and are
// read as float, like the rest of the game's arithmetic.
class Engine;

class Time {
public:
    float DeltaTime() const { return mDeltaTime; }                 // scaled length of this frame
    float UnscaledDeltaTime() const { return mUnscaledDeltaTime; } // real step of this frame
    float TimeScale() const { return mTimeScale; }
    // 0 freezes game time (scaled timers, DeltaTime); throws std::invalid_argument below 0 or NaN.
    void SetTimeScale(float scale);
    int FrameCount() const { return mFrameCount; }                           // 1 during the first frame
    float ScaledTime() const { return static_cast<float>(mScaledTime); }     // game time since start
    float UnscaledTime() const { return static_cast<float>(mUnscaledTime); } // unscaled time since start
    float RealtimeSinceStartup() const { return static_cast<float>(mRealtime); }
    // The exact accumulated time a timer of that kind counts against.
    double Seconds(TimeKind kind) const { return kind == TimeKind::Scaled ? mScaledTime : mUnscaledTime; }

private:
    friend class Engine;
    // Starts the next frame of `unscaledDelta` seconds (negative counts as 0).
    void BeginFrame(float unscaledDelta, double realtime);

    float mDeltaTime = 0;
    float mUnscaledDeltaTime = 0;
    float mTimeScale = 1;
    int mFrameCount = 0;
    double mScaledTime = 0;
    double mUnscaledTime = 0;
    double mRealtime = 0;
};

} // namespace merrowin::engine
