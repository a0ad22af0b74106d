/*
 * Follows a pooled effect from Take to its way back. ParticleSystemHelper watches the particle
 * systems below its object, and when they have stopped, a set time is up or it is forced, it runs
 * the completion and returns the object to the pool named by SetResPath. An object switched off by
 * other code completes as well but is destroyed, and one without a path is just switched off. The
 * last test covers TrialParticleSystemHelper, which restarts a stopped trail at a new place.
 */
#include "framework/ParticleSystemHelper.h"

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "framework/PoolManager.h"
#include "framework/TrialParticleSystemHelper.h"

#include <gtest/gtest.h>

using namespace merrowin;
using engine::GameObject;
using engine::ParticleSystem;
using engine::WeakRef;

namespace {

constexpr const char* SPARK = "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_spark_test.prefab";
constexpr const char* BARE = "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_bare_test.prefab";

// Frames of a quarter second add up exactly.
class ParticleSystemHelperTest : public ::testing::Test {
protected:
    ParticleSystemHelperTest() {
        // Two systems of different length: the root's lasts two frames of 0.25 s and the child's
        // four, so the effect's end depends on the child.
        engine.GetPrefabs().Register(SPARK, [](GameObject& root) {
            root.AddComponent<ParticleSystem>().duration = 0.5f;
            root.CreateChild("sparks").AddComponent<ParticleSystem>().duration = 1.0f;
        });
        // No particle system at all, so there is nothing whose stopping could end the effect.
        engine.GetPrefabs().Register(BARE, [](GameObject&) {});
    }

    // An effect taken from its pool and handed its return path, as callers do.
    ParticleSystemHelper& Play(const char* path) {
        // The order is that of real use: take, switch on, then name the path. The completion
        // counts calls, so a double completion shows as well.
        GameObject* effect = PoolManager::Instance()->Take(path, 4);
        effect->SetActive(true);
        return ParticleSystemHelper::Get(*effect).SetResPath(path, [this] { ++completions; });
    }

    engine::TestEngine engine{0.25f};
    int completions = 0;
};

} // namespace

TEST_F(ParticleSystemHelperTest, AnEffectReturnsToItsPoolOnceEveryParticleSystemHasStopped) {
    ParticleSystemHelper& helper = Play(SPARK);
    // 0.75 s: the root's system ended at 0.5 s, the child's ends at 1 s.
    engine.Frames(3); // the child still plays
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(helper.Finished());
    engine.Frames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(helper.Finished());
    EXPECT_FALSE(helper.GetGameObject().ActiveSelf());
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(SPARK), 1);

    // Handed out again it plays anew.
    GameObject* again = PoolManager::Instance()->Take(SPARK, 4);
    // The helper component stays on the object through the pool, so the old reference is still
    // good and its state starts over with the new activation.
    EXPECT_EQ(again, &helper.GetGameObject());
    again->SetActive(true);
    EXPECT_FALSE(helper.Finished());
}

TEST_F(ParticleSystemHelperTest, AnEffectWithoutParticleSystemsNeverEndsByItself) {
    ParticleSystemHelper& helper = Play(BARE);
    engine.Frames(40);
    EXPECT_EQ(completions, 0);
    helper.ForceRecycle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(BARE), 1);
}

TEST_F(ParticleSystemHelperTest, AnEndlessLoopRunsUntilForcedAndATimedOneUntilItsTimeIsUp) {
    ParticleSystemHelper& endless = Play(BARE).SetLoop(true, -1);
    // 1.5 s is longer than the 1 s the effect would last by itself, so it is the time limit that
    // ends it. Quarter seconds add up without rounding, and the sixth frame hits the limit
    // exactly.
    ParticleSystemHelper& timed = Play(SPARK).SetLoop(true, 1.5f);
    engine.Frames(5); // 1.25 s
    EXPECT_EQ(completions, 0);
    engine.Frame(); // 1.5 s
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timed.Finished());
    engine.Frames(40);
    EXPECT_FALSE(endless.Finished());
    endless.ForceRecycle();
    // The second call finds the effect already finished and adds no completion: one for timed, one
    // for endless.
    endless.ForceRecycle();
    EXPECT_EQ(completions, 2);
}

TEST_F(ParticleSystemHelperTest, SwitchedOffFromOutsideItCompletesOnceAndIsDestroyedNotPooled) {
    ParticleSystemHelper& helper = Play(SPARK);
    WeakRef<GameObject> effect(helper.GetGameObject());
    effect->SetActive(false);
    // Counted before a frame has run: the completion happens within SetActive(false).
    EXPECT_EQ(completions, 1);
    engine.Frame();
    // The helper sat on this object, so its reference must not be used from here on.
    EXPECT_FALSE(effect);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(PoolManager::Instance()->GetCachedItemCount(SPARK), 0);
}

TEST_F(ParticleSystemHelperTest, AnEffectWithoutAPoolStaysSwitchedOffWhereItIs) {
    GameObject& effect = GameObject::Create("loose");
    effect.AddComponent<ParticleSystem>().duration = 0.25f;
    // No SetResPath follows, so the helper has neither a pool nor a callback to turn to.
    ParticleSystemHelper::Get(effect);
    engine.Frames(2);
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_EQ(effect.GetTransform().Parent(), nullptr);
}

TEST(TrialParticleSystemHelper, ResetRestartsTheTrailAtTheNewPlace) {
    engine::TestEngine engine{0.25f};
    GameObject& root = GameObject::Create("smoke");
    ParticleSystem& trail = root.CreateChild("trail").AddComponent<ParticleSystem>();
    trail.duration = 0.5f;
    engine.Frames(3);
    // 0.75 s have passed against a duration of 0.5 s. The trail has to be stopped first, or
    // playing afterwards would prove nothing.
    ASSERT_TRUE(trail.IsStopped());
    TrialParticleSystemHelper::Get(root).Reset({4, 0, 9});
    EXPECT_TRUE(trail.IsPlaying());
    EXPECT_EQ(trail.GetTransform().Position(), glm::vec3(4, 0, 9));
    // Get hands back the component that is already there instead of adding another.
    EXPECT_EQ(&TrialParticleSystemHelper::Get(root), root.GetComponent<TrialParticleSystemHelper>());
}
