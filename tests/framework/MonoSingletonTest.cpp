#include "framework/MonoSingleton.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace merrowin;
using engine::GameObject;

namespace {

class PoolKeeper : public MonoSingleton<PoolKeeper> {
public:
    static inline int creates = 0;
    void OnSingletonCreate() override { ++creates; }
};

class MonoSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { PoolKeeper::creates = 0; }
    engine::TestEngine engine;
};

} // namespace

TEST_F(MonoSingletonTest, WithoutOneInTheSceneAPersistentObjectNamedAfterTheClassIsMade) {
    PoolKeeper* keeper = PoolKeeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(PoolKeeper::Instance(), keeper);
    EXPECT_EQ(PoolKeeper::creates, 1);
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
    const GameObject& holder = keeper->GetGameObject();
    EXPECT_EQ(holder.Name(), "PoolKeeper");
    EXPECT_TRUE(holder.IsPersistent());
    EXPECT_EQ(holder.GetComponents<PoolKeeper>().size(), 1u);
}

TEST_F(MonoSingletonTest, AComponentAlreadyInTheSceneIsAdoptedAsItIs) {
    GameObject& placed = GameObject::Create("Managers");
    PoolKeeper& existing = placed.AddComponent<PoolKeeper>();
    EXPECT_EQ(PoolKeeper::Instance(), &existing);
    EXPECT_EQ(PoolKeeper::creates, 1);
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
    EXPECT_FALSE(placed.IsPersistent());
}

TEST_F(MonoSingletonTest, DestroyingItsObjectMakesTheNextReadCreateAFreshOne) {
    PoolKeeper* first = PoolKeeper::Instance();
    first->Dispose();
    engine.Frame(); // destruction happens at the end of the frame
    PoolKeeper* second = PoolKeeper::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PoolKeeper::creates, 2);
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
}

TEST_F(MonoSingletonTest, DestroyingAStrayCopyClearsTheCacheAndTheSurvivorIsAdopted) {
    PoolKeeper* cached = PoolKeeper::Instance();
    GameObject& stray = GameObject::Create("Stray");
    stray.AddComponent<PoolKeeper>();
    stray.DestroyImmediate();
    EXPECT_EQ(PoolKeeper::Instance(), cached);
    EXPECT_EQ(PoolKeeper::creates, 2); // adopted again, so created again as far as it is told
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
}

TEST_F(MonoSingletonTest, AfterQuitNothingIsReturnedOrCreated) {
    ASSERT_NE(PoolKeeper::Instance(), nullptr);
    engine.Quit();
    EXPECT_EQ(PoolKeeper::Instance(), nullptr);
    engine.Frame();
    EXPECT_EQ(PoolKeeper::Instance(), nullptr);
    EXPECT_EQ(engine.GetScene().RootCount(), 0u);
}

TEST(MonoSingleton, WithNoEngineRunningThereIsNone) {
    EXPECT_EQ(engine::Engine::TryCurrent(), nullptr);
    EXPECT_EQ(PoolKeeper::Instance(), nullptr);
}
