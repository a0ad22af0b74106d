#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin::engine {

// Put one in the scene (on the user-interface camera's object): turns the frame's pointer clicks into
// taps on the user interface. A click whose press and release both hit the same topmost raycast
// target (as last drawn) goes to the click handlers of that element's object or, when it has none, of
// the nearest object above it that has some (a button's label passes the tap to its button).
class GraphicRaycaster final : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }

protected:
    void Update() override;
};

} // namespace merrowin::engine
