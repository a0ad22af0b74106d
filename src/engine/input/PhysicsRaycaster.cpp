#include "engine/input/PhysicsRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/render/Camera.h"

namespace merrowin::engine {

GameObject* PhysicsRaycaster::Raycast(glm::vec2 screenPoint) const {
    const Camera* camera = GetGameObject().GetComponent<Camera>();
    if (!camera) return nullptr;
    const glm::vec3 origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    const glm::vec3 direction = GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    GameObject* nearest = nullptr;
    float nearestDistance = 0;
    const Scene& scene = Engine::Current().GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (const BoxCollider* collider : scene.GetRoot(i)->GetComponentsInChildren<BoxCollider>()) {
            if (!collider->IsActiveAndEnabled()) continue;
            const auto distance = collider->Raycast(origin, direction);
            if (distance && (!nearest || *distance < nearestDistance)) {
                nearest = &collider->GetGameObject();
                nearestDistance = *distance;
            }
        }
    return nearest;
}

void PhysicsRaycaster::Update() {
    const PointerInput& input = Engine::Current().GetInput();
    for (const PointerEvent& event : input.Events()) {
        if (event.type != PointerEventType::Click) continue;
        // The user interface lies over the scene: a press on it is not the scene's.
        if (input.RaycastUI(event.pressPosition) || input.RaycastUI(event.position)) continue;
        GameObject* pressed = Raycast(event.pressPosition);
        if (pressed && pressed == Raycast(event.position)) SendPointerClick(*pressed);
    }
}

} // namespace merrowin::engine
