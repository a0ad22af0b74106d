/*
 * Steps a test engine frame by frame to check when delayed callbacks run and that disposing their
 * subscription cancels them. The tests share one counter, incremented by the callback, and compare
 * it before and after the expected moment. Time delays follow scaled game time, while the other
 * two helpers count frames.
 */
#include "engine/Engine.h"
#include "framework/CommonUtils.h"

#include <gtest/gtest.h>

using namespace merrowin;

namespace {

class DelayTest : public ::testing::Test {
protected:
    // Every frame lasts 0.1 seconds at time scale 1.
    engine::TestEngine engine{0.1f};
    int runs = 0;
    std::function<void()> count = [this] { ++runs; };
};

} // namespace

TEST_F(DelayTest, ZeroDelaysRunBeforeReturningAndLeaveNothingToCancel) {
    engine::Subscription seconds = CommonUtils::DelayExec(0, count);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(seconds.IsActive());
    engine::Subscription frames = CommonUtils::DelayFrame(0, count);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(frames.IsActive());
}

TEST_F(DelayTest, ADelayRunsOnceItsGameTimeHasPassed) {
    engine::Subscription delay = CommonUtils::DelayExec(0.5f, count);
    // Four frames make 0.4 s, short of the delay, and six make 0.6 s. The fifth lands on 0.5 s,
    // where float rounding could decide either way, so it is not asserted.
    engine.Frames(4);
    EXPECT_EQ(runs, 0);
    engine.Frames(2);
    EXPECT_EQ(runs, 1);
    engine.Frames(10);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayTest, ADelayCountsScaledTime) {
    engine.GetTime().SetTimeScale(0);
    engine::Subscription delay = CommonUtils::DelayExec(0.5f, count);
    // Twenty frames would be 2 s at normal speed; at scale 0 they add nothing to the delay.
    engine.Frames(20);
    EXPECT_EQ(runs, 0);
    engine.GetTime().SetTimeScale(1);
    engine.Frames(6);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayTest, ADelayDisposedAtOnceNeverRuns) {
    CommonUtils::DelayExec(0.5f, count).Dispose();
    engine::Subscription frames = CommonUtils::DelayFrame(1, count);
    frames.Dispose();
    engine.Frames(10);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayTest, AFrameDelayRunsThatManyFramesLater) {
    engine::Subscription delay = CommonUtils::DelayFrame(2, count);
    engine.Frame();
    EXPECT_EQ(runs, 0);
    engine.Frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayTest, AFrameIteratorRunsOnceItsFramesHaveEnded) {
    // With no frames to wait for, the callback runs inside the call, so the later counts start
    // from 1.
    engine::Subscription none = CommonUtils::DelayFrameIterator(0, count);
    EXPECT_EQ(runs, 1);
    engine::Subscription later = CommonUtils::DelayFrameIterator(3, count);
    engine.Frames(2);
    EXPECT_EQ(runs, 1);
    engine.Frame();
    EXPECT_EQ(runs, 2);
    engine::Subscription cancelled = CommonUtils::DelayFrameIterator(1, count);
    cancelled.Dispose();
    engine.Frames(5);
    EXPECT_EQ(runs, 2);
}
