#include "engine/input/GraphicRaycaster.h"

#include "engine/GameObject.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Graphic.h"

#include <typeinfo>

namespace merrowin::engine {

const GraphicRaycaster* GraphicRaycaster::Of(const Graphic& graphic) {
    // Asked for every graphic under a press: the class is final, so its exact type is enough, where a
    // cast would search each component's bases.
    for (const GameObject* at = &graphic.GetGameObject(); at; at = at->Parent())
        for (std::size_t i = 0; i < at->ComponentCount(); ++i)
            if (const Component* component = at->ComponentAt(i); typeid(*component) == typeid(GraphicRaycaster))
                return static_cast<const GraphicRaycaster*>(component);
    return nullptr;
}

void GraphicRaycaster::Raycast(const RaycastQuery& query, std::vector<RaycastHit>& hits) const {
    const float depth = EventCameraDepth();
    const auto targets = query.input.RaycastTargets();
    const glm::vec2 screenPoint = query.screenPoint;
    const bool cameraOwn = query.uiCameraRaycaster == this;
    for (std::size_t at = 0; at < targets.size(); ++at) {
        const Graphic* graphic = targets[at].graphic.Get();
        if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget() ||
            !targets[at].screen.Contains(screenPoint))
            continue;
        const GraphicRaycaster* owner = Of(*graphic);
        if (owner != this && (owner || !cameraOwn)) continue;
        hits.push_back({&graphic->GetGameObject(), depth, true, static_cast<std::int64_t>(at), 0.0f});
    }
}

} // namespace merrowin::engine
