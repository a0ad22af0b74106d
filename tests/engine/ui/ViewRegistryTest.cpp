/*
 * Checks how a view class is registered under a name with its prefab path, attached to a tree of
 * game objects and bound to the children it needs. Trees are built by hand in place of loaded
 * prefabs, so a test can leave out just the child or component whose absence it is about. Each
 * test that builds a tree first creates an Engine, which the registry on its own does not need.
 */
#include "engine/ui/ViewRegistry.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace merrowin::engine {
namespace {

class NextView final : public UIView {
public:
    Text* label = nullptr;
    GameObject* next = nullptr;

protected:
    // The order matters to the failure tests: the button is looked up before the label below it,
    // so a tree without the button fails with "bottom/btnNext" and not with the label's path.
    void OnBind() override {
        next = &Child("bottom/btnNext");
        label = &Child<Text>("bottom/btnNext/label");
    }
};

// Without the button the label is not created either, so withText has no effect when withButton is
// false.
GameObject& MakeTree(bool withButton, bool withText = true) {
    GameObject& root = GameObject::Create("Win");
    GameObject& bottom = root.CreateChild("bottom");
    if (withButton) {
        GameObject& next = bottom.CreateChild("btnNext");
        GameObject& label = next.CreateChild("label");
        if (withText) label.AddComponent<Text>("Next");
    }
    return root;
}

TEST(ViewRegistryTest, BindsChildrenByPathOnce) {
    Engine engine;
    ViewRegistry registry;
    registry.Register<NextView>("Win", "Assets/Game/GameRes/Prefabs/UI/Win.prefab");
    GameObject& root = MakeTree(true);
    // The cast holds because "Win" was registered with NextView, the type that gets attached.
    auto& view = static_cast<NextView&>(ViewRegistry::AttachAndBind(*registry.Find("Win"), root));
    EXPECT_TRUE(view.IsBound());
    EXPECT_EQ(view.label->GetText(), "Next");
    EXPECT_EQ(view.next->Name(), "btnNext");
    EXPECT_EQ(view.PrefabPath(), "Assets/Game/GameRes/Prefabs/UI/Win.prefab");
}

// The error carries the prefab and the child path separately as well as in its message, so callers
// need not parse the text.
TEST(ViewRegistryTest, AMissingChildFailsWithThePrefabAndTheChild) {
    Engine engine;
    ViewRegistry registry;
    registry.Register<NextView>("Win", "Assets/Game/GameRes/Prefabs/UI/Win.prefab");
    GameObject& root = MakeTree(false);
    try {
        ViewRegistry::AttachAndBind(*registry.Find("Win"), root);
        FAIL() << "bound without bottom/btnNext";
    } catch (const ViewBindError& error) {
        EXPECT_EQ(error.PrefabPath(), "Assets/Game/GameRes/Prefabs/UI/Win.prefab");
        EXPECT_EQ(error.ChildPath(), "bottom/btnNext");
        EXPECT_STREQ(error.what(),
                     "Assets/Game/GameRes/Prefabs/UI/Win.prefab: child 'bottom/btnNext' is missing");
    }
    // The check for the removed view comes only after one engine step.
    engine.Step(0.016f);
    EXPECT_EQ(root.GetComponent<NextView>(), nullptr); // the half-made view is gone again
}

TEST(ViewRegistryTest, AChildWithoutTheComponentFailsNamingIt) {
    Engine engine;
    ViewRegistry registry;
    registry.Register<NextView>("Win", "Win.prefab");
    GameObject& root = MakeTree(true, false);
    try {
        ViewRegistry::AttachAndBind(*registry.Find("Win"), root);
        FAIL();
    } catch (const ViewBindError& error) {
        EXPECT_EQ(error.ChildPath(), "bottom/btnNext/label");
        EXPECT_STREQ(error.what(), "Win.prefab: child 'bottom/btnNext/label' has no Text");
    }
}

// Entries come back sorted by name although "B" is registered first. A second "A" is refused even
// with a different prefab, as is an entry with an empty prefab path and null pointers; the size of
// 2 shows that neither refusal left anything behind.
TEST(ViewRegistryTest, NamesAreUniqueAndListedInOrder) {
    ViewRegistry registry;
    registry.Register<NextView>("B", "b.prefab");
    registry.Register<NextView>("A", "a.prefab");
    EXPECT_THROW(registry.Register<NextView>("A", "other.prefab"), std::logic_error);
    EXPECT_THROW(registry.Register(ViewEntry{"C", "", nullptr, nullptr}), std::invalid_argument);
    const auto entries = registry.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->name, "A");
    EXPECT_EQ(entries[1]->name, "B");
    EXPECT_EQ(registry.Find("Nope"), nullptr);
}

} // namespace
} // namespace merrowin::engine
