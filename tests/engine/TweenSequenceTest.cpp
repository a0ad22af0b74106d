/*
 * Tests how a Sequence lays out tweens, callbacks and intervals on one timeline and plays them
 * through frames of any length. The moves are linear, so each expected position is simply the
 * share of the duration that has passed, and the log records the order of events. Further tests
 * cover looping, nesting and early completion. A sequence is laid out before its first step,
 * because its layout is fixed once it plays.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    // Must stay the first member: the object below is created in the current engine, and the
    // transform is then taken from that object.
    TestEngine engine;
    GameObject& object = GameObject::Create("object");
    Transform& transform = object.GetTransform();
    std::vector<std::string> log;

    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Axis 0 is x and anything else is y. Starts and ends are logged but updates are not, so the
    // log stays the same for any frame length.
    Tween Move(int axis, float to, float duration, const std::string& name) {
        Tween tween = axis == 0 ? Tweens::LocalMoveX(transform, to, duration)
                                : Tweens::LocalMoveY(transform, to, duration);
        return tween.SetEase(Ease::Linear).OnStart(Note(name + " start")).OnComplete(Note(name + " done"));
    }
    // Steps frames of `frame` seconds until `seconds` have passed (the last one shorter).
    void Run(float seconds, float frame) {
        // The small threshold keeps a rounding rest from adding one more tiny frame. 2.5 s in
        // frames of 0.7 gives 0.7, 0.7, 0.7 and 0.4.
        for (float left = seconds; left > 1e-6f; left -= frame)
            engine.Step(std::min(frame, left));
    }
};

} // namespace

TEST_F(TweenSequenceTest, EventsComeInTimeOrderWhateverTheFrameLength) {
    const std::vector<std::string> expected = {"a start", "b start",  "b done",         "c0",
                                               "a done",  "c1",       "c start",        "c done",
                                               "c2",      "sequence", "sequence killed"};
    // The lengths range from many frames per event to one step that holds all of them.
    for (float frame : {1.0f / 60.0f, 0.1f, 0.3f, 0.7f, 10.0f}) {
        SCOPED_TRACE(frame);
        log.clear();
        // The previous pass ended at (3, 1, 0); without the reset, "b" would have no distance to
        // cover.
        transform.SetLocalPosition(glm::vec3(0.0f));
        Sequence sequence = Tweens::NewSequence(object.Token());
        // The timeline: "a" runs from 0 to 1 and "b" from 0 to 0.5, "c0" is at 0.75, "c1" at 1,
        // the gap ends at 1.5, "c" runs until 2 and "c2" follows there.
        sequence.Append(Move(0, 1.0f, 1.0f, "a"))
            .Join(Move(1, 1.0f, 0.5f, "b"))
            .AppendCallback(Note("c1"))
            .AppendInterval(0.5f)
            .InsertCallback(0.75f, Note("c0"))
            .Append(Move(0, 3.0f, 0.5f, "c"))
            .AppendCallback(Note("c2"))
            .OnComplete(Note("sequence"))
            .OnKill(Note("sequence killed"));
        Run(2.5f, frame);
        EXPECT_EQ(log, expected);
        EXPECT_EQ(transform.LocalPosition(), glm::vec3(3.0f, 1.0f, 0.0f));
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(TweenSequenceTest, PlacementOfAppendJoinInsertAndIntervals) {
    Sequence sequence = Tweens::NewSequence(object.Token());
    // The interval moves "x" to 0.5 to 1.5. Insert comes after it and counts from the start of the
    // shifted timeline, so "y" runs from 0.25 to 0.75.
    sequence.Append(Move(0, 1.0f, 1.0f, "x")).PrependInterval(0.5f).Insert(0.25f, Move(1, 1.0f, 0.5f, "y"));
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 0.5f);
    EXPECT_EQ(transform.LocalPosition().x, 0.0f);
    // Now at 0.75 s: "x" is a quarter through, and "y" has landed exactly on its target.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.25f);
    EXPECT_EQ(transform.LocalPosition().y, 1.0f);
    engine.Step(0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"y start", "x start", "y done", "x done"}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, ANestedTweensDelayIsPartOfItsPlace) {
    Sequence sequence = Tweens::NewSequence(object.Token());
    sequence.Append(Move(0, 1.0f, 1.0f, "x").SetDelay(0.5f)).AppendCallback(Note("end"));
    // Half a second of delay and half of the move; the callback waits until 1.5 s, the delay
    // included.
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.5f);
    engine.Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"x start", "x done", "end"}));
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheStartAndCallBackOncePerLoop) {
    Sequence sequence = Tweens::NewSequence(object.Token());
    sequence.AppendCallback(Note("begin"))
        .Append(Move(0, 1.0f, 1.0f, "x"))
        .AppendCallback(Note("end"))
        .SetLoops(3)
        .OnComplete(Note("sequence"));
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.25f);
    engine.Step(1.0f); // into the second loop
    // A quarter into the second loop the value is 0.25 again, so the loop starts from the original
    // 0 and not from the 1 it had reached.
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.25f);
    engine.Step(5.0f);
    // OnStart of the nested move runs in the first loop only, while its OnComplete and the
    // sequence's callbacks run in each of the three.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "x start", "x done", "end", "begin", "x done", "end",
                                             "begin", "x done", "end", "sequence"}));
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayBackwardsAndPassEveryCallbackOnTheWayBack) {
    Sequence sequence = Tweens::NewSequence(object.Token());
    sequence.AppendCallback(Note("s"))
        .Append(Move(0, 1.0f, 1.0f, "x"))
        .AppendCallback(Note("m"))
        .Append(Move(1, 1.0f, 1.0f, "y"))
        .AppendCallback(Note("e"))
        .SetLoops(2, LoopType::Yoyo);
    // The timeline is 2 s long, so 2.5 s stands at 1.5 on the way back, in the middle of the "y"
    // move.
    engine.Step(2.5f); // back half a second from the end
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 0.5f);
    EXPECT_EQ(transform.LocalPosition().x, 1.0f);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.5f);
    EXPECT_EQ(transform.LocalPosition().y, 0.0f);
    engine.Step(1.0f);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0.0f));
    // "e" lies on the turning point and is logged once. On the way back "m" and "s" run again, but
    // the nested moves report neither start nor end.
    EXPECT_EQ(log,
              (std::vector<std::string>{"s", "x start", "x done", "m", "y start", "y done", "e", "m", "s"}));
}

TEST_F(TweenSequenceTest, AnEndlessSequenceRepeatsFromItsStart) {
    // Sideways wobble: out to -1 and back to +1, again and again.
    transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    int turns = 0;
    Sequence wobble = Tweens::NewSequence(object.Token());
    wobble.Append(Tweens::LocalMoveX(transform, -1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++turns; })
        .SetLoops(-1);
    // 1/64 is exact in binary, so 64 frames add up to one loop of 1 s with no rounding that could
    // shift the count.
    for (int frame = 0; frame < 3840; ++frame)
        engine.Step(1.0f / 64.0f); // 60 loops
    EXPECT_EQ(turns, 60);
    EXPECT_NEAR(transform.LocalPosition().x, 1.0f, 1e-3f);
    // Halfway through the first move of the next loop, from 1 to -1, hence 0.
    engine.Step(0.25f);
    EXPECT_NEAR(transform.LocalPosition().x, 0.0f, 1e-3f);
    EXPECT_TRUE(wobble.IsPlaying());
}

TEST_F(TweenSequenceTest, CompletingRunsTheRestInOrderAlsoFromItsOwnCallback) {
    Sequence sequence = Tweens::NewSequence(object.Token());
    sequence.Append(Move(0, 1.0f, 1.0f, "x"))
        .AppendCallback(Note("middle"))
        .Append(Move(1, 1.0f, 1.0f, "y"))
        .AppendCallback(Note("end"))
        .OnComplete(Note("sequence"))
        .OnKill(Note("killed"));
    engine.Step(0.5f);
    // Completing in the middle of "x" still runs each remaining start, end and callback in
    // timeline order, and only then the sequence's own OnComplete and OnKill.
    sequence.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"x start", "x done", "middle", "y start", "y done", "end",
                                             "sequence", "killed"}));
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1.0f, 1.0f, 0.0f));

    log.clear();
    Sequence self = Tweens::NewSequence(object.Token());
    // The sequence completes itself while it is being played. The rest must run once, inside this
    // call, and the interrupted step must not play it again.
    self.AppendCallback([&] { self.Complete(); })
        .AppendInterval(1.0f)
        .AppendCallback(Note("later"))
        .OnComplete(Note("sequence"));
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"later", "sequence"}));
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenSequenceTest, SequencesNest) {
    Sequence inner = Tweens::NewSequence(object.Token());
    inner.Append(Move(0, 1.0f, 1.0f, "x")).AppendCallback(Note("inner end"));
    Sequence outer = Tweens::NewSequence(object.Token());
    // One loop is 2.5 s: the gap until 0.5, the inner sequence until 1.5 and "y" until 2.5.
    outer.AppendInterval(0.5f).Append(inner).Append(Move(1, 1.0f, 1.0f, "y")).SetLoops(2);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 0.5f);
    // At 4.5 s the second loop stands at 2.0, with "x" done and "y" halfway.
    engine.Step(3.5f); // through the second loop's inner sequence
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 0.5f);
    engine.Step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"x start", "x done", "inner end", "y start", "y done", "x done",
                                             "inner end", "y done"}));
}

TEST_F(TweenSequenceTest, WhatCannotJoinOrBeControlledInsideASequence) {
    ScopedLogCapture capture;
    Tween started = Tweens::LocalMoveX(transform, 1.0f, 1.0f);
    engine.Step(0.1f);
    Tween nested = Tweens::LocalMoveY(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    Sequence sequence = Tweens::NewSequence(object.Token());
    // Three refusals, one warning each: a tween that has already played, a tween that is already
    // in the sequence, and an empty handle. "nested" is accepted once.
    sequence.Append(started).Append(nested).Append(nested).Append(Tween());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);

    // A nested tween is controlled by its sequence, so Kill and SetDelay are refused with a
    // warning each and change nothing.
    nested.Kill();
    nested.SetDelay(5.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
    EXPECT_TRUE(nested.IsActive());
    // "nested" is halfway, so it sits at time 0: the refused tweens took up no time in the layout.
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 0.5f);
    sequence.AppendCallback(Note("late")); // the layout is fixed once it plays
    EXPECT_EQ(capture.Count(LogLevel::Warning), 6);
    // Past the end of the sequence; the empty log shows that the refused callback was not added.
    engine.Step(1.0f);
    EXPECT_TRUE(log.empty());
}
