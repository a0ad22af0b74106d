#include "engine/Engine.h"

#include "engine/Facade.h"
#include "engine/Log.h"
#include "engine/Teardown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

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

// Shutting down goes in a fixed order, so that no cancellation finds what it reaches gone: every owner of
// subscriptions is closed first, while every scene object and manager still stands; then the engine's
// own lifetime (the save writer commits), the scene (OnDisable and OnDestroy run), the facade.
Engine::~Engine() {
    // A quit asked for in a frame that then threw has not had its end.
    if (std::exchange(mQuitAtFrameEnd, false)) {
        try {
            FinishQuit();
        } catch (const std::exception& e) {
            Log::Error(std::string("the quit failed at shutdown: ") + e.what());
        }
    }
    Teardown::CloseAll(*this);
    mLifetime.Cancel();
    mScene.Clear();
    mFacade.reset();
    Teardown::Forget(*this);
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
    if (std::exchange(mQuitAtFrameEnd, false)) FinishQuit();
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

// The quit stream first (the game saves there), then every owner of subscriptions is closed while the
// managers stand, then OnApplicationQuit (where they leave). Asked for inside a frame (a button's
// press), IsQuitting holds at once and the rest waits for the end of the frame: closing everything
// under the feet of the press that asked would cancel what it runs in.
void Engine::Quit() {
    if (mQuitting) return;
    mQuitting = true;
    if (mStepping)
        mQuitAtFrameEnd = true;
    else
        FinishQuit();
}

void Engine::FinishQuit() {
    mQuit.OnNext(Unit{});
    mQuit.OnCompleted();
    Teardown::CloseAll(*this);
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
