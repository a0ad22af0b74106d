#pragma once

// Where a window's reward bubble must point: the middle of the tapped widget's top edge, as drawn.
#include "engine/GameObject.h"
#include "engine/input/ScreenPress.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace merrowin::test {

inline void ExpectBubbleOnTopEdge(engine::Engine& engine, glm::vec2 point, const engine::GameObject& widget) {
    const auto drawn = engine::ScreenRectOf(engine, widget);
    ASSERT_TRUE(drawn) << widget.Name() << " is not shown";
    EXPECT_NEAR(point.x, drawn->Center().x, 1.0f) << widget.Name();
    EXPECT_NEAR(point.y, drawn->YMax(), 1.0f) << widget.Name() << "'s top edge";
}

} // namespace merrowin::test
