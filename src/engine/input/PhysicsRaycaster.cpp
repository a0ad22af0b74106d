#include "engine/input/PhysicsRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"

namespace merrowin::engine {

void PhysicsRaycaster::Raycast(const RaycastQuery& query, TopHitSoFar& top) const {
    const glm::vec2 screenPoint = query.screenPoint;
    const Camera* camera = GetGameObject().GetComponent<Camera>();
    // The scene's colliders are many: none is looked at when the hit kept lies over any of them (the
    // user interface's, seen through the same camera or a nearer one).
    if (!camera || !top.MayTake(camera->Depth(), false)) return;
    const glm::vec3 origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const glm::vec3 direction = GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const Scene& scene = Engine::Current().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (const BoxCollider* collider : scene.GetRoot(i)->GetComponentsInChildren<BoxCollider>()) {
            if (!collider->IsActiveAndEnabled()) continue;
            if (const auto distance = collider->Raycast(origin, direction))
                top.Offer({&collider->GetGameObject(), camera->Depth(), false, -1, *distance});
        }
}

GameObject* PhysicsRaycaster::Raycast(glm::vec2 screenPoint) const {
    TopHitSoFar nearest;
    Raycast({screenPoint, Engine::Current().GetInput()}, nearest);
    return nearest.Hit() ? nearest.Hit()->object : nullptr;
}

} // namespace merrowin::engine
