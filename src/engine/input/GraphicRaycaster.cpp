#include "engine/input/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Graphic.h"

namespace merrowin::engine {

std::uint64_t GraphicRaycaster::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

void GraphicRaycaster::Raycast(const RaycastQuery& query, TopHitSoFar& top) const {
    const float depth = EventCameraDepth();
    const auto targets = query.input.RaycastTargets();
    const glm::vec2 screenPoint = query.screenPoint;
    // The drawer named each target's raycaster: 0 for those with none above, which the first
    // user-interface camera's takes.
    const std::uint64_t own = mId;
    const std::uint64_t alsoOwn = query.uiCameraRaycaster == this ? 0 : own;
    // From the top down: what was drawn later lies over what was drawn earlier, so the first of its
    // own under the point is its hit, and none drawn under the hit kept so far can take its place.
    const std::int64_t below = top.DrawIndexToPass(depth);
    for (auto at = static_cast<std::int64_t>(targets.size()) - 1; at > below; --at) {
        const PointerInput::RaycastTarget& target = targets[static_cast<std::size_t>(at)];
        if ((target.raycaster != own && target.raycaster != alsoOwn) || !target.screen.Contains(screenPoint))
            continue;
        const Graphic* graphic = target.graphic.Get();
        if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        top.Offer({&graphic->GetGameObject(), depth, true, at, 0.0f});
        return;
    }
}

} // namespace merrowin::engine
