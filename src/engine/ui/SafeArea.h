#pragma once

#include "engine/ui/UILayout.h"

#include <glm/vec4.hpp>
#include <memory>

namespace merrowin::engine {

// Keeps its rectangle out of the screen's notches and rounded corners: each frame it stretches its
// rect transform over its parent, less the insets of the screen's safe area (scaled from pixels to
// the parent's units) on the edges it applies to. Put it on a full-screen child of a root canvas.
class SafeArea final : public LayoutController {
public:
    bool ApplyLeft() const { return mLeft; }
    bool ApplyBottom() const { return mBottom; }
    bool ApplyRight() const { return mRight; }
    bool ApplyTop() const { return mTop; }
    void SetEdges(bool left, bool bottom, bool right, bool top) {
        mLeft = left;
        mBottom = bottom;
        mRight = right;
        mTop = top;
        MarkChanged();
    }
    // The insets in the parent's units: left, bottom, right, top.
    glm::vec4 Insets() const;
    // Fits the rectangle now (the layout does it every frame).
    void ApplyLayout() override;
    bool SizesItsObject() const override { return true; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SafeArea>(*this); }

private:
    bool mLeft = true;
    bool mBottom = true;
    bool mRight = true;
    bool mTop = true;
};

} // namespace merrowin::engine
