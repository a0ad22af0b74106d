#pragma once

#include "engine/input/BaseRaycaster.h"

#include <memory>

namespace merrowin::engine {

class Graphic;

// Put one on a canvas (the user-interface camera's object, or an element raised onto a canvas of its
// own): it finds the hits among that canvas's graphics, those with no nearer raycaster above them,
// as the frame drawn last showed them; the first user-interface camera's also those with none above
// them at all. The event system decides which hit takes a press.
class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const RaycastQuery& query, std::vector<RaycastHit>& hits) const override;
    // The nearest raycaster from the graphic's object up; null when none.
    static const GraphicRaycaster* Of(const Graphic& graphic);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }
};

} // namespace merrowin::engine
