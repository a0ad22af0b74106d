#pragma once

#include "engine/CallbackList.h"
#include "engine/Lifetime.h"
#include "engine/PrefabRegistry.h"
#include "engine/Reactive.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerInput.h"

#include <array>
#include <functional>
#include <memory>

namespace merrowin::engine {

class AudioOutput;
class Facade;

// The phases of a frame, in the order Step runs them. Each phase first does the engine's own work
// (Input: the pointer events pushed since the last frame become the frame's; Update: Start then
// Update of components; LateUpdate: LateUpdate of components; Scheduler: timers, frame delays,
// per-frame streams and iterators), then the systems hooked on it, in the order added.
enum class EnginePhase { Input, Update, LateUpdate, Scheduler, Tweens, Draw };
inline constexpr std::size_t ENGINE_PHASE_COUNT = 6;

// The one frame loop. Constructing an engine makes it the current one (Engine::Current()) until it
// is destroyed, when the one current before it comes back; nest them only in stack order. Tests
// make one per test (TestEngine below). Destruction first cancels what the owners of subscriptions
// listed with the engine hold (engine/Teardown.h), while every scene object and manager still stands;
// then the engine's lifetime, the scene (OnDisable/OnDestroy run) and last the MVC facade.
class Engine {
public:
    // Without a clock, real time is the sum of the steps (ManualClock).
    explicit Engine(std::unique_ptr<Clock> clock = nullptr);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::logic_error when there is no engine.
    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of `unscaledDelta` seconds: time, Input, Update, LateUpdate, Scheduler, Tweens,
    // Draw, then the end of frame (deferred destructions).
    void Step(float unscaledDelta);
    void StepFrames(int count, float unscaledDelta);
    // One frame as long as the real time since the previous one (at most `maxDelta`); for the window.
    void StepRealtime(float maxDelta = MAX_DELTA_TIME);

    // Hooks `system` on a phase until the subscription is disposed.
    Subscription AddSystem(EnginePhase phase, std::function<void()> system);

    Time& GetTime() { return mTime; }
    const Time& GetTime() const { return mTime; }
    Scene& GetScene() { return mScene; }
    Scheduler& GetScheduler() { return mScheduler; }
    PrefabRegistry& GetPrefabs() { return mPrefabs; }
    Screen& GetScreen() { return mScreen; }
    const Screen& GetScreen() const { return mScreen; }
    // The frame rate a real-time loop aims at; 0 or less leaves it to the loop's own default.
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { mTargetFrameRate = framesPerSecond; }
    PointerInput& GetInput() { return mInput; }
    EventSystem& GetEventSystem() { return mEvents; }
    KeyboardInput& GetKeyboard() { return mKeyboard; }
    // The sound output, borrowed from the backend that owns it; null when the game is silent.
    AudioOutput* GetAudio() const { return mAudio; }
    void SetAudio(AudioOutput* audio) { mAudio = audio; }
    // Cancelled when the engine shuts down: the owner of things that live as long as the app.
    LifetimeScope& Lifetime() { return mLifetime; }

    // Application life cycle (from the window, the headless runner or tests). A pause change
    // calls OnApplicationPause on the components, then emits on the pause stream; setting the
    // state it already has does nothing. Quit, once: the quit stream emits and completes (the game
    // saves there), every owner of subscriptions is cancelled while the managers stand, then
    // OnApplicationQuit runs on the components; the caller's loop then stops stepping. Asked for
    // inside a frame, IsQuitting holds at once and the rest runs at the end of that frame.
    void SetPaused(bool paused);
    bool IsPaused() const { return mPaused; }
    void Quit();
    bool IsQuitting() const { return mQuitting; }
    // The streams behind OnApplicationQuitAsObservable / OnApplicationPauseAsObservable.
    Observable<Unit> QuitStream() const { return mQuit.AsObservable(); }
    Observable<bool> PauseStream() const { return mPause.AsObservable(); }

    static constexpr float MAX_DELTA_TIME = 1.0f / 3.0f;

private:
    friend class Facade;

    // The rest of a quit: the quit stream, the owners of subscriptions closed, OnApplicationQuit.
    void FinishQuit();

    Engine* mPrevious = nullptr;
    std::unique_ptr<Clock> mClock;
    Time mTime;
    double mLastRealtime = 0;
    LifetimeScope mLifetime;
    Subject<Unit> mQuit;
    Subject<bool> mPause;
    bool mPaused = false;
    bool mQuitting = false;
    bool mStepping = false;
    bool mQuitAtFrameEnd = false; // a quit asked for inside the frame that is running
    std::unique_ptr<Facade> mFacade; // destroyed after the scene
    Scheduler mScheduler{mTime};
    Screen mScreen;
    PointerInput mInput;
    EventSystem mEvents{mInput, mScene};
    KeyboardInput mKeyboard;
    AudioOutput* mAudio = nullptr;
    int mTargetFrameRate = -1;
    std::array<std::unique_ptr<CallbackList>, ENGINE_PHASE_COUNT> mSystems;
    PrefabRegistry mPrefabs;
    Scene mScene;
};

// A headless engine for tests: fixed frame step, manual clock.
class TestEngine : public Engine {
public:
    static constexpr float DEFAULT_STEP = 1.0f / 60.0f;
    // Throws std::invalid_argument for a step that is not above 0.
    explicit TestEngine(float step = DEFAULT_STEP);

    float FrameStep() const { return mStep; }
    void Frame() { Step(mStep); }
    void Frames(int count) { StepFrames(count, mStep); }
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void Seconds(float seconds);

private:
    float mStep;
};

} // namespace merrowin::engine
