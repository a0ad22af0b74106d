#include "engine/Engine.h"

#include "engine/Facade.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace merrowin::engine {

namespace {
Engine* gCurrent = nullptr;
} // namespace

Engine::Engine(std::unique_ptr<Clock> clock)
    : mPrevious(gCurrent), mClock(clock ? std::move(clock) : std::make_unique<ManualClock>()) {
    static constexpr const char* PHASE_NAMES[ENGINE_PHASE_COUNT] = {"input system",       "update system",
                                                                    "late-update system", "scheduler system",
                                                                    "tween system",       "draw system"};
    for (std::size_t i = 0; i < ENGINE_PHASE_COUNT; ++i)
        mSystems[i] = std::make_unique<CallbackList>(PHASE_NAMES[i]);
    mLastRealtime = mClock->Seconds();
    gCurrent = this;
}

Engine::~Engine() {
    mLifetime.Cancel();
    mScene.Clear();
    mFacade.reset();
    if (gCurrent == this) gCurrent = mPrevious;
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

Engine* Engine::TryCurrent() {
    return gCurrent;
}

Subscription Engine::AddSystem(EnginePhase phase, std::function<void()> system) {
    return mSystems[static_cast<std::size_t>(phase)]->Add([system = std::move(system)] {
        system();
        return false;
    });
}

void Engine::Step(float unscaledDelta) {
    if (mStepping) throw std::logic_error("Engine::Step called from inside a frame");
    mStepping = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mStepping};

    const float delta = std::isfinite(unscaledDelta) ? std::max(0.0f, unscaledDelta) : 0.0f;
    mClock->Advance(delta);
    mLastRealtime = mClock->Seconds();
    mTime.BeginFrame(delta, mLastRealtime);

    auto systems = [this](EnginePhase phase) { mSystems[static_cast<std::size_t>(phase)]->Run(); };
    mInput.BeginFrame();
    mKeyboard.BeginFrame();
    // Once a frame, whatever number of raycasters the scene holds: a press acts once.
    mEvents.Dispatch();
    systems(EnginePhase::Input);
    mScene.RunUpdate();
    systems(EnginePhase::Update);
    mScene.RunLateUpdate();
    systems(EnginePhase::LateUpdate);
    mScheduler.Run();
    systems(EnginePhase::Scheduler);
    systems(EnginePhase::Tweens);
    systems(EnginePhase::Draw);
    mScene.EndFrame();
}

void Engine::StepFrames(int count, float unscaledDelta) {
    for (int i = 0; i < count; ++i)
        Step(unscaledDelta);
}

void Engine::StepRealtime(float maxDelta) {
    const double elapsed = mClock->Seconds() - mLastRealtime;
    Step(static_cast<float>(std::min<double>(elapsed, maxDelta)));
}

void Engine::SetPaused(bool paused) {
    if (paused == mPaused) return;
    mPaused = paused;
    mScene.BroadcastPause(paused);
    mPause.OnNext(paused);
}

void Engine::Quit() {
    if (mQuitting) return;
    mQuitting = true;
    mQuit.OnNext(Unit{});
    mQuit.OnCompleted();
    mScene.BroadcastQuit();
}

TestEngine::TestEngine(float step) : mStep(step) {
    if (!(step > 0)) throw std::invalid_argument("a test engine needs a frame step above 0");
}

void TestEngine::Seconds(float seconds) {
    const double end = GetTime().Seconds(TimeKind::Unscaled) + seconds;
    while (GetTime().Seconds(TimeKind::Unscaled) < end)
        Frame();
}

} // namespace merrowin::engine
