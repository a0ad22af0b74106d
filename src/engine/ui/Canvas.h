#pragma once

#include "engine/Component.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace merrowin::engine {

// A user-interface canvas: the root of elements drawn together. A nested canvas with its own
// sorting is drawn by its sorting layer and, within the layer, by its order (higher on top); without
// it, it is drawn with the canvas it sits in. A root canvas (one with no rect transform above it)
// drives its rect transform to the canvas size: that of the nearest canvas scaler on it or above it,
// else the screen's in pixels; the layout refreshes it each frame (UILayout).
class Canvas final : public Component {
public:
    static constexpr const char* DEFAULT_SORTING_LAYER = "Default";

    bool overrideSorting = false;
    std::string sortingLayerName = DEFAULT_SORTING_LAYER;
    int sortingOrder = 0;

    // The fields may be set directly too: the drawer compares them each frame.
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Whether no rect transform lies above this canvas's object.
    bool IsRootCanvas() const;
    // The size a root canvas gives its rectangle, in canvas units.
    glm::vec2 CanvasSize() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }
    ComponentRole Role() const override { return ComponentRole::Canvas; }

protected:
    void OnEnable() override;
};

} // namespace merrowin::engine
