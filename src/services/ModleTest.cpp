/*
 * Fills a holder object with a square grid of model copies and toggles that holder's visibility.
 * Test clears the holder's children before it builds, so repeated runs replace the grid; if either
 * reference is gone it changes nothing.
 */
#include "services/ModleTest.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace merrowin {

void ModleTest::ShowModel() {
    if (engine::GameObject* parent = instanceParent.Get()) parent->SetActive(!parent->ActiveSelf());
}

void ModleTest::Test() {
    engine::GameObject* parent = instanceParent.Get();
    const engine::GameObject* original = model.Get();
    if (!parent || !original) return;
    engine::Transform& holder = parent->GetTransform();
    // The loop ends only because DestroyImmediate lowers ChildCount at once; a deferred destroy
    // would keep it spinning.
    while (holder.ChildCount() > 0)
        holder.GetChild(holder.ChildCount() - 1)->GetGameObject().DestroyImmediate();
    for (int i = 0; i < GRID; ++i)
        for (int j = 0; j < GRID; ++j) {
            engine::Transform& copy = engine::GameObject::Instantiate(*original, &holder).GetTransform();
            copy.SetLocalScale({1.0f, 1.0f, 1.0f});
            copy.SetLocalRotation(glm::identity<glm::quat>());
            copy.SetLocalPosition({SPACING * static_cast<float>(i), 0.0f, SPACING * static_cast<float>(j)});
        }
}

} // namespace merrowin
