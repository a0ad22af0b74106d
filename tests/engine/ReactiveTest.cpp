/*
 * Checks the push streams: Subject and ReactiveProperty, the timers built on the engine's
 * Scheduler, and the scopes that end subscriptions. Subscribe returns a Subscription, and
 * disposing or dropping that handle stops the handler, so tests either keep it in a variable or
 * give it away with AddTo. Subjects deliver at once within OnNext, while timers fire only when a
 * TestEngine runs frames. PendingCount is used to show that a stopped timer also leaves the
 * scheduler and does not merely stay silent.
 */
#include "engine/Reactive.h"

#include "engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

// After a is disposed, 2 reaches b alone, which gives a1, b1, b2.
TEST(Subject, DeliversInSubscriptionOrderAndStopsAfterDispose) {
    Subject<int> subject;
    std::vector<std::string> seen;
    Subscription a = subject.Subscribe([&](const int& v) { seen.push_back("a" + std::to_string(v)); });
    Subscription b = subject.Subscribe([&](const int& v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    a.Dispose();
    subject.OnNext(2);
    EXPECT_THAT(seen, ElementsAre("a1", "b1", "b2"));
    EXPECT_TRUE(subject.HasObservers());
    b = Subscription(); // assigning over a handle disposes it
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Subject, SubscriberAddedDuringPushStartsWithNextValue) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Keeps the new handle alive, as a dropped one would be disposed at once. It also limits the
    // handler to a single extra subscription.
    std::vector<Subscription> added;
    Subscription first = subject.Subscribe([&](const int& v) {
        seen.push_back("first" + std::to_string(v));
        if (added.empty())
            added.push_back(
                subject.Subscribe([&](const int& w) { seen.push_back("late" + std::to_string(w)); }));
    });
    subject.OnNext(1);
    subject.OnNext(2);
    // The late handler joined during the push of 1 and misses it; its first value is 2.
    EXPECT_THAT(seen, ElementsAre("first1", "first2", "late2"));
}

TEST(Subject, SubscriberDisposedDuringPushIsSkipped) {
    // The second handler belongs to something the first one tears down; it must not run.
    Subject<int> subject;
    std::vector<std::string> seen;
    // Declared before first so that the handler can capture it, but subscribed after it, so first
    // runs earlier in the push.
    Subscription second;
    Subscription first = subject.Subscribe([&](const int&) {
        seen.push_back("first");
        second.Dispose();
    });
    second = subject.Subscribe([&](const int&) { seen.push_back("second"); });
    subject.OnNext(1);
    EXPECT_THAT(seen, ElementsAre("first"));
}

TEST(Subject, NestedPushIsDeliveredDepthFirst) {
    Subject<int> subject;
    std::vector<int> a, b;
    Subscription sa = subject.Subscribe([&](const int& v) {
        a.push_back(v);
        // The inner push of 2 reaches both handlers before the outer push of 1 moves on to the
        // second. So a sees 1, 2 while b sees 2, 1: nested values can arrive in reverse.
        if (v == 1) subject.OnNext(2);
    });
    Subscription sb = subject.Subscribe([&](const int& v) { b.push_back(v); });
    subject.OnNext(1);
    EXPECT_THAT(a, ElementsAre(1, 2));
    EXPECT_THAT(b, ElementsAre(2, 1));
}

TEST(Subject, HandlerErrorReachesSenderAndSubjectStaysUsable) {
    Subject<int> subject;
    std::vector<int> after;
    Subscription thrower = subject.Subscribe([](const int& v) {
        if (v == 1) throw std::runtime_error("handler failed");
    });
    Subscription other = subject.Subscribe([&](const int& v) { after.push_back(v); });
    // The error leaves OnNext at once, so the handler after the thrower does not get 1, but it
    // does get 2 afterwards.
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    subject.OnNext(2);
    EXPECT_THAT(after, ElementsAre(2));
}

TEST(Subject, CompletionAndDisposal) {
    Subject<int> subject;
    int values = 0, completions = 0;
    Subscription s = subject.Subscribe([&](const int&) { ++values; }, [&] { ++completions; });
    subject.OnCompleted();
    subject.OnNext(1);
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.IsActive());
    // Subscribing to a completed subject calls the completion handler straight away, hence 2.
    Subscription late = subject.Subscribe([&](const int&) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(completions, 2);

    Subject<int> disposed;
    // Taken before the disposal, so the error arises when subscribing through an existing stream.
    Observable<int> stream = disposed.AsObservable();
    disposed.Dispose();
    EXPECT_THROW({ Subscription s = stream.Subscribe([](const int&) {}); }, ObjectDisposedError);
}

TEST(Subject, HandlerMayDestroyTheSubject) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    Subscription s = subject->Subscribe([&](const int&) {
        ++calls;
        // Destroys the subject while its OnNext is still on the stack, so OnNext must not rely on
        // the object after a handler returns.
        subject.reset();
    });
    subject->OnNext(1);
    EXPECT_EQ(calls, 1);
    s.Dispose(); // outliving the subject is fine
}

TEST(ReactiveProperty, EmitsCurrentValueThenChangesOnly) {
    ReactiveProperty<int> coins(10);
    std::vector<int> seen;
    Subscription s = coins.Subscribe([&](const int& v) { seen.push_back(v); });
    // Equal to the current value, so nothing is sent. The handler sees 10 on subscribing, then 12
    // and 0; the repeated 12 is dropped, and 5 comes after the disposal.
    coins.SetValue(10);
    coins.SetValue(12);
    coins.SetValue(12);
    coins.SetValue(0);
    s.Dispose();
    coins.SetValue(5);
    EXPECT_THAT(seen, ElementsAre(10, 12, 0));
    EXPECT_EQ(coins.Value(), 5);

    ReactiveProperty<std::string> text("a");
    std::string shown;
    Subscription t = text.Subscribe([&](const std::string& v) { shown = v; });
    text.SetValue("b");
    EXPECT_EQ(shown, "b");
}

TEST(Timers, FireWhenTheirDelayIsOver) {
    // Delays scheduled from a component's Update, counted in Scheduler passes of 0.1 s frames.
    struct Case {
        const char* name;
        // A function and not a ready stream, so the timer is made while the engine of its own case
        // is running.
        std::function<Observable<Unit>()> make;
        int firesInFrame; // frames after the scheduling frame; 0 = the same frame
    };
    const Case cases[] = {
        {"Timer(0)", [] { return Timer(0); }, 0},
        {"Timer(-1)", [] { return Timer(-1); }, 0},
        {"Timer(0.1)", [] { return Timer(0.1f); }, 1},
        {"Timer(0.25)", [] { return Timer(0.25f); }, 3},
        {"Timer(0.5, unscaled)", [] { return Timer(0.5f, TimeKind::Unscaled); }, 5},
        {"TimerFrame(0)", [] { return TimerFrame(0); }, 0},
        {"TimerFrame(1)", [] { return TimerFrame(1); }, 1},
        {"TimerFrame(2)", [] { return TimerFrame(2); }, 2},
    };
    for (const Case& c : cases) {
        TestEngine engine(0.1f);
        // Takes the count to 1, so the system below first runs in frame 2, the base of the
        // expected frames.
        engine.Frame();
        int firedAt = -1;
        Subscription timer;
        bool scheduled = false;
        Subscription schedule = engine.AddSystem(EnginePhase::Update, [&] {
            // The system runs in each frame, but the timer may be started only once.
            if (scheduled) return;
            scheduled = true;
            timer = c.make().Subscribe([&](const Unit&) { firedAt = engine.GetTime().FrameCount(); });
        });
        EXPECT_EQ(firedAt, -1) << c.name << " fired inside Subscribe";
        engine.Frames(8);
        // The scheduler pass comes after Update, so a zero delay still fires in frame 2. A delay
        // of 0.25 s passes in the third 0.1 s frame after that, in frame 5.
        EXPECT_EQ(firedAt, 2 + c.firesInFrame) << c.name;
        EXPECT_FALSE(timer.IsActive()) << c.name;
    }
}

TEST(Timers, ZeroDelayFromTheSchedulerPassWaitsForTheNextPass) {
    TestEngine engine;
    std::vector<int> frames;
    Subscription inner;
    Subscription outer = TimerFrame(1).Subscribe([&](const Unit&) {
        frames.push_back(engine.GetTime().FrameCount());
        // Created while the pass of frame 1 is running, so it has to wait for frame 2. A handler
        // that keeps starting zero timers therefore cannot hold one pass forever.
        inner = Timer(0).Subscribe([&](const Unit&) { frames.push_back(engine.GetTime().FrameCount()); });
    });
    engine.Frames(3);
    EXPECT_THAT(frames, ElementsAre(1, 2));
}

TEST(Timers, DisposedTimerNeverRuns) {
    TestEngine engine;
    int fired = 0;
    Subscription timer = Timer(0.5f).Subscribe([&](const Unit&) { ++fired; });
    timer.Dispose();
    {
        // Leaving the block destroys the handle, which has the same effect as Dispose.
        Subscription dropped = Timer(0.5f).Subscribe([&](const Unit&) { ++fired; });
    }
    engine.Seconds(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

TEST(Timers, IntervalCatchesUpWithoutDrift) {
    // Binary-exact times: frames of 0.375 s, a period of 0.25 s.
    TestEngine engine(0.375f);
    std::vector<std::int64_t> ticks;
    std::vector<int> frames;
    Subscription interval = Interval(0.25f).Subscribe([&](const std::int64_t& n) {
        ticks.push_back(n);
        frames.push_back(engine.GetTime().FrameCount());
    });
    // Tick n is due at (n + 1) * 0.25 s. Frame 1 ends at 0.375 s with tick 0; frame 2, at 0.75 s,
    // delivers ticks 1 and 2; frame 3, at 1.125 s, tick 3; frame 4, at 1.5 s, ticks 4 and 5. Due
    // times build on each other and not on the frame that served them.
    engine.Frames(4); // 1.5 s: six periods
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(frames, ElementsAre(1, 2, 2, 3, 4, 4));
}

TEST(Timers, EveryUpdateCountsFramesUntilDisposed) {
    TestEngine engine;
    std::vector<std::int64_t> seen;
    Subscription updates = EveryUpdate().Subscribe([&](const std::int64_t& n) {
        seen.push_back(n);
        // Disposes the subscription from inside its own handler, which ends the stream at 2
        // although two frames remain.
        if (n == 2) updates.Dispose();
    });
    engine.Frames(5);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
}

TEST(Timers, WhenAllWaitsForEveryStreamToComplete) {
    TestEngine engine(0.1f);
    int done = 0;
    Subject<int> manual;
    Subscription all =
        WhenAll(std::vector<Observable<Unit>>{Timer(0.1f), TimerFrame(3)}).Subscribe([&](const Unit&) {
            ++done;
        });
    // The 0.1 s timer ends in frame 1, but the other needs frame 3, so nothing may fire yet.
    engine.Frames(2);
    EXPECT_EQ(done, 0);
    engine.Frames(1);
    EXPECT_EQ(done, 1);
    engine.Frames(3);
    EXPECT_EQ(done, 1);

    int empty = 0;
    // An empty list has nothing to wait for and fires inside Subscribe, without a frame.
    Subscription none = WhenAll(std::vector<Observable<int>>{}).Subscribe([&](const Unit&) { ++empty; });
    EXPECT_EQ(empty, 1);

    // A stream that never completes keeps it waiting; disposing stops it.
    int pending = 0;
    Subscription blocked =
        WhenAll(std::vector<Observable<int>>{manual.AsObservable()}).Subscribe([&](const Unit&) {
            ++pending;
        });
    // A value is not a completion, so it does not count.
    manual.OnNext(1);
    EXPECT_EQ(pending, 0);
    blocked.Dispose();
    manual.OnCompleted();
    EXPECT_EQ(pending, 0);
}

// Everything tied to a scene object stops when it is destroyed, however it is destroyed.
TEST(Lifetimes, NothingTiedToAnObjectRunsAfterItIsDestroyed) {
    enum class How { Immediate, EndOfFrame, Parent, SceneUnload };
    for (How how : {How::Immediate, How::EndOfFrame, How::Parent, How::SceneUnload}) {
        TestEngine engine(0.1f);
        GameObject& parent = GameObject::Create("parent");
        GameObject& owner = parent.CreateChild("owner");
        Subject<int> events;
        int runs = 0;
        // AddTo gives the subscription to the owner. Without it the returned temporary would be
        // destroyed here, and the timer would stop for the wrong reason.
        Timer(0.5f).Subscribe([&](const Unit&) { ++runs; }).AddTo(owner);
        TimerFrame(2).Subscribe([&](const Unit&) { ++runs; }).AddTo(owner);
        events.Subscribe([&](const int&) { ++runs; }).AddTo(owner);
        Interval(0.1f)
            .Subscribe([&](const std::int64_t&) { ++runs; })
            .AddTo(owner.GetTransform().GetGameObject());
        LivenessToken token = owner.Token();
        // Wraps the callback so that it does nothing once the token is dead; calling it later is
        // allowed.
        auto guarded = token.Guard([&] { ++runs; });

        switch (how) {
        case How::Immediate:
            owner.DestroyImmediate();
            break;
        case How::EndOfFrame:
            owner.Destroy();
            // Destroy waits for the end of the frame, so the owner is still alive during it. At
            // normal speed that 0.1 s frame would let the 0.1 s interval fire once.
            engine.GetTime().SetTimeScale(0); // nothing due during the frame that destroys it
            engine.Frame();
            engine.GetTime().SetTimeScale(1);
            break;
        case How::Parent:
            parent.DestroyImmediate();
            break;
        case How::SceneUnload:
            engine.GetScene().Unload();
            break;
        }
        events.OnNext(1);
        guarded();
        // Long enough for the timers above to have come due, had they survived.
        engine.Seconds(1);
        EXPECT_EQ(runs, 0) << static_cast<int>(how);
        EXPECT_FALSE(token.IsAlive());
        EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u) << static_cast<int>(how);
    }
}

TEST(Lifetimes, ComponentScopeEndsWithTheComponent) {
    TestEngine engine;
    class Owner : public Component {};
    GameObject& go = GameObject::Create("go");
    Owner& owner = go.AddComponent<Owner>();
    int runs = 0;
    TimerFrame(1).Subscribe([&](const Unit&) { ++runs; }).AddTo(owner);
    // Removes only the component; its GameObject stays, so the timer must follow the component's
    // own lifetime.
    owner.DestroyImmediate();
    engine.Frames(2);
    EXPECT_EQ(runs, 0);
}

TEST(Lifetimes, CancelledScopeIsReusable) {
    TestEngine engine;
    LifetimeScope window;
    int runs = 0;
    LivenessToken first = window.Token();
    // The two timers add 1 and 10, so the total tells which ran: 10 is the second alone, 11 would
    // mean that the cancelled one ran as well.
    TimerFrame(1).Subscribe([&](const Unit&) { runs += 1; }).AddTo(window);
    window.Cancel(); // closing the window
    EXPECT_FALSE(first.IsAlive());
    LivenessToken second = window.Token();
    TimerFrame(1).Subscribe([&](const Unit&) { runs += 10; }).AddTo(window);
    engine.Frames(2);
    EXPECT_EQ(runs, 10);
    EXPECT_TRUE(second.IsAlive());
}

TEST(Lifetimes, CompositeDisposesInOrderAndAtOnceAfterDisposal) {
    std::string order;
    CompositeDisposable composite;
    composite.Add(Subscription([&] { order += "a"; }));
    composite.Add(Subscription([&] { order += "b"; }));
    composite.Dispose();
    // The composite is already disposed, so c is disposed on being added. The second Dispose then
    // finds nothing left and adds no letter.
    composite.Add(Subscription([&] { order += "c"; }));
    composite.Dispose();
    EXPECT_EQ(order, "abc");
}

TEST(Lifetimes, LongLivedScopeDoesNotGrowWithFinishedTimers) {
    TestEngine engine;
    for (int i = 0; i < 1000; ++i) {
        // Fires in the frame run just below, so no timer is active after the loop.
        TimerFrame(0).Subscribe([](const Unit&) {}).AddTo(engine.Lifetime());
        engine.Frame();
    }
    EXPECT_EQ(engine.Lifetime().ActiveCount(), 0u);
    // Finished entries may be held for a while, but they must be cleared out along the way;
    // otherwise all 1000 would still be here.
    EXPECT_LT(engine.Lifetime().HeldCount(), 64u);
}
