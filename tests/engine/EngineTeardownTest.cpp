// The engine's shutdown: every cancellation runs while what it reaches still stands.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Teardown.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

namespace {

// A manager as the game has them: reachable until the application quits, when it leaves.
class Manager : public Component {
public:
    static inline Manager* sInstance = nullptr;
    void Awake() override { sInstance = this; }
    void OnApplicationQuit() override { sInstance = nullptr; }
    void OnDestroy() override {
        if (sInstance == this) sInstance = nullptr;
    }
};

// What the cancellations found.
struct Journal {
    std::vector<std::string> lines;
    // A cancel callback as the game's flights have: it reaches the manager.
    std::function<void()> Reach(std::string what) {
        return [this, what = std::move(what)] {
            lines.push_back(what + (Manager::sInstance ? ": manager there" : ": manager gone"));
        };
    }
};

// A window-like component with a scope of its own besides its lifetime, and a plain owner.
class Flights : public Component {
public:
    LifetimeScope scope;
    CompositeDisposable owner;
};

enum class End { Quit, QuitInAFrame, DestroyOnly };

} // namespace

// Whoever owns the cancellation (an object's or a component's lifetime, a scope or an owner that is a
// member of a component, the engine's own lifetime), it runs before the managers leave.
TEST(EngineTeardown, EveryCancellationRunsWhileTheManagersStand) {
    for (const End end : {End::Quit, End::QuitInAFrame, End::DestroyOnly}) {
        Journal journal;
        {
            TestEngine engine;
            // The manager comes last, so the scene would destroy it before the flights.
            GameObject& level = GameObject::Create("Level");
            GameObject::Create("Manager").AddComponent<Manager>();
            Flights& flights = level.AddComponent<Flights>();
            level.Lifetime().OnCancel(journal.Reach("object"));
            flights.Lifetime().OnCancel(journal.Reach("component"));
            flights.scope.OnCancel(journal.Reach("scope"));
            flights.owner.Add(Subscription(journal.Reach("owner")));
            engine.Lifetime().OnCancel(journal.Reach("engine"));
            engine.Frame();
            ASSERT_NE(Manager::sInstance, nullptr);
            Subscription press;
            if (end == End::QuitInAFrame) {
                press = engine.AddSystem(EnginePhase::Input, [&] { engine.Quit(); });
                engine.Frame();
                EXPECT_TRUE(engine.IsQuitting());
            } else if (end == End::Quit) {
                engine.Quit();
            }
        }
        EXPECT_THAT(journal.lines,
                    ::testing::UnorderedElementsAre("object: manager there", "component: manager there",
                                                    "scope: manager there", "owner: manager there",
                                                    "engine: manager there"))
            << static_cast<int>(end);
        Manager::sInstance = nullptr;
    }
}

// The quit stream (where the game saves) first, then the cancellations, then OnApplicationQuit; asked
// for inside a frame, the quit waits for the frame's end, so what asked is not cancelled under its feet.
TEST(EngineTeardown, AQuitSavesThenCancelsThenTellsTheComponents) {
    for (const bool inAFrame : {false, true}) {
        std::vector<std::string> order;
        TestEngine engine;
        class Hook : public Component {
        public:
            explicit Hook(std::vector<std::string>& o) : order(o) {}
            void OnApplicationQuit() override { order.push_back("OnApplicationQuit"); }
            std::vector<std::string>& order;
        };
        GameObject& object = GameObject::Create("go");
        object.AddComponent<Hook>(order);
        object.Lifetime().OnCancel([&] { order.push_back("cancel"); });
        Subscription quit =
            engine.QuitStream().Subscribe([&](const Unit&) { order.push_back("quit stream"); });
        Subscription press;
        if (inAFrame) {
            press = engine.AddSystem(EnginePhase::Update, [&] {
                if (engine.IsQuitting()) return;
                engine.Quit();
                order.push_back("press done");
            });
            Subscription late =
                engine.AddSystem(EnginePhase::Draw, [&] { order.push_back("frame goes on"); });
            engine.Frame();
            EXPECT_THAT(order, ElementsAre("press done", "frame goes on", "quit stream", "cancel",
                                           "OnApplicationQuit"));
        } else {
            engine.Quit();
            EXPECT_THAT(order, ElementsAre("quit stream", "cancel", "OnApplicationQuit"));
        }
        EXPECT_TRUE(engine.IsQuitting());
    }
}

// A cancellation that throws is logged; the others still run and the engine goes without aborting.
TEST(EngineTeardown, ACancellationThatThrowsIsLoggedAndTheOthersRun) {
    ScopedLogCapture log;
    int ran = 0;
    {
        TestEngine engine;
        GameObject& object = GameObject::Create("go");
        object.Lifetime().OnCancel([&] { ++ran; });
        GameObject::Create("bad").Lifetime().OnCancel([] { throw std::runtime_error("no manager"); });
        GameObject::Create("go2").Lifetime().OnCancel([&] { ++ran; });
    }
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains("no manager")) << "logged";
}

// A cancellation may start something in another scope (a pooled object going back starts its
// hiding): that runs in a further round, still before the managers leave.
TEST(EngineTeardown, WhatACancellationStartsIsCancelledToo) {
    Journal journal;
    {
        TestEngine engine;
        GameObject& pool = GameObject::Create("Pool");
        GameObject& flight = GameObject::Create("Flight");
        GameObject::Create("Manager").AddComponent<Manager>();
        // The pool's scope is listed last, so it is cancelled before the flight fills it again.
        flight.Lifetime().OnCancel([&] { pool.Lifetime().OnCancel(journal.Reach("started by a cancel")); });
        pool.Lifetime().OnCancel([] {});
        engine.Quit();
    }
    EXPECT_THAT(journal.lines, ElementsAre("started by a cancel: manager there"));
    Manager::sInstance = nullptr;
}

// An owner that outlives the engine (a manager of the process) is emptied, not closed: the next engine
// can use it again.
TEST(EngineTeardown, AnOwnerThatOutlivesTheEngineServesTheNextOne) {
    CompositeDisposable owner;
    int cancelled = 0;
    {
        TestEngine engine;
        owner.Add(Subscription([&] { ++cancelled; }));
        EXPECT_EQ(Teardown::ListedCount(engine), 1u);
    }
    EXPECT_EQ(cancelled, 1);
    TestEngine next;
    EXPECT_EQ(Teardown::ListedCount(next), 0u) << "forgotten with its engine";
    owner.Add(Subscription([&] { ++cancelled; }));
    EXPECT_EQ(owner.ActiveCount(), 1u) << "still open";
    owner.Dispose();
    EXPECT_EQ(cancelled, 2);
}
