#pragma once

#include "engine/Component.h"

#include <cstdint>

namespace merrowin::engine {

class RectTransform;

// A component that sizes or places rectangles (layout groups, content-size fitters, safe areas). It
// takes part in the layout pass while active and enabled.
class LayoutController : public Component {
public:
    // Sizes or places now, from the current state of the tree.
    virtual void ApplyLayout() = 0;
    // Whether it sizes its own object (those go first on an object) rather than placing children.
    virtual bool SizesItsObject() const { return false; }

protected:
    LayoutController() = default;
    LayoutController(const LayoutController& other) : Component(other) {}
    void OnEnable() override;

private:
    friend class UILayout;
    // The subtree stamp of the object right after this controller last applied its layout: while it
    // stays, nothing the layout reads has changed.
    std::uint64_t mAppliedStamp = 0;
};

// The layout pass. The scene drawer runs it at the start of each frame's drawing; code that reads
// rectangles right after changing a layout (a test, a window measuring its content) runs it itself.
// A pass fits every active root canvas to its canvas size, then applies every active layout
// controller, deepest in the tree first, repeating (a few times at most) while anything still moves.
// Inactive children take no room in a layout group, so hiding one closes its gap on the next pass.
// A controller is applied only when something in its object's subtree changed since it last was
// (its rectangle, a child added, removed, shown or hidden, a size, a text, a sprite: see
// Transform::MarkChanged), or the screen or the text metrics changed; a pass over a still tree
// applies nothing.
class UILayout {
public:
    static void ForceUpdateCanvases();
    // The whole pass, for the code that asks for one rectangle's layout at once.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    // What the components register themselves with (on enable).
    static void Register(Component& component);
};

} // namespace merrowin::engine
