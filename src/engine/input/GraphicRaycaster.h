#pragma once

#include "engine/input/BaseRaycaster.h"

#include <cstdint>
#include <memory>

namespace merrowin::engine {

// Put one on a canvas (the user-interface camera's object, or an element raised onto a canvas of its
// own): it finds the hits among that canvas's graphics, those with no nearer raycaster above them,
// as the frame drawn last showed them; the first user-interface camera's also those with none above
// them at all. The event system decides which hit takes a press.
class GraphicRaycaster final : public BaseRaycaster {
public:
    GraphicRaycaster() = default;
    // A copy is a raycaster of its own.
    GraphicRaycaster(const GraphicRaycaster& other) : BaseRaycaster(other) {}

    void Raycast(const RaycastQuery& query, TopHitSoFar& top) const override;
    ComponentRole Role() const override { return ComponentRole::GraphicRaycaster; }
    // Never 0 and never given to another raycaster, so a raycast target can name its raycaster
    // (PointerInput::RaycastTarget) without holding on to it.
    std::uint64_t Id() const { return mId; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }

private:
    std::uint64_t mId = NextId();
    static std::uint64_t NextId();
};

} // namespace merrowin::engine
