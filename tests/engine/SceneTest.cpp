/*
 * Pins down how game objects, components, the scene, transforms, cloning and the prefab registry
 * behave together. Tests that need objects build a TestEngine first, because GameObject::Create
 * and GameObject::Find take no engine or scene and so depend on state shared behind them. Recorder
 * components write hook calls into a journal of strings, which turns lifecycle order into a list
 * that can be compared. Time moves when a test calls Frame or Seconds, so deferred work such as
 * Destroy or RequestUnload can be observed on both sides of that call. For cached world matrices,
 * a recursive rebuild through the parents serves as the reference.
 */
#include "engine/Engine.h"
#include "engine/Log.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

namespace {

// Records its hooks as "<tag>.<Hook>" in a shared journal.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : mJournal(&journal), mTag(std::move(tag)) {}
    // The copy constructor copies the journal pointer as well as the tag, so a clone writes to the
    // same journal under the same tag as its source.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Recorder>(*this); }
    void SetTagName(std::string tag) { mTag = std::move(tag); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { mJournal->push_back(mTag + "." + hook); }
    // Not owned. The vector has to outlive the component, including the hooks that run while the
    // engine is torn down.
    std::vector<std::string>* mJournal;
    std::string mTag;
};

// Carries a number, so a test can tell which of several components a lookup returned and whether a
// copy has state of its own.
class Value : public Component {
public:
    explicit Value(int v = 0) : value(v) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Value>(*this); }
    int value;
};

// Inherits Clone without overriding it, which makes Instantiate throw for a tree that contains it.
class NotClonable : public Component {};

// Holds references that must follow the copy when the tree is cloned.
class Linker : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Linker>(*this); }
    // Clone has copied both pointers as they were, so at this point they still refer to the
    // source's targets. Map turns a pointer into the copied tree's counterpart, and hands back the
    // same pointer when the target lies outside that tree.
    void OnAfterClone(const CloneMap& map) override {
        child = map.Map(child);
        outside = map.Map(outside);
    }
    Value* child = nullptr;
    GameObject* outside = nullptr;
};

// The tolerance is absolute and per axis. Exact comparison would fail after rotations, where the
// cosine of a quarter turn comes out as a tiny number and not as zero.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The world matrix built from scratch through the parents, as it would be without a cache.
glm::mat4 Uncached(const Transform& t) {
    // The order matters: a point is scaled first, then rotated, then moved, so the local position
    // is not affected by the object's own scale or rotation.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) *
                            glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0f), t.LocalScale());
    // Recurses up to the root, whose local matrix is already its world matrix. Each parent is
    // multiplied on the left because it acts after the child.
    return t.Parent() ? Uncached(*t.Parent()) * local : local;
}

} // namespace

TEST(Component, HooksRunInLifecycleOrder) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    TestEngine engine;
    GameObject& go = GameObject::Create("go");
    go.AddComponent<Recorder>(journal, "a");
    // Both hooks ran inside AddComponent, since the object was active. Start is left for the first
    // frame.
    EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable"));
    journal.clear();

    // Two frames show that Start runs once, ahead of the first Update, and is not repeated in the
    // second.
    engine.Frame();
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"));
    journal.clear();

    go.SetActive(false);
    // The frame spent inactive leaves no entry, so neither Update nor LateUpdate reaches the
    // component. No frame follows the reactivation, hence no update entries after the second
    // OnEnable either.
    engine.Frame();
    go.SetActive(true);
    // The object is active when destroyed, so OnDisable comes before OnDestroy and pairs with the
    // preceding OnEnable.
    go.DestroyImmediate();
    EXPECT_THAT(journal, ElementsAre("a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"));
}

TEST(Component, InactiveObjectDefersAwakeUntilActivated) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    TestEngine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = parent.CreateChild("child");
    // The parent is switched off before the component is added, so the child has never been active
    // with a Recorder on it and Awake is still owed.
    parent.SetActive(false);
    auto& recorder = child.AddComponent<Recorder>(journal, "c");
    engine.Frame();
    EXPECT_TRUE(journal.empty());
    // ActiveSelf reports the object's own flag, which nobody touched. ActiveInHierarchy also takes
    // the parents into account.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    // Disabling the component before the object wakes separates the two hooks: activation of the
    // object still brings Awake, while OnEnable waits until the component itself is enabled.
    recorder.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("c.Awake"));
    recorder.SetEnabled(true);
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"));

    // Destroying an object that never woke runs no hook at all.
    journal.clear();
    GameObject& sleeper = GameObject::Create("sleeper");
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(journal, "s");
    sleeper.DestroyImmediate();
    EXPECT_TRUE(journal.empty());
}

TEST(Component, ComponentAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    TestEngine engine;
    class Spawner : public Component {
    public:
        explicit Spawner(std::vector<std::string>& j) : journal(j) {}
        void Update() override {
            // AddComponent is called while the engine is running updates, so the set of components
            // grows in the middle of a frame. The flag keeps the second frame from adding another
            // Recorder.
            if (!spawned) GetGameObject().AddComponent<Recorder>(journal, "late");
            spawned = true;
        }
        std::vector<std::string>& journal;
        bool spawned = false;
    };
    GameObject::Create("go").AddComponent<Spawner>(journal);
    engine.Frame();
    // The new component woke inside AddComponent, yet took no further part in the running frame,
    // not even its LateUpdate.
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable"));
    engine.Frame();
    EXPECT_THAT(journal,
                ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"));
}

TEST(Component, ThrowingUpdateIsLoggedAndOthersStillRun) {
    std::vector<std::string> journal;
    TestEngine engine;
    // Update is private here but is still reached, because access is checked against the base
    // class through which the virtual call is made.
    class Thrower : public Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject& go = GameObject::Create("go");
    go.AddComponent<Thrower>();
    // Added behind Thrower on the same object, so its complete set of entries shows that the
    // exception ended neither the object's updates nor the frame.
    go.AddComponent<Recorder>(journal, "after");
    ScopedLogCapture log;
    engine.Frame();
    // The message joins the component's class name, the object's name and the exception text,
    // which is enough to find the culprit from a log.
    EXPECT_TRUE(log.Contains("Thrower on \"go\" failed: boom"));
    EXPECT_THAT(journal, ElementsAre("after.Awake", "after.OnEnable", "after.Start", "after.Update",
                                     "after.LateUpdate"));
}

TEST(GameObject, DeferredDestroyWaitsForEndOfFrame) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    TestEngine engine;
    GameObject& go = GameObject::Create("doomed");
    go.AddComponent<Recorder>(journal, "d");
    GameObject& child = go.CreateChild("child");
    // A weak reference is needed because the plain reference dangles once the frame has destroyed
    // the subtree.
    WeakRef<GameObject> weakChild(child);

    class DestroyOnUpdate : public Component {
    public:
        explicit DestroyOnUpdate(GameObject& t) : target(t) {}
        // Destroy marks the target and returns, so the object stays usable for the rest of the
        // frame.
        void Update() override { target.Destroy(); }
        GameObject& target;
    };
    GameObject::Create("killer").AddComponent<DestroyOnUpdate>(go);
    engine.Frame();
    // Still updated in the frame it was marked, destroyed at its end, with its subtree.
    EXPECT_THAT(journal, ElementsAre("d.Awake", "d.OnEnable", "d.Start", "d.Update", "d.LateUpdate",
                                     "d.OnDisable", "d.OnDestroy"));
    // Covers both ways of reaching the dead objects: lookup by name in the scene, and a weak
    // reference to a child that was never destroyed explicitly.
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    EXPECT_EQ(weakChild.Get(), nullptr);
}

TEST(GameObject, ImmediateDestroyFreesAtOnceAndDetachesFromParent) {
    TestEngine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& a = parent.CreateChild("a");
    parent.CreateChild("b");
    WeakRef<GameObject> weak(a);
    // From here on the reference a is dangling, and the weak reference is the one valid way to ask
    // about the object. No frame has to pass.
    a.DestroyImmediate();
    EXPECT_FALSE(weak);
    // An assertion and not an expectation, so that a wrong count ends the test before GetChild(0)
    // is dereferenced.
    ASSERT_EQ(parent.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(parent.GetTransform().GetChild(0)->GetGameObject().Name(), "b");
}

TEST(GameObject, ComponentDestroyRemovesOnlyThatComponent) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    TestEngine engine;
    GameObject& go = GameObject::Create("go");
    auto& recorder = go.AddComponent<Recorder>(journal, "r");
    go.AddComponent<Value>(5);
    WeakRef<Recorder> weak(recorder);
    recorder.Destroy();
    // Component destruction is deferred like that of objects, so the lookup still succeeds until
    // the frame has ended.
    EXPECT_NE(go.GetComponent<Recorder>(), nullptr);
    engine.Frame();
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(weak);
    // The sibling component survives with its value, and the object itself stays alive.
    EXPECT_EQ(go.GetComponent<Value>()->value, 5);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST(GameObject, FindByNameAndPath) {
    TestEngine engine;
    GameObject& ui = GameObject::Create("UIRoot");
    GameObject& layer = ui.CreateChild("Layer");
    GameObject& button = layer.CreateChild("Button");
    GameObject& hidden = layer.CreateChild("Hidden");
    hidden.SetActive(false);
    // A second object named Button under a later root makes the bare name ambiguous, so the table
    // can show which of the two wins.
    GameObject& second = GameObject::Create("Other").CreateChild("Button");
    (void)second;

    struct Case {
        const char* query;
        GameObject* expected;
    };
    const Case cases[] = {
        {"UIRoot", &ui},
        {"Button", &button}, // first in depth-first order over roots
        {"UIRoot/Layer/Button", &button},
        {"UIRoot/Layer/Hidden", nullptr}, // inactive objects are not found
        {"Hidden", nullptr},
        {"Layer/Button", nullptr}, // paths start at a root
        {"UIRoot/Missing", nullptr},
        {"Nobody", nullptr},
    };
    // The query is attached to the failure message, since all rows share this one expectation.
    for (const Case& c : cases)
        EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;

    // Relative lookups through the transform see inactive children too.
    EXPECT_EQ(ui.GetTransform().Find("Layer/Hidden"), &hidden.GetTransform());
    EXPECT_EQ(ui.GetTransform().Find("Layer/Nope"), nullptr);
}

TEST(GameObject, GetComponentInChildrenSkipsInactiveUnlessAsked) {
    TestEngine engine;
    GameObject& root = GameObject::Create("root");
    // Created before its sibling, so it comes first in a depth-first search. That makes the
    // results differ: 1 when inactive objects are included, 2 when they are skipped.
    GameObject& off = root.CreateChild("off");
    off.AddComponent<Value>(1);
    off.SetActive(false);
    GameObject& on = root.CreateChild("on");
    on.CreateChild("deep").AddComponent<Value>(2);

    EXPECT_EQ(root.GetComponentInChildren<Value>()->value, 2);
    EXPECT_EQ(root.GetComponentInChildren<Value>(true)->value, 1);
    EXPECT_EQ(root.GetComponentsInChildren<Value>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Value>(true).size(), 2u);
    EXPECT_EQ(engine.GetScene().FindObjectOfType<Value>()->value, 2);
    // The search upwards begins with the object itself: the Value sits on "deep", not on one of
    // its parents.
    EXPECT_EQ(on.GetTransform().Find("deep")->GetGameObject().GetComponentInParent<Value>()->value, 2);
}

TEST(Scene, UnloadKeepsOnlyPersistentRoots) {
    TestEngine engine;
    GameObject& kept = GameObject::Create("kept");
    // Marks the root, and the child added afterwards survives with it without being marked.
    kept.DontDestroyOnLoad();
    GameObject& keptChild = kept.CreateChild("child");
    GameObject& gone = GameObject::Create("gone");
    WeakRef<GameObject> weakGone(gone), weakChild(keptChild);
    // Belongs to the local handle and to no object. The handle is declared after the engine and is
    // therefore released before it.
    Subscription timer = Timer(1).Subscribe([](const Unit&) {});
    int fired = 0;
    // AddTo ties the subscription to the object, so destroying the object by unloading also
    // cancels the timer.
    Timer(0.1f).Subscribe([&](const Unit&) { ++fired; }).AddTo(gone);

    engine.GetScene().Unload();
    EXPECT_FALSE(weakGone);
    EXPECT_TRUE(weakChild);
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
    EXPECT_EQ(GameObject::Find("kept/child"), &keptChild);
    // Half a second is five times the delay, so a timer that had survived the unload would have
    // fired by now.
    engine.Seconds(0.5f);
    EXPECT_EQ(fired, 0);
}

TEST(Scene, RequestedUnloadWaitsForEndOfFrame) {
    TestEngine engine;
    class LoadingPage : public Component {
        // The page asks for the scene change from its own Update, which an immediate unload
        // could not survive.
        void Update() override {
            GetGameObject().SetName("unloading");
            // The request is recorded and carried out when the frame ends, so Update can return
            // into an object that still exists.
            GetGameObject().GetScene()->RequestUnload();
        }
    };
    GameObject& page = GameObject::Create("LoadingPage");
    page.AddComponent<LoadingPage>();
    GameObject::Create("Entry").DontDestroyOnLoad();
    engine.Frame();
    EXPECT_EQ(GameObject::Find("unloading"), nullptr);
    EXPECT_NE(GameObject::Find("Entry"), nullptr);
    // The count of one proves that the unload took place: without it the page would remain as a
    // second root.
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
}

TEST(Transform, WorldPoseThroughParents) {
    TestEngine engine;
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(2));
    GameObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({1, 0, 0});

    // A quarter turn about y takes +x to -z; the parent's scale doubles the offset.
    ExpectNear(child.GetTransform().Position(), {10, 0, -2});
    // Setting a world position is converted into the parent's space. Relative to (10, 0, 0) the
    // target is (0, 4, 0), the turn about y leaves that alone, and dividing by the scale of 2
    // gives (0, 2, 0).
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 2, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint(child.GetTransform().Position()),
               child.GetTransform().LocalPosition());
    // Directions are rotated but neither moved nor scaled, so the result has length 1 where the
    // child's offset above became 2 long.
    ExpectNear(child.GetTransform().TransformDirection({1, 0, 0}), {0, 0, -1});
}

// A reward window's content shrinks shut while its items still fly to their counters: an item moved
// to a world point under the collapsed content kept an undefined position, drawn as such and kept
// after the content grew back.
TEST(Transform, SetPositionUnderAParentScaledToNothingKeepsTheLocalPosition) {
    TestEngine engine;
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({5, 2, 0});
    GameObject& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({1, 1, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(0));
    // A zero scale has no inverse: every local position lands on the parent's origin, so no local
    // value could reach (20, 30, 0). The call leaves the local position as it was.
    child.GetTransform().SetPosition({20, 30, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {1, 1, 0});
    parent.GetTransform().SetLocalScale(glm::vec3(1));
    // With the scale back at 1 the untouched local position counts again: (5, 2, 0) + (1, 1, 0) =
    // (6, 3, 0).
    ExpectNear(child.GetTransform().Position(), {6, 3, 0});
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalValues) {
    TestEngine engine;
    struct Case {
        bool worldPositionStays;
        glm::vec3 expectedLocal;
        glm::vec3 expectedWorld;
    };
    // In the second row the local values are kept and the object jumps: 2 * 2 + 5 = 9 and 3 * 2 +
    // 2 = 8.
    const Case cases[] = {
        {true, {-1.5f, 0.5f, 0}, {2, 3, 0}}, // (2,3,0) seen from a parent at (5,2,0) scaled by 2
        {false, {2, 3, 0}, {9, 8, 0}},
    };
    for (const Case& c : cases) {
        GameObject& parent = GameObject::Create("parent");
        parent.GetTransform().SetLocalPosition({5, 2, 0});
        parent.GetTransform().SetLocalScale(glm::vec3(2));
        GameObject& object = GameObject::Create("object");
        object.GetTransform().SetLocalPosition({2, 3, 0});
        object.GetTransform().SetParent(&parent.GetTransform(), c.worldPositionStays);
        ExpectNear(object.GetTransform().LocalPosition(), c.expectedLocal);
        ExpectNear(object.GetTransform().Position(), c.expectedWorld);
        EXPECT_EQ(object.Parent(), &parent);

        // A null parent makes the object a root again, appended behind the existing roots. With
        // true passed, the world position of either case must survive the move.
        object.GetTransform().SetParent(nullptr, true);
        ExpectNear(object.GetTransform().Position(), c.expectedWorld);
        EXPECT_EQ(engine.GetScene().GetRoot(engine.GetScene().RootCount() - 1), &object);
        // The object has been detached, so it does not go down with the parent and needs its own
        // call. Both are removed so that the next case begins without them.
        parent.DestroyImmediate();
        object.DestroyImmediate();
    }
}

TEST(Transform, ReparentingUnderInactiveParentDisables) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    TestEngine engine;
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Recorder>(journal, "o");
    // The object's own flag stays on. Inactivity is inherited from the new parent, and OnDisable
    // runs within SetParent without waiting for a frame.
    object.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(object.ActiveInHierarchy());
    EXPECT_EQ(journal.back(), "o.OnDisable");
}

TEST(Transform, SetParentRejectsCycles) {
    TestEngine engine;
    GameObject& a = GameObject::Create("a");
    GameObject& b = a.CreateChild("b");
    // Covers a descendant as the new parent and, below, the object itself. Either would cut the
    // branch off from the root and make walks through the parents endless.
    EXPECT_THROW(a.GetTransform().SetParent(&b.GetTransform()), std::logic_error);
    EXPECT_THROW(a.GetTransform().SetParent(&a.GetTransform()), std::logic_error);
    // The rejected calls must leave the old hierarchy as it was.
    EXPECT_EQ(b.Parent(), &a);
}

TEST(Transform, SiblingOrder) {
    TestEngine engine;
    GameObject& parent = GameObject::Create("p");
    for (const char* name : {"a", "b", "c"})
        parent.CreateChild(name);
    // Joins the child names in order, so that a whole arrangement can be compared as one short
    // string.
    auto names = [&] {
        std::string s;
        for (std::size_t i = 0; i < parent.GetTransform().ChildCount(); ++i)
            s += parent.GetTransform().GetChild(i)->GetGameObject().Name();
        return s;
    };
    parent.GetTransform().Find("a")->SetAsLastSibling();
    EXPECT_EQ(names(), "bca");
    // The index refers to the list without the moved child: taking "a" out of "bca" leaves "bc",
    // and inserting it at 1 gives "bac".
    parent.GetTransform().Find("a")->SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    parent.GetTransform().Find("c")->SetAsFirstSibling();
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(parent.GetTransform().Find("b")->GetSiblingIndex(), 1u);
}

TEST(Instantiate, DeepCopiesTreeAndRemapsReferences) {
    TestEngine engine;
    GameObject& outside = GameObject::Create("outside");
    GameObject& original = GameObject::Create("Card");
    original.SetTag("IgnoreFadeAnim");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    GameObject& icon = original.CreateChild("Icon");
    auto& value = icon.AddComponent<Value>(7);
    GameObject& off = original.CreateChild("Off");
    // Switched off so that the copy can show that an object's own active flag is carried over.
    off.SetActive(false);
    auto& linker = original.AddComponent<Linker>();
    // One reference points into the tree being copied and one outside it, which are the two cases
    // that remapping has to tell apart.
    linker.child = &value;
    linker.outside = &outside;

    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    // The copy keeps its local values under the new parent: (1, 2, 3) stays local, and the parent
    // at (10, 0, 0) puts it at (11, 2, 3) in the world.
    GameObject& copy = GameObject::Instantiate(original, &parent.GetTransform());

    EXPECT_EQ(copy.Name(), "Card(Clone)");
    EXPECT_EQ(copy.Tag(), "IgnoreFadeAnim");
    EXPECT_EQ(copy.Parent(), &parent);
    ExpectNear(copy.GetTransform().LocalPosition(), {1, 2, 3});
    ExpectNear(copy.GetTransform().Position(), {11, 2, 3});
    Transform* copiedIcon = copy.GetTransform().Find("Icon");
    ASSERT_NE(copiedIcon, nullptr);
    Value* copiedValue = copiedIcon->GetGameObject().GetComponent<Value>();
    ASSERT_NE(copiedValue, nullptr);
    EXPECT_NE(copiedValue, &value);
    EXPECT_EQ(copiedValue->value, 7);
    EXPECT_FALSE(copy.GetTransform().Find("Off")->GetGameObject().ActiveSelf());

    const auto* copiedLinker = copy.GetComponent<Linker>();
    // The inner reference has moved to the copied Value, whereas the outer one still names the
    // same object as in the original.
    EXPECT_EQ(copiedLinker->child, copiedValue);
    EXPECT_EQ(copiedLinker->outside, &outside);

    // The copy is independent of the original.
    copiedValue->value = 9;
    // Destroying the original shows that the copy borrows nothing from it: its Value can still be
    // read and holds the changed number.
    original.DestroyImmediate();
    EXPECT_EQ(copy.GetTransform().Find("Icon")->GetGameObject().GetComponent<Value>()->value, 9);
}

TEST(Instantiate, CopyWakesOnlyWhenComplete) {
    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    TestEngine engine;
    // The template is owned by this pointer and belongs to no scene, which is why adding
    // components to it wakes nothing.
    auto prefab = GameObject::CreateDetached("Prefab");
    prefab->AddComponent<Recorder>(journal, "root");
    prefab->CreateChild("child").AddComponent<Recorder>(journal, "child");
    GameObject& sleeping = prefab->CreateChild("sleeping");
    sleeping.SetActive(false);
    sleeping.AddComponent<Recorder>(journal, "sleeping");
    EXPECT_TRUE(journal.empty()); // templates run no hooks

    GameObject::Instantiate(*prefab);
    // Parents wake before children, and each object is enabled before the next one wakes. The
    // "sleeping" branch copies its inactive flag and stays silent.
    EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
}

TEST(Instantiate, ComponentWithoutCloneHookThrowsAndLeavesNothing) {
    TestEngine engine;
    GameObject& original = GameObject::Create("original");
    // Placed on a child, so the failure arises inside the tree and not at the object passed to
    // Instantiate.
    original.CreateChild("child").AddComponent<NotClonable>();
    EXPECT_THROW(GameObject::Instantiate(original), std::runtime_error);
    // The original is the one remaining root, so no half-built copy stays in the scene.
    EXPECT_EQ(engine.GetScene().RootCount(), 1u);
}

TEST(PrefabRegistry, BuildsTemplateOnceAndInstantiatesCopies) {
    TestEngine engine;
    int builds = 0;
    const std::string path = "Assets/Game/GameRes/Prefabs/UI/ShopView.prefab";
    // The builder runs on demand. It captures the counter by reference, so the count covers Load
    // and both Instantiate calls below.
    engine.GetPrefabs().Register(path, [&](GameObject& root) {
        ++builds;
        root.CreateChild("Title").AddComponent<Value>(3);
    });
    EXPECT_TRUE(engine.GetPrefabs().Has(path));
    const GameObject* prefab = engine.GetPrefabs().Load(path);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->Name(), "ShopView");
    // The template has no scene, so GameObject::Find cannot see it and its presence does not
    // disturb lookups by name.
    EXPECT_EQ(prefab->GetScene(), nullptr);
    EXPECT_EQ(GameObject::Find("ShopView"), nullptr);

    GameObject* first = engine.GetPrefabs().Instantiate(path);
    GameObject* second = engine.GetPrefabs().Instantiate(path);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(builds, 1);
    // Both copies carry this name, and either would satisfy the check because the builder gave the
    // template a value of 3.
    EXPECT_EQ(GameObject::Find("ShopView(Clone)/Title")->GetComponent<Value>()->value, 3);
    // An unregistered path yields null, unlike a builder that fails, whose exception reaches the
    // caller.
    EXPECT_EQ(engine.GetPrefabs().Instantiate("Assets/Game/GameRes/Prefabs/Missing.prefab"), nullptr);
}

TEST(PrefabRegistry, FailingBuilderKeepsNothing) {
    TestEngine engine;
    bool fail = true;
    engine.GetPrefabs().Register("Assets/Game/GameRes/Prefabs/A.prefab", [&](GameObject&) {
        // The flag is captured by reference, so the same registered builder can fail first and
        // succeed later. The second Load has to run it again, which shows that a failure is not
        // remembered.
        if (fail) throw std::runtime_error("bad prefab");
    });
    EXPECT_THROW(engine.GetPrefabs().Load("Assets/Game/GameRes/Prefabs/A.prefab"), std::runtime_error);
    fail = false;
    EXPECT_NE(engine.GetPrefabs().Load("Assets/Game/GameRes/Prefabs/A.prefab"), nullptr);
}

TEST(PrefabRegistry, NameOfPath) {
    // The last row is the edge case: a dot at the very start of the file name belongs to the name
    // and does not begin an extension.
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Game/GameRes/Prefabs/UI/ShopView.prefab", "ShopView"},
        {"ShopView.prefab", "ShopView"},
        {"Assets/Dir/NoExtension", "NoExtension"},
        {"Assets/Dir/.hidden", ".hidden"},
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(PrefabRegistry::NameOfPath(path), name) << path;
}

TEST(TransformCache, MovingAParentMovesItsChildrenOnTheNextRead) {
    TestEngine engine;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = parent.CreateChild("child");
    GameObject& grandchild = child.CreateChild("grandchild");
    child.GetTransform().SetLocalPosition({1, 0, 0});
    grandchild.GetTransform().SetLocalPosition({0, 2, 0});
    ExpectNear(grandchild.GetTransform().Position(), {1, 2, 0}); // cached now

    parent.GetTransform().SetPosition({10, 0, 0});
    ExpectNear(child.GetTransform().Position(), {11, 0, 0});
    ExpectNear(grandchild.GetTransform().Position(), {11, 2, 0});

    parent.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The grandchild's offset from the parent is (1, 2, 0). A quarter turn about z makes it (-2,
    // 1, 0), and adding (10, 0, 0) gives (8, 1, 0).
    ExpectNear(grandchild.GetTransform().Position(), {8, 1, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // Scaling doubles the turned offset to (-4, 2, 0), hence (6, 2, 0).
    ExpectNear(grandchild.GetTransform().Position(), {6, 2, 0});
    ExpectNear(grandchild.GetTransform().InverseTransformPoint({6, 2, 0}), {0, 0, 0});

    // Read the middle only, then change the top: the bottom must not keep a stale value.
    (void)child.GetTransform().Rotation();
    parent.GetTransform().SetLocalRotation(glm::identity<glm::quat>());
    // Without the turn the doubled offset is (2, 4, 0), which added to (10, 0, 0) gives (12, 4,
    // 0).
    ExpectNear(grandchild.GetTransform().Position(), {12, 4, 0});
    ExpectNear(grandchild.GetTransform().TransformDirection({1, 0, 0}), {1, 0, 0});
}

TEST(TransformCache, ReparentingRefreshesTheSubtreeAndTheCacheAgreesWithAFullRebuild) {
    TestEngine engine;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& moved = a.CreateChild("moved");
    GameObject& leaf = moved.CreateChild("leaf");
    a.GetTransform().SetPosition({5, 0, 0});
    b.GetTransform().SetPosition({0, 7, 0});
    b.GetTransform().SetLocalEulerAngles({30, 10, 0});
    leaf.GetTransform().SetLocalPosition({1, 1, 1});
    const glm::vec3 before = leaf.GetTransform().Position();

    // The leaf is not touched itself, so its cached matrix has to be refreshed through the parent
    // that moved.
    moved.GetTransform().SetParent(&b.GetTransform(), true);
    ExpectNear(leaf.GetTransform().Position(), before);
    moved.GetTransform().SetParent(&a.GetTransform(), false);
    // Column 3 of the matrix holds the translation, which is the world position.
    ExpectNear(leaf.GetTransform().Position(), glm::vec3(Uncached(leaf.GetTransform())[3]));
    // Guards against the previous check passing because nothing changed. The local position taken
    // over from b is about 8.6 long, the distance from (0, 7, 0) to (5, 0, 0).
    EXPECT_GT(glm::length(leaf.GetTransform().Position() - before), 1.0f) << "the local pose kept, it moved";

    // A run of changes anywhere in the tree, each checked against the matrix built from scratch.
    Transform* nodes[] = {&a.GetTransform(), &b.GetTransform(), &moved.GetTransform(), &leaf.GetTransform()};
    for (int step = 0; step < 40; ++step) {
        // The node cycles by 4 and the kind of change by 3. As these share no factor, 12 steps
        // cover each combination, and 40 steps pass through them all three times.
        Transform& t = *nodes[step % 4];
        const float f = static_cast<float>(step);
        switch (step % 3) {
        case 0:
            t.SetLocalPosition({f, -f * 0.5f, 1});
            break;
        case 1:
            t.SetLocalEulerAngles({f * 7, f * 3, f * 11});
            break;
        case 2:
            t.SetLocalScale({1 + f * 0.01f, 1, 2});
            break;
        }
        // The tree also changes shape during the run, first to b and later to the scene root, so
        // changes made afterwards must spread along the new parents.
        if (step == 17) moved.GetTransform().SetParent(&b.GetTransform());
        if (step == 29) moved.GetTransform().SetParent(nullptr);
        // All nodes are read after each step, so their caches are filled again before the next
        // change has to invalidate them.
        for (const Transform* n : nodes) {
            const glm::mat4 want = Uncached(*n);
            const glm::mat4& got = n->LocalToWorldMatrix();
            // Whole matrices are compared, column first as glm stores them. Rotation combined with
            // uneven scale can skew a matrix, which a comparison of positions would miss.
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r)
                    ASSERT_NEAR(got[c][r], want[c][r], 1e-3f) << "step " << step;
        }
    }
}

TEST(TransformCache, AnInstantiatedCopyStartsFromItsOwnPose) {
    TestEngine engine;
    GameObject& original = GameObject::Create("original");
    GameObject& child = original.CreateChild("child");
    child.GetTransform().SetLocalPosition({0, 1, 0});
    original.GetTransform().SetPosition({3, 0, 0});
    // Fills the original's cache before copying. A copy that took over the cached matrix would
    // report (3, 1, 0) and ignore its holder.
    ExpectNear(child.GetTransform().Position(), {3, 1, 0});
    GameObject& holder = GameObject::Create("holder");
    holder.GetTransform().SetPosition({0, 0, 9});
    GameObject& copy = GameObject::Instantiate(original, &holder.GetTransform());
    // The holder's (0, 0, 9), the copied root's (3, 0, 0) and the child's (0, 1, 0) add up to (3,
    // 1, 9).
    ExpectNear(copy.GetTransform().Find("child")->Position(), {3, 1, 9});
}
