#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin::engine {

// Clips its object's subtree to the object's rectangle (its rect transform's, as the camera shows
// it; turns are not followed): nothing outside draws, and no tap outside reaches an element inside.
// Masks nest: each cuts the one around it.
class RectMask final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask>(*this); }
    ComponentRole Role() const override { return ComponentRole::RectMask; }
};

} // namespace merrowin::engine
