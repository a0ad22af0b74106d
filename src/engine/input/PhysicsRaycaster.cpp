#include "engine/input/PhysicsRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/render/Camera.h"

#include <vector>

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
    for (const PointerEvent& event : Engine::Current().GetInput().Events()) {
        if (event.type != PointerEventType::Click) continue;
        GameObject* pressed = Raycast(event.pressPosition);
        if (!pressed || pressed != Raycast(event.position)) continue;
        // Handlers may destroy what they touch: gather first, then call whoever is still there.
        std::vector<WeakRef<Component>> handlers;
        for (Component* component : pressed->GetComponents<Component>())
            if (dynamic_cast<IPointerClickHandler*>(component)) handlers.emplace_back(component);
        for (const WeakRef<Component>& handler : handlers)
            if (Component* component = handler.Get(); component && component->IsActiveAndEnabled())
                dynamic_cast<IPointerClickHandler*>(component)->OnPointerClick();
    }
}

} // namespace merrowin::engine
