/*
 * Applies one sorting order to an object, either through a canvas of its own or directly on each
 * renderer found under it.
 */
#include "ui/framework/UIDepthSetting.h"

#include "engine/GameObject.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/render/Drawable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"

namespace merrowin {

void UIDepthSetting::Apply() {
    engine::GameObject& object = GetGameObject();
    if (isUI) {
        engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
        // Existing components are reused, so Apply can be called again after the values change
        // without adding more.
        if (!canvas) canvas = &object.AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        canvas->sortingLayerName = sortingLayerName;
        if (!object.GetComponent<engine::GraphicRaycaster>()) object.AddComponent<engine::GraphicRaycaster>();
        return;
    }
    // All renderers get the same order, replacing any differences between them; the sorting layer
    // name is used only for the canvas.
    for (engine::Drawable* drawable : object.GetComponentsInChildren<engine::Drawable>())
        drawable->SetSortingOrder(order);
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>())
        renderer->sortingOrder = order;
}

} // namespace merrowin
