/*
 * Builds a transparent image under the camera and, in each late update, sizes it to the view and
 * enables it while the manager's touch lock count is above 0.
 */
#include "ui/framework/TouchShield.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"

#include <glm/geometric.hpp>

namespace merrowin {

TouchShield& TouchShield::Create(engine::Camera& uiCamera) {
    // It must stay a direct child of the camera's object, because Follow finds the camera through
    // the parent.
    engine::GameObject& object = uiCamera.GetGameObject().CreateChild("TouchShield");
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.overrideSorting = true;
    // Over every window, on the layer drawn last.
    canvas.sortingLayerName = UILayerManager::SORTING_LAYERS.back();
    canvas.sortingOrder = SORTING_ORDER;
    auto& image = object.AddComponent<engine::Image>();
    image.SetColor({0, 0, 0, 0});
    image.SetEnabled(false);
    auto& shield = object.AddComponent<TouchShield>();
    // Sizes it and applies the current lock at once, without waiting for the first late update.
    shield.Follow();
    return shield;
}

void TouchShield::LateUpdate() {
    Follow();
}

void TouchShield::Follow() {
    engine::Image* image = GetGameObject().GetComponent<engine::Image>();
    const engine::Camera* camera =
        GetTransform().Parent() ? GetTransform().Parent()->GetGameObject().GetComponent<engine::Camera>()
                                : nullptr;
    // Without its image or a parent camera the shield is left as it was.
    if (!image || !camera) return;
    image->SetEnabled(UIManager::Instance().TouchLockCount() > 0);
    // The camera's whole view, whatever the window's size now.
    const float height = camera->OrthographicSize() * 2;
    // The view is in world units and the image's size in local ones, so the scale is divided out:
    // an orthographic size of 5, aspect 0.5 and scale 0.01 give 500 by 1000.
    const glm::vec3 scale = GetTransform().LossyScale();
    image->SetSize({height * camera->Aspect() / scale.x, height / scale.y});
}

} // namespace merrowin
