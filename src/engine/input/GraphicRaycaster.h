#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace merrowin::engine {

class GameObject;

// Put one in the scene (on the user-interface camera's object): turns the frame's pointer events into
// the user interface's. A press goes to the topmost raycast target (as last drawn) under it: its
// down and up to the nearest object from there up with down or up handlers (a button shows itself
// pressed); once the pointer has moved the drag threshold, its moves drag the nearest object with
// drag handlers (a scroll view, a slider). A click whose press and release both hit the same topmost
// target, and that was not dragged, goes to the click handlers of that element's object or, when it
// has none, of the nearest object above it that has some (a button's label passes the tap to its
// button).
class GraphicRaycaster final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }

protected:
    void Update() override;

private:
    struct Press {
        std::int64_t pointerId;
        WeakRef<GameObject> downTarget;
        WeakRef<GameObject> dragTarget;
        glm::vec2 pressPosition;
        glm::vec2 lastPosition;
        bool dragging = false;
        bool dragged = false;
    };
    Press* Find(std::int64_t pointerId);
    std::vector<Press> mPresses;
};

} // namespace merrowin::engine
