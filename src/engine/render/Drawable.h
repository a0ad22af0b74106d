#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/render/Camera.h"

#include <string>

namespace merrowin::engine {

class DrawList;
class RenderBackend;

// Where a user-interface element lies on the screen: its rectangle before its turn, the turn
// (degrees counter-clockwise), and its rectangle in its own space.
struct ScreenPlacement {
    Rect rect;
    float rotation = 0;
    Rect local;
};

// What a drawable draws with: the frame's list, the camera drawing it and that camera's view this
// frame, and the backend's text measurement.
struct DrawContext {
    DrawList& list;
    const Camera& camera;
    const OrthographicView& view;
    const RenderBackend& backend;
    // The product of the canvas-group alphas above a user-interface drawable (1 elsewhere).
    float alpha = 1;
    // Worked out by the drawer for the element it draws now, when it has (null: work it out).
    const ScreenPlacement* placement = nullptr;
};

// A component that draws itself. Every camera of the drawable's space draws it (see SceneDrawer), in
// the order of its sorting layer, then its sorting order, then scene order.
class Drawable : public Component {
public:
    static constexpr const char* DEFAULT_SORTING_LAYER = "Default";

    const std::string& SortingLayerName() const { return mSortingLayer; }
    void SetSortingLayerName(std::string name) {
        if (name == mSortingLayer) return;
        mSortingLayer = std::move(name);
        MarkChanged();
    }
    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order) {
        if (order == mSortingOrder) return;
        mSortingOrder = order;
        MarkChanged();
    }
    DrawSpace Space() const { return mSpace; }
    void SetSpace(DrawSpace space) {
        if (space == mSpace) return;
        mSpace = space;
        MarkChanged();
    }

    // Adds the drawable's drawing to `context.list`. What it throws is logged (the first time) and the
    // frame goes on without it.
    virtual void Draw(DrawContext& context) = 0;
    ComponentRole Role() const override { return ComponentRole::Drawable; }

protected:
    Drawable() = default;
    Drawable(const Drawable& other) = default;

private:
    friend class SceneDrawer;

    std::string mSortingLayer = DEFAULT_SORTING_LAYER;
    int mSortingOrder = 0;
    DrawSpace mSpace = DrawSpace::World;
    bool mFailureReported = false;
};

} // namespace merrowin::engine
