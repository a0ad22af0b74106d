#include "engine/input/PhysicsRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"

namespace merrowin::engine {

void PhysicsRaycaster::Raycast(const RaycastQuery& query, std::vector<RaycastHit>& hits) const {
    const glm::vec2 screenPoint = query.screenPoint;
    const Camera* camera = GetGameObject().GetComponent<Camera>();
    if (!camera) return;
    const glm::vec3 origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const glm::vec3 direction = GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const Scene& scene = Engine::Current().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (const BoxCollider* collider : scene.GetRoot(i)->GetComponentsInChildren<BoxCollider>()) {
            if (!collider->IsActiveAndEnabled()) continue;
            if (const auto distance = collider->Raycast(origin, direction))
                hits.push_back({&collider->GetGameObject(), camera->Depth(), false, -1, *distance});
        }
}

GameObject* PhysicsRaycaster::Raycast(glm::vec2 screenPoint) const {
    std::vector<RaycastHit> hits;
    Raycast({screenPoint, Engine::Current().GetInput()}, hits);
    const RaycastHit* nearest = nullptr;
    for (const RaycastHit& hit : hits)
        if (!nearest || hit.Above(*nearest)) nearest = &hit;
    return nearest ? nearest->object : nullptr;
}

} // namespace merrowin::engine
