/*
 * Drives short linear moves frame by frame to pin down when WhenAllComplete calls back and what
 * OnCompleteAsObservable emits. The fixture's tweens share one transform, and its counter records
 * the callbacks. Durations are chosen against the 0.1-second frame so that each check falls
 * clearly before or after a completion.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonUtils.h"
#include "framework/VantorelAPIExtension.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using engine::Tween;
namespace Tweens = engine::Tweens;

namespace {

class TweenCompletionTest : public ::testing::Test {
protected:
    // Comes first because members are initialised in order: the object is created with the engine
    // in place, and the transform is taken from that object.
    engine::TestEngine engine{0.1f};
    engine::GameObject& object = engine::GameObject::Create("mover");
    engine::Transform& transform = object.GetTransform();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };

    Tween Move(float duration) {
        return Tweens::LocalMoveX(transform, 1.0f, duration).SetEase(engine::Ease::Linear);
    }
};

} // namespace

TEST_F(TweenCompletionTest, WithNoTweensLeftTheCallbackRunsAtOnce) {
    CommonUtils::WhenAllComplete({}, count);
    EXPECT_EQ(calls, 1);
    // Default-constructed tweens stand for no tween and are not waited for.
    CommonUtils::WhenAllComplete({Tween(), Tween()}, count);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenCompletionTest, TheCallbackRunsOnceWhenTheLastTweenCompletes) {
    CommonUtils::WhenAllComplete({Move(0.2f), Tween(), Move(0.5f)}, count);
    // At 0.4 seconds the first move is done and the 0.5-second one is not; two more frames pass
    // its end.
    engine.Frames(4);
    EXPECT_EQ(calls, 0);
    engine.Frames(2);
    EXPECT_EQ(calls, 1);
    engine.Frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenCompletionTest, ATweenThatNeverCompletesKeepsTheCallbackFromRunning) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> spoil;
    };
    // Three frames take the 0.2-second move past its end, so its completion is over before anyone
    // listens.
    const Case cases[] = {
        {"killed before the wait", [](Tween& t) { t.Kill(); }},
        {"completed before the wait", [this](Tween&) { engine.Frames(3); }},
    };
    for (const Case& c : cases) {
        calls = 0;
        Tween spoilt = Move(0.2f);
        c.spoil(spoilt);
        // Created after the spoiling step, whose three frames could otherwise have used up its 0.3
        // seconds as well.
        Tween other = Move(0.3f);
        CommonUtils::WhenAllComplete({spoilt, other}, count);
        engine.Frames(10);
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_FALSE(other.IsActive()) << c.name << ": the other tween still plays to its end";
        EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.0f) << c.name;
    }

    calls = 0;
    Tween killedDuring = Move(0.5f);
    CommonUtils::WhenAllComplete({killedDuring, Move(0.2f)}, count);
    engine.Frame();
    killedDuring.Kill();
    engine.Frames(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenCompletionTest, ATweenCompletingOnEveryLoopOfItsSequenceCountsOnce) {
    Tween inner = Move(0.1f);
    engine::Sequence looping = Tweens::NewSequence(object.Token()).Append(inner).SetLoops(4);
    // Two tweens are awaited, and the inner one completes on each 0.1-second loop. If every
    // completion counted, two loops would satisfy the wait; instead it lasts until the 0.35-second
    // move ends in the fourth frame.
    CommonUtils::WhenAllComplete({inner, Move(0.35f)}, count);
    engine.Frames(3); // the inner tween has completed three times
    EXPECT_EQ(calls, 0);
    engine.Frames(1);
    EXPECT_EQ(calls, 1);
    looping.Kill();
}

TEST_F(TweenCompletionTest, CompletionEmitsTheTweenThenCompletesReplacingItsOwnCallback) {
    std::vector<std::string> log;
    // This callback must not appear in the log: subscribing to the observable takes over the
    // tween's completion callback.
    Tween tween = Move(0.2f).OnComplete([&] { log.push_back("own callback"); });
    engine::Subscription completion = VantorelAPIExtension::OnCompleteAsObservable(tween).Subscribe(
        [&](const Tween& done) { log.push_back(done.IsActive() ? "emitted, still active" : "emitted"); },
        [&] { log.push_back("completed"); });
    engine.Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"emitted, still active", "completed"}));
    EXPECT_FALSE(completion.IsActive());
}

TEST_F(TweenCompletionTest, DisposingTheSubscriptionKillsTheTweenWithoutCompletingIt) {
    std::vector<std::string> log;
    Tween tween = Move(1.0f).OnKill([&] { log.push_back("killed"); });
    engine::Subscription completion = VantorelAPIExtension::OnCompleteAsObservable(tween).Subscribe(
        [&](const Tween&) { log.push_back("emitted"); }, [&] { log.push_back("completed"); });
    engine.Frames(3);
    // Disposing at 0.3 of one second leaves the object at x = 0.3. The kill callback runs, but the
    // subscriber gets neither a value nor a completion.
    completion.Dispose();
    EXPECT_FALSE(tween.IsActive());
    engine.Frames(20);
    EXPECT_EQ(log, std::vector<std::string>{"killed"});
    EXPECT_NEAR(transform.LocalPosition().x, 0.3f, 1e-5f);
}
