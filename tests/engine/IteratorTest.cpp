/*
 * Runs small coroutines that wait in different ways and checks in which frame their steps run. A
 * TestEngine advances frames only when a test asks for them, while StartIterator runs a coroutine
 * up to its first wait and returns the Subscription that can stop it. Most steps are recorded as
 * text with the frame number appended, so one comparison proves both order and timing. The
 * coroutines hold the journals by reference, so a journal must outlive the run.
 */
#include "engine/Iterator.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

// Needs a live engine, as the number comes from Engine::Current(); it is 0 until the first Frame()
// call.
std::string At(const char* what) {
    return std::string(what) + "@" + std::to_string(Engine::Current().GetTime().FrameCount());
}

Iterator Waits(Journal& journal) {
    journal.push_back(At("start"));
    co_yield Wait::NextFrame();
    journal.push_back(At("next frame"));
    co_yield Wait::Frames(2);
    journal.push_back(At("two frames"));
    co_yield Wait::Seconds(0.25f);
    journal.push_back(At("quarter second"));
}

Iterator Inner(Journal& journal) {
    journal.push_back(At("inner start"));
    co_yield Wait::NextFrame();
    journal.push_back(At("inner end"));
}

Iterator Outer(Journal& journal) {
    journal.push_back(At("outer start"));
    co_yield Inner(journal);
    journal.push_back(At("outer after inner"));
    co_yield Inner(journal);
    journal.push_back(At("outer end"));
}

// done is a reference read afresh at each check, so a test can flip its own variable while the
// coroutine is suspended.
Iterator UntilDone(const bool& done, Journal& journal) {
    co_yield Wait::Until([&done] { return done; });
    journal.push_back(At("done"));
}

Iterator Forever(int& steps) {
    while (true) {
        ++steps;
        co_yield Wait::NextFrame();
    }
}

Iterator Failing(Journal& journal) {
    co_yield Wait::NextFrame();
    journal.push_back("before failure");
    throw std::runtime_error("bad manifest");
}

Iterator Immediate(Journal& journal) {
    journal.push_back("ran");
    // With no co_yield in the body, this keyword is what makes the function a coroutine.
    co_return;
}

} // namespace

TEST(Iterator, FirstStepRunsAtOnceThenWaitsAreHonoured) {
    Journal journal;
    TestEngine engine(0.1f);
    engine.Frame();
    Subscription run = StartIterator(Waits(journal));
    EXPECT_THAT(journal, ElementsAre("start@1"));
    // It started in frame 1. One frame leads to 2, two more to 4, and 0.25 s at 0.1 s a frame
    // takes three, which gives 7.
    engine.Frames(8);
    EXPECT_THAT(journal, ElementsAre("start@1", "next frame@2", "two frames@4", "quarter second@7"));
    EXPECT_FALSE(run.IsActive());
}

TEST(Iterator, YieldedIteratorRunsToItsEndFirst) {
    Journal journal;
    TestEngine engine;
    Subscription run = StartIterator(Outer(journal));
    engine.Frames(3);
    // The inner one starts in the frame that yields it, and the outer resumes in the frame where
    // the inner ends, so nesting costs no extra frame.
    EXPECT_THAT(journal, ElementsAre("outer start@0", "inner start@0", "inner end@1", "outer after inner@1",
                                     "inner start@1", "inner end@2", "outer end@2"));
}

TEST(Iterator, WaitUntilChecksEachFrame) {
    Journal journal;
    TestEngine engine;
    bool done = false;
    Subscription run = StartIterator(UntilDone(done, journal));
    engine.Frames(3);
    EXPECT_TRUE(journal.empty());
    done = true;
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("done@4"));
}

TEST(Iterator, DisposingStopsItWhereItIs) {
    TestEngine engine;
    int steps = 0;
    Subscription run = StartIterator(Forever(steps));
    engine.Frames(2);
    EXPECT_EQ(steps, 3);
    run.Dispose();
    engine.Frames(2);
    EXPECT_EQ(steps, 3);

    GameObject& owner = GameObject::Create("owner");
    // The first step runs here and takes steps from 3 to 4. AddTo ties the subscription to owner,
    // so destroying owner stops the loop before a fifth.
    StartIterator(Forever(steps)).AddTo(owner);
    owner.DestroyImmediate();
    engine.Frames(2);
    EXPECT_EQ(steps, 4);
}

TEST(Iterator, ExceptionIsLoggedAndEndsIt) {
    Journal journal;
    TestEngine engine;
    ScopedLogCapture log;
    Subscription run = StartIterator(Failing(journal));
    // The throw happens in the first of these frames and does not escape Frames; it ends the
    // iterator and goes to the log.
    engine.Frames(2);
    EXPECT_THAT(journal, ElementsAre("before failure"));
    EXPECT_TRUE(log.Contains("bad manifest"));
    EXPECT_FALSE(run.IsActive());
}

TEST(Iterator, OneThatEndsInItsFirstStepLeavesNothingScheduled) {
    Journal journal;
    TestEngine engine;
    Subscription run = StartIterator(Immediate(journal));
    EXPECT_THAT(journal, ElementsAre("ran"));
    EXPECT_FALSE(run.IsActive());
    EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}
