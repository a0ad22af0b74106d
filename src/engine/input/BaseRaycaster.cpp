#include "engine/input/BaseRaycaster.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"

namespace merrowin::engine {

bool RaycastHit::Above(const RaycastHit& other) const {
    if (cameraDepth != other.cameraDepth) return cameraDepth > other.cameraDepth;
    if (ui != other.ui) return ui;
    if (drawIndex != other.drawIndex) return drawIndex > other.drawIndex;
    return distance < other.distance;
}

void BaseRaycaster::OnEnable() {
    if (Scene* scene = GetGameObject().GetScene()) scene->ListRaycaster(*this);
}

float BaseRaycaster::EventCameraDepth() const {
    const Camera* camera = GetGameObject().GetComponentInParent<Camera>();
    return camera ? camera->Depth() : 0.0f;
}

} // namespace merrowin::engine
