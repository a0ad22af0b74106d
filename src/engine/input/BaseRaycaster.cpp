/*
 * Ranks hits so that a single topmost one survives as raycasters offer theirs in turn. Above holds
 * the full order, while MayTake and DrawIndexToPass apply its leading rules to the kept hit alone,
 * letting a raycaster skip work before it has a hit to offer. The three must agree: a bound
 * stricter than Above would lose hits that belong on top.
 */
#include "engine/input/BaseRaycaster.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"

#include <limits>

namespace merrowin::engine {

bool RaycastHit::Above(const RaycastHit& other) const {
    if (cameraDepth != other.cameraDepth) return cameraDepth > other.cameraDepth;
    if (ui != other.ui) return ui;
    if (drawIndex != other.drawIndex) return drawIndex > other.drawIndex;
    return distance < other.distance;
}

bool TopHitSoFar::MayTake(float cameraDepth, bool ui) const {
    if (!mFound) return true;
    if (cameraDepth != mHit.cameraDepth) return cameraDepth > mHit.cameraDepth;
    return ui || !mHit.ui; // alike, the draw order or the distance decides
}

std::int64_t TopHitSoFar::DrawIndexToPass(float cameraDepth) const {
    if (!MayTake(cameraDepth, true)) return std::numeric_limits<std::int64_t>::max();
    // With a user-interface hit kept at depth 1 and index 7, depth 1 gives 7, depth 2 gives -1 and
    // depth 0 the maximum. With nothing kept, mHit's default ui of false gives -1.
    return cameraDepth == mHit.cameraDepth && mHit.ui ? mHit.drawIndex : -1;
}

void BaseRaycaster::OnEnable() {
    if (Scene* scene = GetGameObject().GetScene()) scene->ListRaycaster(*this);
}

float BaseRaycaster::EventCameraDepth() const {
    // Asked by every raycaster at every question: the components' roles, not a cast for each.
    for (const GameObject* at = &GetGameObject(); at; at = at->Parent())
        for (std::size_t i = 0; i < at->ComponentCount(); ++i)
            if (const Component* component = at->ComponentAt(i); component->Role() == ComponentRole::Camera)
                return static_cast<const Camera*>(component)->Depth();
    return 0.0f;
}

} // namespace merrowin::engine
