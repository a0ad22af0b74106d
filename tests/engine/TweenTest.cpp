/*
 * Tests single tweens: the value they write as time passes, their start, complete and kill
 * callbacks, loops, time scales, and the special kinds for colour, rotation, shakes and punches. A
 * test builds a tween on the fixture's transform, steps the engine by chosen amounts and compares
 * the value with what the elapsed share of the duration gives. Linear easing is set wherever a
 * position partway is computed by hand. Several tests run tweens side by side to show that
 * killing, pausing or failing one leaves the others alone.
 */
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // Has to come before the object and its transform, since members are initialised in this order
    // and creating an object needs a running engine.
    TestEngine engine;
    GameObject& object = GameObject::Create("object");
    Transform& transform = object.GetTransform();
    std::vector<std::string> log;

    float X() const { return transform.LocalPosition().x; }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

} // namespace

TEST_F(TweenTest, MovesOverItsDurationThenCompletesAndIsKilledOnce) {
    Tween tween = Tweens::LocalMoveX(transform, 10.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnStart(Note("start"))
                      .OnComplete(Note("complete"))
                      .OnKill(Note("kill"));
    EXPECT_TRUE(tween.IsPlaying());
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    engine.Step(0.5f);
    // 1.25 s have passed on a tween of 1 s; the overshoot is cut and the value lands on the target
    // exactly, not within a tolerance.
    EXPECT_EQ(X(), 10.0f);
    // Frames after the end would show a second OnComplete or OnKill.
    engine.Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartWhenTheDelayEnds) {
    Tweens::LocalMoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    engine.Step(0.25f);
    // Moved during the delay, so the start value becomes 4 and not the 0 at creation. Halfway is
    // then 4 + 6 * 0.5 = 7.
    transform.SetLocalPosition({4.0f, 0.0f, 0.0f});
    engine.Step(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(X(), 4.0f);
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(X(), 7.0f);
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
    };
    // Even yoyo passes run forwards and odd ones back, counting from 0. At 3.25 the fourth pass
    // has come back a quarter, from 10 to 7.5. Two yoyo loops end at the start, three at the
    // target.
    const Case cases[] = {
        {LoopType::Restart, 2, 1.25f, 2.5f}, {LoopType::Restart, 2, 5.0f, 10.0f},
        {LoopType::Yoyo, 2, 1.25f, 7.5f},    {LoopType::Yoyo, 2, 5.0f, 0.0f},
        {LoopType::Yoyo, 3, 5.0f, 10.0f},    {LoopType::Yoyo, -1, 2.25f, 2.5f},
        {LoopType::Yoyo, -1, 3.25f, 7.5f},   {LoopType::Restart, -1, 7.5f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        transform.SetLocalPosition(glm::vec3(0.0f));
        Tween tween =
            Tweens::LocalMoveX(transform, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // The times are multiples of 0.125, which is exact in binary, so the steps add up to the
        // wanted time without rounding.
        for (float t = 0.0f; t + 0.125f <= c.at; t += 0.125f)
            engine.Step(0.125f);
        EXPECT_NEAR(X(), c.expected, 1e-4f);
        // An endless tween stays active; another ends once its loops, of one second each, are used
        // up.
        EXPECT_EQ(tween.IsActive(), c.loops < 0 || c.at < static_cast<float>(c.loops));
        // The endless cases would otherwise go on moving the shared transform during the next
        // case.
        tween.Kill();
    }
}

TEST_F(TweenTest, AnEndlessYoyoKeepsGoingBackAndForthWithoutDrift) {
    Tween fade = Tweens::LocalMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // Starting from the opposite ends makes the first sample replace both values.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 60 * 600; ++frame) { // ten minutes of frames
        engine.Step(1.0f / 60.0f);
        lowest = std::min(lowest, X());
        highest = std::max(highest, X());
    }
    EXPECT_TRUE(fade.IsPlaying());
    EXPECT_GE(lowest, 0.0f);
    // One frame moves the value by 1/60, about 0.017, so a sample near each turn comes within 0.02
    // of the end. Accumulated error would show as a value outside 0 to 1 or a turn that falls
    // short.
    EXPECT_LT(lowest, 0.02f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_GT(highest, 0.98f);
}

TEST_F(TweenTest, ScaledTweensFollowTheEngineTimeScaleUnscaledOnesDoNot) {
    GameObject& other = GameObject::Create("other");
    Tweens::LocalMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(other.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(TimeKind::Unscaled);
    engine.GetTime().SetTimeScale(0.5f);
    // Half speed gives the scaled tween 0.25 s, while the unscaled one gets the full 0.5 s.
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 0.5f);
    engine.GetTime().SetTimeScale(0.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 0.75f);
    // The tween time scale applies to both kinds.
    engine.GetTime().SetTimeScale(1.0f);
    Tweens::SetTimeScale(2.0f);
    // 0.125 s at double speed adds 0.25 to both: 0.25 becomes 0.5 and 0.75 becomes 1.
    engine.Step(0.125f);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_FLOAT_EQ(other.GetTransform().LocalPosition().x, 1.0f);
    EXPECT_THROW(Tweens::SetTimeScale(-1.0f), std::invalid_argument);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject& other = GameObject::Create("other");
    Tweens::LocalMoveX(transform, 10.0f, 1.0f).OnComplete(Note("x complete")).OnKill(Note("x kill"));
    Tweens::Scale(transform, 2.0f, 1.0f).OnKill(Note("scale kill"));
    Tween kept = Tweens::LocalMoveX(other.GetTransform(), 10.0f, 2.0f);
    engine.Step(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(&transform));

    // The target is the transform, so the move and the scale both end whichever property they
    // drive. An explicit kill calls OnKill, unlike a destroyed owner, but not OnComplete.
    EXPECT_EQ(Tweens::Kill(&transform), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"x kill", "scale kill"}));
    EXPECT_FALSE(Tweens::IsTweening(&transform));
    const float stoppedAt = X();
    engine.Step(0.5f);
    EXPECT_EQ(X(), stoppedAt);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(Tweens::Kill(&transform), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    Tweens::LocalMoveX(transform, 10.0f, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
    // No frame has run yet; completing still writes the final value and calls OnComplete before
    // OnKill.
    Tweens::Kill(&transform, true);
    EXPECT_EQ(X(), 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
    // Endless loops have no end: completing them does nothing.
    Tween endless = Tweens::LocalMoveY(transform, 1.0f, 1.0f).SetLoops(-1);
    endless.Complete();
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, RelativeSpeedBasedAndFrom) {
    transform.SetLocalPosition({2.0f, 0.0f, 0.0f});
    // The 3 is an offset from the value at the start, so the move ends at 2 + 3 = 5.
    Tweens::LocalMoveX(transform, 3.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(X(), 5.0f);

    // 5 units at 2.5 units per second: two seconds.
    Tween walk = Tweens::LocalMoveX(transform, 10.0f, 2.5f).SetSpeedBased().SetEase(Ease::Linear);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(walk.IsActive());

    float fill = 0.9f;
    Tween tween = Tweens::To<float>(
                      object.Token(), [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 1.0f)
                      .SetEase(Ease::Linear)
                      .From(0.5f);
    // From writes its value at once, before any frame.
    EXPECT_FLOAT_EQ(fill, 0.5f);
    ScopedLogCapture capture;
    tween.From(glm::vec3(1.0f)); // wrong type: refused
    EXPECT_TRUE(capture.Contains("another type"));
    // The refused call left 0.5 as the start, so halfway to 1 is 0.75.
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(fill, 0.75f);
}

TEST_F(TweenTest, AnEasingCurveDrivesTheValueAndMayEndShortOfTheTarget) {
    const AnimationCurve upAndBack({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, CurveInterpolation::Linear);
    // The curve gives the share of the way covered: 0.5 at a quarter of the time is 2 of 4 units.
    // It ends on 0, so the tween completes back at its start instead of jumping to the target.
    Tweens::LocalMoveX(transform, 4.0f, 1.0f).SetEase(upAndBack).OnComplete(Note("complete"));
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
}

// An empty curve evaluates to 0 everywhere; used as an easing it would hold the value at its start
// for the whole tween.
TEST_F(TweenTest, ACurveWithoutKeysLeavesTheTweenOnItsEase) {
    // Set after an ease, it keeps that ease; alone, the default one.
    Tweens::LocalMoveX(transform, 4.0f, 1.0f).SetEase(Ease::Linear).SetEase(AnimationCurve());
    Transform& other = GameObject::Create("other").GetTransform();
    Tweens::LocalMoveX(other, 4.0f, 1.0f).SetEase(AnimationCurve());
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(X(), 2.0f) << "halfway at half time";
    // Computed from DEFAULT_EASE, so the test stays valid if another default is chosen.
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 4.0f * EvaluateEase(DEFAULT_EASE, 0.5f));
    engine.Step(0.5f);
    EXPECT_EQ(X(), 4.0f);
}

TEST_F(TweenTest, ColourAndAlphaThroughGetterAndSetter) {
    Color color{1.0f, 0.5f, 0.0f, 1.0f};
    Tweens::ToAlpha(
        object.Token(), [&] { return color; }, [&](const Color& c) { color = c; }, 0.0f, 1.0f)
        .SetEase(Ease::Linear);
    engine.Step(0.5f);
    // Only alpha belongs to the tween. If it wrote back a colour stored at its start, red would
    // return to 1.
    color.r = 0.25f; // the other channels are read live
    engine.Step(0.25f);
    EXPECT_EQ(color, (Color{0.25f, 0.5f, 0.0f, 0.25f}));
    // The alpha tween still has 0.25 s to go, so for that time two tweens write the same colour.
    Tweens::To<Color>(
        object.Token(), [&] { return color; }, [&](const Color& c) { color = c; },
        Color{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    engine.Step(0.25f); // the alpha tween ends, the colour tween sets out
    engine.Step(1.0f);
    EXPECT_EQ(color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
}

TEST_F(TweenTest, RotationModes) {
    // Fast takes the short way: from 0 to 270 degrees about y passes -45 halfway.
    Tweens::LocalRotate(transform, {0.0f, 270.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    engine.Step(0.5f);
    // A quaternion and its negative are the same rotation, so the test compares a turned vector
    // instead of the components.
    const glm::vec3 forward = transform.LocalRotation() * glm::vec3(0, 0, 1);
    const glm::vec3 expected = Transform::Euler({0.0f, -45.0f, 0.0f}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, expected), 0.0f, 1e-5f);
    // Lets the tween finish, so that it does not write over the rotation set next.
    engine.Step(0.5f);

    // Beyond 360: two full turns about z pass through half a turn at a quarter of the time.
    transform.SetLocalRotation(glm::identity<glm::quat>());
    Tweens::LocalRotate(transform, {0.0f, 0.0f, 720.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    // A quarter of 720 degrees is 180, which turns x to -x. The short way would not move at all,
    // because 720 degrees is the same orientation as 0.
    engine.Step(0.25f);
    EXPECT_NEAR(glm::distance(transform.LocalRotation() * glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0)), 0.0f,
                1e-5f);
    engine.Step(0.75f);

    // Added about the own axis, together with another rotation.
    transform.SetLocalRotation(Transform::Euler({0.0f, 90.0f, 0.0f}));
    Tweens::LocalRotate(transform, {30.0f, 0.0f, 0.0f}, 1.0f, RotateMode::LocalAxisAdd);
    // Starts when the first tween ends and turns 30 degrees back, so the object returns to the
    // plain 90 degrees about y.
    Tweens::LocalRotate(transform, {-30.0f, 0.0f, 0.0f}, 1.0f, RotateMode::LocalAxisAdd).SetDelay(1.0f);
    engine.Step(1.0f);
    const glm::quat tilted = Transform::Euler({0.0f, 90.0f, 0.0f}) * Transform::Euler({30.0f, 0.0f, 0.0f});
    // For unit quaternions an absolute dot product of 1 means equal rotations, whichever sign they
    // carry.
    EXPECT_NEAR(glm::abs(glm::dot(transform.LocalRotation(), tilted)), 1.0f, 1e-5f);
    engine.Step(1.0f);
    EXPECT_NEAR(glm::abs(glm::dot(transform.LocalRotation(), Transform::Euler({0.0f, 90.0f, 0.0f}))), 1.0f,
                1e-5f);
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
    Tween shake = Tweens::ShakePosition(transform, 1.0f, {0.5f, 0.0f, 0.0f}, 10, 90.0f, true);
    float widest = 0.0f;
    // 59 of 60 frames keep the tween just short of its end, so only displaced positions are
    // measured.
    for (int frame = 0; frame < 59; ++frame) {
        engine.Step(1.0f / 60.0f);
        widest = std::max(widest, std::abs(X() - 1.0f));
        EXPECT_EQ(transform.LocalPosition().y, 2.0f); // no strength on y or z
        EXPECT_EQ(transform.LocalPosition().z, 3.0f);
    }
    EXPECT_LE(widest, 0.5f + 1e-6f);
    // Guards against a shake that passes the upper bound by hardly moving.
    EXPECT_GT(widest, 0.2f);
    engine.Frames(2);
    EXPECT_FALSE(shake.IsActive());
    // Compared exactly: the end restores the start position and leaves no rest of the last swing.
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(TweenTest, AShakeRepeatsWithThePinnedRandomSource) {
    // Each run starts from the identity and samples the rotation after every one of its ten steps,
    // so two runs can be compared value by value.
    auto path = [&] {
        transform.SetLocalRotation(glm::identity<glm::quat>());
        Tweens::ShakeRotation(transform, 0.5f, {0.0f, 0.0f, 20.0f}, 10, 90.0f, false);
        std::vector<glm::quat> rotations;
        for (int frame = 0; frame < 10; ++frame) {
            engine.Step(0.05f);
            rotations.push_back(transform.LocalRotation());
        }
        return rotations;
    };
    Random::InitState(7);
    const auto first = path();
    // The first shake has used up random numbers; without the same seed again the second would
    // take another path.
    Random::InitState(7);
    EXPECT_EQ(path(), first);
    // Two paths that never moved would also be equal, so one sample has to differ from the
    // identity.
    EXPECT_NE(first[3], glm::identity<glm::quat>());
}

TEST_F(TweenTest, PunchesSwingTowardsThePunchFirstAndComeBack) {
    transform.SetLocalScale(glm::vec3(1.0f));
    Tweens::PunchScale(transform, glm::vec3(0.2f), 1.0f, 4, 0.5f).SetEase(Ease::Linear);
    engine.Step(0.25f); // the first point of four: the full punch
    EXPECT_NEAR(transform.LocalScale().x, 1.2f, 1e-5f);
    engine.Step(0.25f); // the second: back by half of three quarters of it
    // The second swing goes the opposite way: 0.2 * 0.75 * 0.5 = 0.075, which gives a scale of
    // 0.925.
    EXPECT_NEAR(transform.LocalScale().x, 1.0f - 0.2f * 0.75f * 0.5f, 1e-5f);
    engine.Step(0.5f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItsOwnTween) {
    ScopedLogCapture capture;
    Tween failing =
        Tweens::LocalMoveX(transform, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("boom"); });
    // Made after the failing tween, so it also shows that the rest of the frame goes on after the
    // exception.
    Tween fine = Tweens::LocalMoveY(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    // The exception must not leave Step; it ends up in the log and its tween is dropped.
    engine.Step(0.5f);
    EXPECT_FALSE(failing.IsActive());
    EXPECT_TRUE(capture.Contains("boom"));
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 0.75f);
    EXPECT_TRUE(fine.IsActive());
}

TEST_F(TweenTest, PausedTweensHoldAndTweensMadeInACallbackStartNextFrame) {
    Tween tween = Tweens::LocalMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Step(0.25f);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // Paused time is not made up later: after Play the tween goes on from 0.25 and needs another
    // 0.75 s.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    tween.Play();
    Tween follower;
    tween.OnComplete([&] { follower = Tweens::LocalMoveY(transform, 1.0f, 1.0f).SetEase(Ease::Linear); });
    engine.Step(0.75f);
    EXPECT_TRUE(follower.IsActive());
    // The follower was made inside this step and must not receive any of its time; its first
    // movement comes with the next step.
    EXPECT_EQ(transform.LocalPosition().y, 0.0f);
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 0.5f);
}
