/*
 * Drives engines frame by frame on a fixed step, or on a clock set by hand, and checks what the
 * game's code may rely on: the order within a frame, scaled and unscaled time, which engine is
 * current, and what pause, quit and shutdown reach. Callbacks write into locals of the test, which
 * are declared before the engine so that they outlive it. Subscriptions are held in named
 * variables while the frames run.
 */
#include "engine/Engine.h"

#include "engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

namespace {

// Writes the hooks it receives into the test's list, which it holds by reference. The "hook:"
// prefix tells pause and quit apart from the "stream:" entries that subscribers add to the same
// list.
class Journal : public Component {
public:
    explicit Journal(std::vector<std::string>& j) : journal(j) {}
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    void OnApplicationPause(bool paused) override {
        journal.push_back(paused ? "hook:pause" : "hook:resume");
    }
    void OnApplicationQuit() override { journal.push_back("hook:quit"); }
    std::vector<std::string>& journal;
};

} // namespace

TEST(Engine, FrameRunsPhasesInFixedOrder) {
    std::vector<std::string> journal;
    TestEngine engine;
    GameObject::Create("go").AddComponent<Journal>(journal);
    std::vector<Subscription> systems;
    // Hooked out of order on purpose: the phase decides, not the order of AddSystem.
    for (auto [phase, name] : {std::pair{EnginePhase::Draw, "Draw"},
                               {EnginePhase::Tweens, "Tweens"},
                               {EnginePhase::Scheduler, "Scheduler"},
                               {EnginePhase::LateUpdate, "LateSystem"},
                               {EnginePhase::Update, "UpdateSystem"},
                               {EnginePhase::Input, "Input"}})
        systems.push_back(
            engine.AddSystem(phase, [&journal, name = std::string(name)] { journal.push_back(name); }));
    // A delay of zero frames does not fire on subscribing: it waits for its place in the next
    // frame, after the late updates and before the Scheduler systems.
    Subscription delayed = TimerFrame(0).Subscribe([&](const Unit&) { journal.push_back("FrameDelay"); });

    engine.Frame();
    // Within one phase the components come before the systems: "Update" before "UpdateSystem",
    // "LateUpdate" before "LateSystem".
    EXPECT_THAT(journal, ElementsAre("Input", "Update", "UpdateSystem", "LateUpdate", "LateSystem",
                                     "FrameDelay", "Scheduler", "Tweens", "Draw"));

    journal.clear();
    // Draw was hooked first, so it has index 0. In the next frame "Draw" is missing because it was
    // disposed, and "FrameDelay" because it fires once.
    systems[0].Dispose(); // Draw
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("Input", "Update", "UpdateSystem", "LateUpdate", "LateSystem",
                                     "Scheduler", "Tweens"));
}

TEST(Engine, SystemsOfOnePhaseRunInOrderAdded) {
    TestEngine engine;
    std::string order;
    Subscription a = engine.AddSystem(EnginePhase::Tweens, [&] { order += "a"; });
    Subscription b = engine.AddSystem(EnginePhase::Tweens, [&] { order += "b"; });
    engine.Frame();
    EXPECT_EQ(order, "ab");
}

TEST(Engine, TimeAdvancesWithScaleAndFrames) {
    TestEngine engine(0.1f);
    const Time& time = engine.GetTime();
    EXPECT_EQ(time.FrameCount(), 0);
    engine.Frames(2);
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_FLOAT_EQ(time.ScaledTime(), 0.2f);

    // One more frame of 0.1 at half speed: scaled time goes from 0.2 to 0.2 + 0.05 = 0.25,
    // unscaled time from 0.2 to 0.3.
    engine.GetTime().SetTimeScale(0.5f);
    engine.Frame();
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(time.ScaledTime(), 0.25f);
    EXPECT_FLOAT_EQ(time.UnscaledTime(), 0.3f);
    EXPECT_FLOAT_EQ(time.RealtimeSinceStartup(), 0.3f);

    EXPECT_THROW(engine.GetTime().SetTimeScale(-1), std::invalid_argument);
    EXPECT_THROW(TestEngine(0), std::invalid_argument);
    // The engine whose constructor just threw must not stay behind as the current one, and the
    // refused scale of -1 must leave 0.5 in force.
    EXPECT_EQ(&Engine::Current(), &engine);
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.5f);

    // A bad step from a broken clock counts as an empty frame.
    engine.Step(-1);
    // Two frames, the half-speed one and the bad one make 4: the bad step is counted, but time
    // stands still.
    EXPECT_EQ(time.FrameCount(), 4);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0);
}

TEST(Engine, TimeScaleZeroFreezesScaledTimersOnly) {
    TestEngine engine(0.1f);
    engine.GetTime().SetTimeScale(0);
    int scaled = 0, unscaled = 0;
    Subscription a = Timer(0.25f).Subscribe([&](const Unit&) { ++scaled; });
    Subscription b = Timer(0.25f, TimeKind::Unscaled).Subscribe([&](const Unit&) { ++unscaled; });
    // Unscaled time reaches 0.1, 0.2, 0.3 and passes 0.25 in the third frame; scaled time stays at
    // 0.
    engine.Frames(3);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    // At double speed a frame adds 0.2: the first leaves the scaled timer short of 0.25, the
    // second brings it to 0.4 and it fires.
    engine.GetTime().SetTimeScale(2);
    engine.Frames(1);
    EXPECT_EQ(scaled, 0);
    engine.Frames(1);
    EXPECT_EQ(scaled, 1);
}

TEST(Engine, CurrentFollowsConstructionInStackOrder) {
    // Holds only if no engine is left over from an earlier test in the same process.
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_THROW(Engine::Current(), std::logic_error);
    {
        TestEngine outer;
        EXPECT_EQ(&Engine::Current(), &outer);
        {
            TestEngine inner;
            EXPECT_EQ(&Engine::Current(), &inner);
            // Create names no engine: the object goes into the scene of the current one, here the
            // inner.
            GameObject::Create("inner object");
            EXPECT_EQ(inner.GetScene().RootCount(), 1u);
            EXPECT_EQ(outer.GetScene().RootCount(), 0u);
        }
        EXPECT_EQ(&Engine::Current(), &outer);
    }
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
}

TEST(Engine, StepInsideAFrameIsRefused) {
    TestEngine engine;
    ScopedLogCapture log;
    // The system calls Frame on the engine that is running it. The refusal shows up in the log,
    // the outer frame still finishes, and the count rises by one, not two.
    Subscription system = engine.AddSystem(EnginePhase::Update, [&] { engine.Frame(); });
    engine.Frame();
    EXPECT_TRUE(log.Contains("inside a frame"));
    EXPECT_EQ(engine.GetTime().FrameCount(), 1);
}

TEST(Engine, PauseAndQuitReachStreamsAndComponents) {
    std::vector<std::string> journal;
    TestEngine engine;
    GameObject::Create("go").AddComponent<Journal>(journal);
    Subscription pause = OnApplicationPauseAsObservable().Subscribe(
        [&](const bool& paused) { journal.push_back(paused ? "stream:pause" : "stream:resume"); });
    Subscription quit =
        OnApplicationQuitAsObservable().Subscribe([&](const Unit&) { journal.push_back("stream:quit"); },
                                                  [&] { journal.push_back("stream:quit done"); });

    // An engine starts unpaused, so this adds no entry; nor do the repeated SetPaused(true) and
    // the second Quit below.
    engine.SetPaused(false); // not a change
    engine.SetPaused(true);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.Quit();
    engine.Quit();
    EXPECT_TRUE(engine.IsQuitting());
    // On a pause the components hear first, on a quit the stream does: its subscribers are served
    // and completed before any component gets OnApplicationQuit.
    EXPECT_THAT(journal, ElementsAre("hook:pause", "stream:pause", "hook:resume", "stream:resume",
                                     "stream:quit", "stream:quit done", "hook:quit"));

    // Subscribing after the quit completes at once.
    bool completed = false;
    Subscription late =
        OnApplicationQuitAsObservable().Subscribe([](const Unit&) {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
}

TEST(Engine, ShutdownCancelsLifetimeAndDestroysScene) {
    bool cancelled = false;
    bool destroyed = false;
    class Flag : public Component {
    public:
        explicit Flag(bool& f) : flag(f) {}
        void OnDestroy() override { flag = true; }
        bool& flag;
    };
    {
        // The inner block ends the engine without a Quit, so both flags must be set by its
        // destruction alone.
        TestEngine engine;
        engine.Lifetime().OnCancel([&] { cancelled = true; });
        GameObject::Create("go").AddComponent<Flag>(destroyed);
    }
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(destroyed);
}

TEST(Engine, RealClockStepsByElapsedTimeCappedAtMaximum) {
    // Reads the test's variable by reference, so assigning to `now` moves the clock even though
    // the engine owns it.
    class FakeClock : public Clock {
    public:
        explicit FakeClock(double& now) : mNow(now) {}
        double Seconds() const override { return mNow; }

    private:
        double& mNow;
    };
    double now = 0;
    Engine engine(std::make_unique<FakeClock>(now));
    now = 0.02;
    engine.StepRealtime();
    EXPECT_FLOAT_EQ(engine.GetTime().UnscaledDeltaTime(), 0.02f);
    now = 5; // a long stall (debugger, suspended laptop) is not replayed at once
    engine.StepRealtime();
    // From 0.02 to 5 the clock moved 4.98 seconds, and the frame's step is cut to the maximum.
    // RealtimeSinceStartup is not cut and follows the clock to 5.
    EXPECT_FLOAT_EQ(engine.GetTime().UnscaledDeltaTime(), Engine::MAX_DELTA_TIME);
    EXPECT_FLOAT_EQ(engine.GetTime().RealtimeSinceStartup(), 5.0f);
}
