// The model grid of the debug scene: 100 copies 1.2 units apart, rebuilt on each test, shown and hidden.
#include "services/ModleTest.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

using namespace merrowin;

namespace {

TEST(ModleTest, TestLaysOutATenByTenGridOfCopiesAndReplacesThePreviousOne) {
    engine::TestEngine engine;
    engine::GameObject& model = engine::GameObject::Create("car");
    // The source is scaled to 3 so that the scale check below means something: a copy that kept
    // the source's scale would read 3, not 1.
    model.GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    engine::GameObject& holder = engine::GameObject::Create("instances");
    // This child is there before the first run, so a Test() that only added copies would end with
    // 101 children.
    holder.CreateChild("left over");
    auto& grid = engine::GameObject::Create("grid").AddComponent<ModleTest>();
    grid.model = &model;
    grid.instanceParent = &holder;

    // The second pass starts from the 100 copies of the first, and the count must again be 100,
    // not 200.
    for (int run = 0; run < 2; ++run) {
        grid.Test();
        engine::Transform& parent = holder.GetTransform();
        ASSERT_EQ(parent.ChildCount(), 100u);
        std::set<std::pair<int, int>> cells;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            const engine::Transform& copy = *parent.GetChild(i);
            EXPECT_EQ(copy.GetGameObject().Name().rfind("car", 0), 0u);
            EXPECT_EQ(copy.LocalScale(), glm::vec3(1.0f));
            const glm::vec3 at = copy.LocalPosition();
            EXPECT_EQ(at.y, 0.0f);
            // Dividing by the spacing gives the cell index, and rounding absorbs float error: 10.8
            // / 1.2 gives 9. Two copies in one cell would shrink the set below 100.
            cells.emplace(static_cast<int>(std::lround(at.x / 1.2f)),
                          static_cast<int>(std::lround(at.z / 1.2f)));
        }
        EXPECT_EQ(cells.size(), 100u);
        EXPECT_EQ(*cells.rbegin(), std::make_pair(9, 9));
    }
    grid.ShowModel();
    EXPECT_FALSE(holder.ActiveSelf());
    grid.ShowModel();
    EXPECT_TRUE(holder.ActiveSelf());
}

} // namespace
