#include "framework/PanelAdapterBase.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace merrowin;

// The platform reports no notch and no navigation bar, so every panel stays where it was placed.
TEST(PanelAdapterBase, OnAScreenWithoutANotchNoPanelMoves) {
    engine::TestEngine engine;
    for (const PanelType type : {PanelType::TITLE, PanelType::MAIN, PanelType::BOTTOM}) {
        engine::GameObject& panel = engine::GameObject::Create("panel");
        panel.GetTransform().SetLocalPosition({0, 300, 0});
        PanelAdapterBase& adapter = panel.AddComponent<PanelAdapterBase>();
        adapter.panelType = type;
        engine.Frame(); // it adapts when it starts
        EXPECT_EQ(adapter.titleMoveDownHeight, 70);
        EXPECT_EQ(adapter.bottomMoveUpHeight, 0);
        EXPECT_EQ(panel.GetTransform().LocalPosition(), glm::vec3(0, 300, 0));
    }
}
