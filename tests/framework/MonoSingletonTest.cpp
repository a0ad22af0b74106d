/*
 * Checks how MonoSingleton::Instance finds or makes its component: a cached one first, then one
 * already in the scene, then a new one, placed by SingletonPath where the class has such a member.
 * The keeper classes differ in how they name their place, and the tests read the outcome from the
 * scene itself: root count, parents, persistence. Everything needs a running engine, which the
 * fixture supplies. PoolKeeper::creates and IsUnitTestMode are static and outlive a test, so they
 * have to be put back by hand.
 */
#include "framework/MonoSingleton.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace merrowin;
using engine::GameObject;

namespace {

class PoolKeeper : public MonoSingleton<PoolKeeper> {
public:
    // Counts the calls of the hook, not constructions: a component that is adopted from the scene
    // adds one as well.
    static inline int creates = 0;
    void OnSingletonCreate() override { ++creates; }
};

// Managers that name their place in the hierarchy; the second one's place is under the first's.
class RootKeeper : public MonoSingleton<RootKeeper> {
public:
    static constexpr MonoSingletonPath SingletonPath{"A"};
};
class ChildKeeper : public MonoSingleton<ChildKeeper> {
public:
    static constexpr MonoSingletonPath SingletonPath{"A/B"};
};
// Takes its place from a base class.
struct PlacedAtAB {
    static constexpr MonoSingletonPath SingletonPath{"A/B"};
};
// Has no path of its own; the name SingletonPath is found through the second base. The path is the
// one ChildKeeper uses, so two types can meet on one object.
class DerivedKeeper : public MonoSingleton<DerivedKeeper>, public PlacedAtAB {};

class MonoSingletonTest : public ::testing::Test {
protected:
    // The tests compare creates with absolute numbers, so a count left by an earlier test would
    // break them.
    void SetUp() override { PoolKeeper::creates = 0; }
    engine::TestEngine engine;
};

} // namespace

TEST_F(MonoSingletonTest, WithoutOneInTheSceneAPersistentObjectNamedAfterTheClassIsMade) {
    PoolKeeper* keeper = PoolKeeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(PoolKeeper::Instance(), keeper);
    EXPECT_EQ(PoolKeeper::creates, 1);
    // Two reads, one root: the second read came from the cache and built nothing.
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
    // The component was added by hand, yet the first Instance() still ran the hook on it.
    EXPECT_EQ(PoolKeeper::creates, 1);
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
    EXPECT_FALSE(placed.IsPersistent());
}

TEST_F(MonoSingletonTest, DestroyingItsObjectMakesTheNextReadCreateAFreshOne) {
    PoolKeeper* first = PoolKeeper::Instance();
    first->Dispose();
    // Without this frame the old object would still be in the scene when Instance() looks for one.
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
    // Gone at once, so the next read finds a single keeper in the scene. The count goes 1 for the
    // first read, then 2 when the survivor is adopted.
    stray.DestroyImmediate();
    EXPECT_EQ(PoolKeeper::Instance(), cached);
    EXPECT_EQ(PoolKeeper::creates, 2); // adopted again, so created again as far as it is told
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
}

TEST_F(MonoSingletonTest, AfterQuitNothingIsReturnedOrCreated) {
    ASSERT_NE(PoolKeeper::Instance(), nullptr);
    engine.Quit();
    // The read after quitting must neither hand out the old component nor build a new object while
    // the engine goes down; the frame that follows changes nothing in that.
    EXPECT_EQ(PoolKeeper::Instance(), nullptr);
    engine.Frame();
    EXPECT_EQ(PoolKeeper::Instance(), nullptr);
    EXPECT_EQ(engine.GetScene().RootCount(), 0u);
}

// A plain TEST, because the fixture would bring up an engine of its own.
TEST(MonoSingleton, WithNoEngineRunningThereIsNone) {
    EXPECT_EQ(engine::Engine::TryCurrent(), nullptr);
    EXPECT_EQ(PoolKeeper::Instance(), nullptr);
}

TEST_F(MonoSingletonTest, PathsABuildAPersistentRootWithAChildAndFindThemAgain) {
    ChildKeeper* child = ChildKeeper::Instance();
    ASSERT_NE(child, nullptr);
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsPersistent());
    EXPECT_EQ(&child->GetGameObject(), GameObject::Find("A/B"));
    EXPECT_FALSE(child->GetGameObject().IsPersistent()) << "only a root is marked";
    // The object made on the way to the last name is a bare holder; it gets no component of the
    // type that asked.
    EXPECT_EQ(a->GetComponent<ChildKeeper>(), nullptr);

    // The second type finds the root by its path and goes on it; nothing new is built.
    RootKeeper* root = RootKeeper::Instance();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(&root->GetGameObject(), a);
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
    EXPECT_EQ(a->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(ChildKeeper::Instance(), child);
}

TEST_F(MonoSingletonTest, AnExistingRootOfThePathGetsOnlyTheChildAndStaysUnmarked) {
    GameObject& a = GameObject::Create("A");
    // Moved off the origin to tell two placements apart: a child standing on its parent would read
    // (5, 0, 0), one built at the world origin reads (0, 0, 0).
    a.GetTransform().SetPosition({5, 0, 0});
    ChildKeeper* child = ChildKeeper::Instance();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetGameObject().Parent(), &a);
    EXPECT_FALSE(a.IsPersistent());
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
    EXPECT_EQ(child->GetGameObject().GetTransform().Position(), glm::vec3(0.0f)) << "built at the origin";
}

TEST_F(MonoSingletonTest, AnObjectAlreadyAtThePathGetsANewComponentAndABaseClassPathCounts) {
    GameObject& b = GameObject::Create("A").CreateChild("B");
    // This occupant is of another type, so the search for a DerivedKeeper finds none and the path
    // decides. The object found there gets a second component, hence the count of 2.
    b.AddComponent<ChildKeeper>();
    DerivedKeeper* derived = DerivedKeeper::Instance();
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(&derived->GetGameObject(), &b);
    EXPECT_EQ(b.ComponentCount(), 2u);
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
}

TEST_F(MonoSingletonTest, InUnitTestModeNothingIsPersistentAndDisposeRemovesTheWholeLineAtOnce) {
    // Switched on just around the calls that depend on it, since the flag is shared by the whole
    // test program.
    MonoSingletonCreator::IsUnitTestMode = true;
    PoolKeeper* keeper = PoolKeeper::Instance();
    ChildKeeper* child = ChildKeeper::Instance();
    MonoSingletonCreator::IsUnitTestMode = false; // before any assertion can return
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(keeper->GetGameObject().IsPersistent());
    EXPECT_FALSE(GameObject::Find("A")->IsPersistent());

    // Dispose reads the mode too, so it has to be on again here.
    MonoSingletonCreator::IsUnitTestMode = true;
    child->Dispose();
    MonoSingletonCreator::IsUnitTestMode = false;
    EXPECT_EQ(GameObject::Find("A"), nullptr) << "the root went with its child, before any frame";
    // The root that remains is the one holding PoolKeeper, which has no path and was not disposed.
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
    EXPECT_NE(ChildKeeper::Instance(), nullptr) << "the next read builds the path again";
}
