#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace merrowin::engine {

// A user-interface canvas: the root of elements drawn together. A nested canvas with its own
// sorting is drawn by its sorting layer and, within the layer, by its order (higher on top); without
// it, it is drawn with the canvas it sits in.
class Canvas final : public Component {
public:
    static constexpr const char* DEFAULT_SORTING_LAYER = "Default";

    bool overrideSorting = false;
    std::string sortingLayerName = DEFAULT_SORTING_LAYER;
    int sortingOrder = 0;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }
};

} // namespace merrowin::engine
