/*
 * Exercises the two stores of PoolManager: pools of prefab instances keyed by asset path, and a
 * reservoir of bare scene objects. Take hands an instance out and Return gives it back under the
 * same path; while it waits it is a child of the manager, and PoolObject::isRecycled says that it
 * is inside. InitPool fills pools ahead of use and finishes only after frames have run, so those
 * tests step the engine before they look. Surplus instances live until the end of the frame, so
 * their end is checked through a weak reference.
 */
#include "framework/PoolManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin;
using engine::GameObject;
using engine::LogLevel;
using engine::ScopedLogCapture;
using engine::WeakRef;

namespace {

constexpr const char* BLOCK = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_block_test.prefab";
constexpr const char* MISSING = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_missing.prefab";

class PoolManagerTest : public ::testing::Test {
protected:
    // Registers templates for a test block and for both coin paths, which InitPool loads without
    // being told to.
    PoolManagerTest() {
        // Templates stand away from the origin, turned and scaled, so placement by the pool shows.
        const auto builder = [](GameObject& root) {
            root.GetTransform().SetLocalPosition({5, 6, 7});
            root.GetTransform().SetLocalEulerAngles({0, 45, 0});
            root.GetTransform().SetLocalScale({2, 2, 2});
            root.CreateChild("wheel");
        };
        engine.GetPrefabs().Register(BLOCK, builder);
        engine.GetPrefabs().Register(std::string(PoolManager::COIN_PATH), builder);
        engine.GetPrefabs().Register(std::string(PoolManager::FLY_COIN_PATH), builder);
    }

    // The first call creates the manager, so it shows up in the scene from then on. It needs the
    // fixture's engine.
    PoolManager& Pools() { return *PoolManager::Instance(); }

    engine::TestEngine engine;
};

} // namespace

TEST_F(PoolManagerTest, ManagerWaitsFarAwayAndTakeOnANewPathLeavesItsPoolEmpty) {
    EXPECT_EQ(Pools().GetTransform().Position(), glm::vec3(99999, 99999, 99999));
    EXPECT_FALSE(Pools().CheckHasAsset(BLOCK));

    // The second argument is the capacity, and it counts when the pool is first made.
    GameObject* block = Pools().Take(BLOCK, 4);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Name(), "prefab_block_test(Clone)");
    EXPECT_EQ(block->GetTransform().Position(), glm::vec3(0));
    EXPECT_EQ(block->GetTransform().Rotation(), glm::identity<glm::quat>());
    EXPECT_EQ(block->GetTransform().LocalScale(), glm::vec3(2)); // the first keeps the template's scale
    EXPECT_TRUE(Pools().CheckHasAsset(BLOCK));
    // The pool exists now, but its one instance went straight to the caller.
    EXPECT_EQ(Pools().GetCachedItemCount(BLOCK), 0);
    EXPECT_FALSE(PoolObject::Of(*block).isRecycled);
}

TEST_F(PoolManagerTest, AReturnedInstanceWaitsUnderTheManagerAndComesBackOnTheNextTake) {
    GameObject* block = Pools().Take(BLOCK, 4);
    ASSERT_NE(block, nullptr);
    // Moved so that the zero local position below can only come from Return.
    block->GetTransform().SetPosition({1, 2, 3});

    EXPECT_TRUE(Pools().Return(BLOCK, *block));
    EXPECT_EQ(Pools().GetCachedItemCount(BLOCK), 1);
    EXPECT_TRUE(PoolObject::Of(*block).isRecycled);
    EXPECT_EQ(block->GetTransform().Parent(), &Pools().GetTransform());
    // Zero under the manager means that a waiting instance stands at the manager's far-off place,
    // out of view though it is still active.
    EXPECT_EQ(block->GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_TRUE(block->ActiveSelf()); // only coins and the gold spark are switched off

    EXPECT_EQ(Pools().Take(BLOCK, 4), block);
    EXPECT_FALSE(PoolObject::Of(*block).isRecycled);
    EXPECT_EQ(Pools().GetCachedItemCount(BLOCK), 0);
}

TEST_F(PoolManagerTest, ASecondReturnIsRefusedAndThePoolHoldsTheInstanceOnce) {
    GameObject* block = Pools().Take(BLOCK, 4);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(Pools().Return(BLOCK, *block));
    // Were this accepted, the pool would hold the block twice and two callers could be given the
    // same object.
    EXPECT_FALSE(Pools().Return(BLOCK, *block));
    EXPECT_EQ(Pools().GetCachedItemCount(BLOCK), 1);
    EXPECT_EQ(Pools().Take(BLOCK, 4), block);
    GameObject* fresh = Pools().Take(BLOCK, 4);
    // The single waiting instance was taken just before, so this one had to be built.
    EXPECT_NE(fresh, block);
    // A new instance from an existing pool is made active at scale 1.
    EXPECT_EQ(fresh->GetTransform().LocalScale(), glm::vec3(1));
}

TEST_F(PoolManagerTest, WaitingInstancesComeBackOldestFirst) {
    GameObject* a = Pools().Take(BLOCK, 4);
    GameObject* b = Pools().Take(BLOCK, 4);
    GameObject* c = Pools().Take(BLOCK, 4);
    ASSERT_TRUE(a && b && c);
    // The order of return, b, c, a, differs from the order of creation, so the takes below show
    // which of the two counts.
    Pools().Return(BLOCK, *b);
    Pools().Return(BLOCK, *c);
    Pools().Return(BLOCK, *a);
    EXPECT_EQ(Pools().Take(BLOCK, 4), b);
    EXPECT_EQ(Pools().Take(BLOCK, 4), c);
    EXPECT_EQ(Pools().Take(BLOCK, 4), a);
}

TEST_F(PoolManagerTest, AFullPoolDestroysTheSurplusAndStillAnswersTrue) {
    GameObject* kept1 = Pools().Take(BLOCK, 2);
    GameObject* kept2 = Pools().Take(BLOCK, 2);
    GameObject* surplus = Pools().Take(BLOCK, 2);
    ASSERT_TRUE(kept1 && kept2 && surplus);
    // The raw pointer is good until the frame ends; after that only the weak reference may be
    // asked.
    WeakRef<GameObject> surplusRef(surplus);

    EXPECT_TRUE(Pools().Return(BLOCK, *kept1));
    EXPECT_TRUE(Pools().Return(BLOCK, *kept2));
    // True means that the manager has dealt with the instance, not that the instance was kept. The
    // caller must let go of it in both cases.
    EXPECT_TRUE(Pools().Return(BLOCK, *surplus));
    EXPECT_EQ(Pools().GetCachedItemCount(BLOCK), 2);
    EXPECT_TRUE(surplus->IsDestroyRequested());
    engine.Frame();
    EXPECT_FALSE(surplusRef);
    // The pool still begins with the first one returned; the surplus did not push it out.
    EXPECT_EQ(Pools().Take(BLOCK, 2), kept1);
}

TEST_F(PoolManagerTest, ReturnToAPathWithoutAPoolLeavesTheInstanceAlone) {
    GameObject* block = Pools().Take(BLOCK, 4);
    ASSERT_NE(block, nullptr);
    // The instance is valid, but this path has never been taken. False leaves it with the caller,
    // active and without a parent.
    EXPECT_FALSE(Pools().Return("Assets/Game/GameRes/Prefabs/GamePlay/prefab_other.prefab", *block));
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(block->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(PoolObject::Of(*block).isRecycled);
}

TEST_F(PoolManagerTest, AMissingTemplateIsLoggedYieldsNothingAndLeavesNoPool) {
    ScopedLogCapture log;
    EXPECT_EQ(Pools().Take(MISSING, 4), nullptr);
    EXPECT_EQ(Pools().TakeUIWindow(MISSING), nullptr);
    // One error for each of the two calls. The capture has to be in place before the first of
    // them.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(MISSING));
    EXPECT_FALSE(Pools().CheckHasAsset(MISSING));

    // Once the template exists the path pools normally.
    engine.GetPrefabs().Register(MISSING, [](GameObject&) {});
    EXPECT_NE(Pools().Take(MISSING, 4), nullptr);
    EXPECT_TRUE(Pools().CheckHasAsset(MISSING));
}

TEST_F(PoolManagerTest, CoinsAreSwitchedOffWhileTheyWaitAndOnWhenTaken) {
    GameObject* coin = Pools().Take(PoolManager::COIN_PATH, 4);
    ASSERT_NE(coin, nullptr);
    Pools().Return(PoolManager::COIN_PATH, *coin);
    // Return switches a coin off and Take has to switch it on again, since a caller could not tell
    // a waiting coin from a new one.
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(Pools().Take(PoolManager::COIN_PATH, 4), coin);
    EXPECT_TRUE(coin->ActiveSelf());
}

TEST_F(PoolManagerTest, PreloadFillsBothCoinPoolsThenCallsBackOnceAndOnlyOnce) {
    int calls = 0;
    Pools().InitPool([&] { ++calls; });
    // InitPool just starts the work: neither the callback nor the filled pools may be expected
    // before frames have run.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Pools().IsAsyncLoading());
    engine.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Pools().IsInited());
    EXPECT_FALSE(Pools().IsAsyncLoading());

    EXPECT_EQ(Pools().GetCachedItemCount(PoolManager::COIN_PATH), 16);
    EXPECT_EQ(Pools().GetCachedItemCount(PoolManager::FLY_COIN_PATH), 16);
    // The two coin kinds wait differently, one switched off and the other left on, so they are
    // counted apart by name and state.
    int coinsWaitingInactive = 0, flyCoinsWaitingActive = 0;
    const engine::Transform& manager = Pools().GetTransform();
    for (std::size_t i = 0; i < manager.ChildCount(); ++i) {
        const GameObject& waiting = manager.GetChild(i)->GetGameObject();
        // The world position is the manager's own, which follows from a zero local position under
        // it.
        EXPECT_EQ(waiting.GetTransform().Position(), glm::vec3(99999, 99999, 99999));
        if (waiting.Name() == "prefab_coin(Clone)" && !waiting.ActiveSelf()) ++coinsWaitingInactive;
        if (waiting.Name() == "prefab_fly_coin(Clone)" && waiting.ActiveSelf()) ++flyCoinsWaitingActive;
    }
    EXPECT_EQ(coinsWaitingInactive, 16);
    EXPECT_EQ(flyCoinsWaitingActive, 16);

    // The pools are already filled, so this call must neither load again nor run its callback: the
    // coin count stays at 16 and not 32.
    Pools().InitPool([&] { ++calls; });
    engine.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Pools().GetCachedItemCount(PoolManager::COIN_PATH), 16);
}

TEST_F(PoolManagerTest, PreloadKeepsAPoolMadeEarlierAndHonoursItemsAddedBefore) {
    // Makes the coin pool before the preload, with less room than the preload will ask for.
    GameObject* early = Pools().Take(PoolManager::COIN_PATH, 3);
    ASSERT_NE(early, nullptr);
    // Has to come before InitPool, which works through the items known by then. Two blocks are to
    // be waiting afterwards.
    Pools().AddPoolItem({BLOCK, 2, 5});
    // A null callback is allowed; IsInited tells the end of the preload instead.
    Pools().InitPool(nullptr);
    engine.Frames(3);
    // The coin pool keeps the capacity 3 it was made with: 16 instances, 13 destroyed.
    EXPECT_EQ(Pools().GetCachedItemCount(PoolManager::COIN_PATH), 3);
    EXPECT_EQ(Pools().GetCachedItemCount(BLOCK), 2);
    EXPECT_TRUE(Pools().IsInited());
}

// A plain TEST, because the fixture registers both coin templates and here one has to be missing.
TEST(PoolManagerPreload, AMissingTemplateIsLoggedAndLeavesNoPoolWhileTheChainGoesOn) {
    engine::TestEngine engine;
    engine.GetPrefabs().Register(std::string(PoolManager::COIN_PATH), [](GameObject&) {});
    ScopedLogCapture log;
    PoolManager& pools = *PoolManager::Instance();
    int calls = 0;
    pools.InitPool([&] { ++calls; });
    engine.Frames(3);
    // The failed load still counts as a finished step, otherwise the callback would never come and
    // the boot would wait for it.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(PoolManager::FLY_COIN_PATH));
    EXPECT_FALSE(pools.CheckHasAsset(PoolManager::FLY_COIN_PATH));
    EXPECT_EQ(pools.GetCachedItemCount(PoolManager::COIN_PATH), 16);
    EXPECT_EQ(pools.Take(PoolManager::FLY_COIN_PATH, 4), nullptr);
}

TEST_F(PoolManagerTest, ClearAllFillsTheReservoirWithInactiveBareObjectsUnderTheManager) {
    // Does not create a reservoir on demand; an empty one yields null, which callers have to
    // check.
    EXPECT_EQ(Pools().GetFromPool(), nullptr) << "no reservoir yet";
    Pools().ClearAll();
    EXPECT_EQ(Pools().ReservoirCount(), PoolManager::RESERVOIR_SIZE);
    const engine::Transform& manager = Pools().GetTransform();
    // Nothing was pooled before, so the manager's children are exactly the reservoir's objects.
    ASSERT_EQ(manager.ChildCount(), static_cast<std::size_t>(PoolManager::RESERVOIR_SIZE));
    for (std::size_t i = 0; i < manager.ChildCount(); ++i) {
        const GameObject& bare = manager.GetChild(i)->GetGameObject();
        EXPECT_FALSE(bare.ActiveSelf());
        EXPECT_EQ(bare.GetTransform().ChildCount(), 0u);
    }

    GameObject* taken = Pools().GetFromPool();
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->ActiveSelf());
    EXPECT_EQ(Pools().ReservoirCount(), PoolManager::RESERVOIR_SIZE - 1);
    // A second ClearAll starts a full reservoir afresh.
    Pools().ClearAll();
    // Full again and not 2 * RESERVOIR_SIZE - 1: what was still waiting is not added to.
    EXPECT_EQ(Pools().ReservoirCount(), PoolManager::RESERVOIR_SIZE);
}

TEST_F(PoolManagerTest, ATakenSceneObjectStandsOnItsParentsOriginAndComesBackThroughTheReservoir) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({10, 20, 30});
    parent.GetTransform().SetLocalScale({3, 3, 3});

    // Without a reservoir a new object is made; from the reservoir the waiting one comes, activated.
    for (const bool fromReservoir : {false, true}) {
        SCOPED_TRACE(fromReservoir ? "from the reservoir" : "new");
        // The first pass leaves its object in the reservoir. The second takes it out to learn its
        // address and puts it back, so that TakeSceneObject has exactly this one to find.
        GameObject* waiting = fromReservoir ? Pools().GetFromPool() : nullptr;
        if (waiting) Pools().ReturnSceneObject(*waiting);
        GameObject& go = Pools().TakeSceneObject(&parent.GetTransform());
        if (fromReservoir) EXPECT_EQ(&go, waiting);
        EXPECT_TRUE(go.ActiveSelf());
        EXPECT_EQ(go.GetTransform().Parent(), &parent.GetTransform());
        EXPECT_EQ(go.GetTransform().LocalPosition(), glm::vec3(0));
        EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(1));
        // The parent is off the origin and scaled by 3, so a child that kept its world place or
        // size would fail one of these checks.
        EXPECT_EQ(go.GetTransform().Position(), glm::vec3(10, 20, 30));

        // Changed so that the scale of 1 after the return proves a reset.
        go.GetTransform().SetLocalScale({4, 4, 4});
        Pools().ReturnSceneObject(go);
        EXPECT_FALSE(go.ActiveSelf());
        EXPECT_EQ(go.GetTransform().Parent(), &Pools().GetTransform());
        EXPECT_EQ(go.GetTransform().LocalScale(), glm::vec3(1));
        EXPECT_EQ(Pools().ReservoirCount(), 1);
        // Taking it empties the reservoir, which the next line relies on. The last line of the
        // loop puts it back for the second pass.
        EXPECT_EQ(Pools().GetFromPool(), &go);
        EXPECT_EQ(Pools().GetFromPool(), nullptr) << "the taking step alone: nothing new is made";
        Pools().ReturnSceneObject(go);
    }
}

TEST_F(PoolManagerTest, AReservoirObjectDestroyedWhileItWaitsIsSkipped) {
    // A null parent is allowed and leaves the object without one.
    GameObject& first = Pools().TakeSceneObject(nullptr);
    GameObject& second = Pools().TakeSceneObject(nullptr);
    Pools().ReturnSceneObject(first);
    Pools().ReturnSceneObject(second);
    first.DestroyImmediate();
    // Two were returned, but the count leaves out the destroyed one, and the take passes over it
    // to the second.
    EXPECT_EQ(Pools().ReservoirCount(), 1);
    EXPECT_EQ(Pools().GetFromPool(), &second);
}
