#include "engine/input/GraphicRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Graphic.h"

namespace merrowin::engine {

const GraphicRaycaster* GraphicRaycaster::Of(const Graphic& graphic) {
    return graphic.GetGameObject().GetComponentInParent<GraphicRaycaster>();
}

namespace {

// The raycaster of the first user-interface camera: graphics drawn with no canvas raycaster above
// them are that camera's.
const GraphicRaycaster* CameraRaycaster() {
    const Scene& scene = Engine::Current().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (const Camera* camera : scene.GetRoot(i)->GetComponentsInChildren<Camera>())
            if (camera->Space() == DrawSpace::UI && camera->IsActiveAndEnabled())
                if (const auto* raycaster = camera->GetGameObject().GetComponent<GraphicRaycaster>())
                    return raycaster;
    return nullptr;
}

} // namespace

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, const PointerInput& input,
                               std::vector<RaycastHit>& hits) const {
    const float depth = EventCameraDepth();
    const auto targets = input.RaycastTargets();
    const bool cameraOwn = CameraRaycaster() == this;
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
