/*
 * Covers how tweens end when the thing they are bound to goes away: a game object, a component, a
 * cancelled scope or the whole engine. The callbacks of a test write to one shared log. A typical
 * test steps into the middle of a tween, ends the owner, clears the log and steps far past the
 * planned end; an empty log then shows that no later callback ran, OnKill included. An explicit
 * Tweens::Kill is the other way to end a tween and reports how many it ended.
 */
#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin::engine;

namespace {

// A colour holder as the UI components are.
class Tint : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }

private:
    // The fade test expects alpha 0.5 halfway to 0, so it relies on a default colour with alpha 1.
    Color mColor;
};

class TweenLifetimeTest : public ::testing::Test {
protected:
    // Declared before log and so destroyed after it. Teardown therefore relies on an engine that
    // calls no tween callbacks while shutting down, which the last test checks.
    TestEngine engine;
    std::vector<std::string> log;

    // The text is copied into the callback, but the fixture is held by pointer, so the callback
    // must not run after the fixture is gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Tween is a handle: callbacks set through this by-value copy belong to the caller's tween,
    // even where the returned handle is dropped.
    Tween Noisy(Tween tween, const std::string& name) {
        return tween.OnStart(Note(name + " start"))
            .OnUpdate(Note(name + " update"))
            .OnComplete(Note(name + " done"))
            .OnKill(Note(name + " killed"));
    }
};

} // namespace

TEST_F(TweenLifetimeTest, DestroyingTheObjectMidTweenEndsItWithoutAnotherCallback) {
    GameObject& object = GameObject::Create("vehicle");
    Tween tween = Noisy(Tweens::LocalMoveX(object.GetTransform(), 1.0f, 1.0f), "move");
    engine.Step(0.5f);
    log.clear();
    object.Destroy(); // at the end of this frame
    // The destruction takes effect during this step, and the tween may still update in it, so the
    // log is cleared once more afterwards.
    engine.Step(0.1f);
    log.clear();
    engine.Step(1.0f);
    // Kill and Complete on a handle whose tween has ended must do nothing, not even call OnKill.
    tween.Kill();
    tween.Complete();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, DestroyingTheObjectMidSequenceRunsNoneOfItsCallbacks) {
    GameObject& object = GameObject::Create("icon");
    Sequence sequence = Tweens::NewSequence(object.Token());
    sequence.Append(Noisy(Tweens::Scale(object.GetTransform(), 1.5f, 0.5f), "grow"))
        .AppendCallback(Note("middle"))
        .Append(Noisy(Tweens::Scale(object.GetTransform(), 1.0f, 0.5f), "shrink"))
        .AppendCallback(Note("end"))
        .OnComplete(Note("sequence done"))
        .OnKill(Note("sequence killed"));
    // Halfway through "grow"; the later step of 5 s would otherwise run through everything left in
    // the sequence.
    engine.Step(0.25f);
    object.DestroyImmediate();
    log.clear();
    engine.Step(5.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenLifetimeTest, ASequenceEndsSilentlyWhenAnObjectOfOneOfItsTweensIsDestroyed) {
    // The sequence belongs to this scope, which stays alive, so only the loss of the joined object
    // can end it.
    LifetimeScope window;
    GameObject& kept = GameObject::Create("kept");
    GameObject& lost = GameObject::Create("lost");
    Sequence sequence = Tweens::NewSequence(window.Token());
    sequence.Append(Tweens::LocalMoveX(kept.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveX(lost.GetTransform(), 1.0f, 1.0f))
        .AppendCallback(Note("unlock touch"))
        .OnKill(Note("killed"));
    engine.Step(0.5f);
    lost.DestroyImmediate();
    engine.Step(1.0f);
    EXPECT_TRUE(log.empty());
    // Still the value from 0.5 s: the sequence is dropped before it moves its surviving tween any
    // further.
    EXPECT_FLOAT_EQ(kept.GetTransform().LocalPosition().x, 0.5f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenLifetimeTest, ACallbackThatDestroysTheObjectStopsTheRestOfTheFrame) {
    GameObject& object = GameObject::Create("coin");
    Sequence sequence = Tweens::NewSequence(object.Token());
    // The callback sits at 0.5 s and the second move lies wholly behind it. After the callback the
    // owner has to be checked again within the same frame, or the move would write to a destroyed
    // transform.
    sequence.Append(Tweens::LocalMoveY(object.GetTransform(), 1.0f, 0.5f))
        .AppendCallback([&] {
            log.push_back("arrived");
            object.DestroyImmediate();
        })
        .Append(Tweens::LocalMoveY(object.GetTransform(), 0.0f, 0.5f))
        .AppendCallback(Note("back"));
    engine.Step(5.0f); // one frame over the whole sequence
    EXPECT_EQ(log, std::vector<std::string>{"arrived"});
}

TEST_F(TweenLifetimeTest, CancellingAScopeEndsTheTweensLinkedToIt) {
    LifetimeScope level;
    GameObject& object = GameObject::Create("passenger");
    float value = 0.0f;
    Tween value1 =
        Noisy(Tweens::Value(level.Token(), 0.0f, 1.0f, 1.0f, [&](float v) { value = v; }), "value");
    // This tween moves an object that stays alive; the added link alone makes it end with the
    // scope.
    Tween move = Noisy(Tweens::LocalMoveX(object.GetTransform(), 1.0f, 1.0f), "move").SetLink(level.Token());
    engine.Step(0.5f);
    log.clear();
    const float before = value;
    // Both handles turn inactive at once, without a frame in between.
    level.Cancel();
    EXPECT_FALSE(value1.IsActive());
    EXPECT_FALSE(move.IsActive());
    engine.Step(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(value, before);

    // A tween without a live owner never plays.
    Tween orphan = Tweens::Value(LivenessToken(), 0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    engine.Step(0.5f);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(value, before);
}

TEST_F(TweenLifetimeTest, AHoldersFadeDiesWithTheHolderAndIsKilledByIt) {
    GameObject& object = GameObject::Create("image");
    Tint& tint = object.AddComponent<Tint>();
    Tween fade = Noisy(Tweens::Fade(tint, 0.0f, 1.0f).SetEase(Ease::Linear), "fade");
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(tint.GetColor().a, 0.5f);
    // The component's address is the target, so the count is 1 and only this fade ends.
    EXPECT_EQ(Tweens::Kill(&tint), 1);
    Noisy(Tweens::Fade(tint, 1.0f, 1.0f), "again");
    engine.Step(0.1f);
    log.clear();
    // Only the component goes, while its game object remains, so the fade has to follow the
    // component's lifetime.
    tint.DestroyImmediate();
    engine.Step(1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, AnEngineShuttingDownCallsNoTweenAndTheNextEngineStartsClean) {
    // The newest engine becomes the current one: the object and tween below belong to it, not to
    // the fixture's engine.
    auto first = std::make_unique<TestEngine>();
    GameObject& object = GameObject::Create("object");
    Tween tween = Noisy(Tweens::LocalMoveX(object.GetTransform(), 1.0f, 10.0f), "move");
    first->Step(0.5f);
    log.clear();
    first.reset(); // back to the fixture's engine
    EXPECT_TRUE(log.empty());
    // The handle outlives the engine that ran its tween and must still answer.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
    GameObject& here = GameObject::Create("here");
    Tweens::LocalMoveX(here.GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(here.GetTransform().LocalPosition().x, 0.5f);
}
