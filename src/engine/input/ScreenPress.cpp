/*
 * Turns scripted points into presses on the engine's pointer input and says what such a press
 * would hit. PressIfTakenBy ties the rest together: WhatTakesPress asks the event system for the
 * top hit, IsSelfOrUnder judges it, ObjectPath names the wrong one, and PushTap queues the press.
 * Points are in screen pixels; those in logical units go through LogicalToScreen first.
 */
#include "engine/input/ScreenPress.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace merrowin::engine {

glm::vec2 LogicalToScreen(glm::vec2 logical, glm::vec2 screenSize) {
    const glm::vec2 scale = screenSize / LOGICAL_SCREEN;
    // On a 1080 x 1920 screen the scale is 2, so logical (270, 240) becomes (540, 1920 - 480) =
    // (540, 1440).
    return {logical.x * scale.x, screenSize.y - logical.y * scale.y};
}

glm::vec2 ScreenToLogical(glm::vec2 screen, glm::vec2 screenSize) {
    const glm::vec2 scale = LOGICAL_SCREEN / screenSize;
    // The flip comes before the scaling because it is in pixels: (540, 1440) gives (270, (1920 -
    // 1440) * 0.5) = (270, 240).
    return {screen.x * scale.x, (screenSize.y - screen.y) * scale.y};
}

PressTarget WhatTakesPress(Engine& engine, glm::vec2 screenPoint) {
    PressTarget target;
    if (const std::optional<RaycastHit> hit = engine.GetEventSystem().TopHit(screenPoint))
        (hit->ui ? target.ui : target.scene) = hit->object;
    return target;
}

std::string ObjectPath(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at; at = at->Parent())
        chain.push_back(at);
    std::string path;
    for (auto at = chain.rbegin(); at != chain.rend(); ++at)
        path += (path.empty() ? "" : "/") + (*at)->Name();
    return path;
}

bool IsSelfOrUnder(const GameObject* object, const GameObject& ancestor) {
    for (const GameObject* at = object; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

void PushTap(Engine& engine, glm::vec2 screenPoint) {
    PointerInput& input = engine.GetInput();
    input.PushDown(PointerInput::MOUSE_POINTER_ID, screenPoint);
    input.PushUp(PointerInput::MOUSE_POINTER_ID, screenPoint);
}

std::optional<Rect> ScreenRectOf(Engine& engine, const GameObject& widget) {
    if (!widget.ActiveInHierarchy()) return std::nullopt;
    // The targets hold weak references, so a graphic destroyed since that frame gives null and is
    // passed over.
    for (const PointerInput::RaycastTarget& target : engine.GetInput().RaycastTargets())
        if (const Graphic* graphic = target.graphic.Get(); graphic && &graphic->GetGameObject() == &widget)
            return target.screen;
    const RectTransform* rect = RectTransform::Of(widget.GetTransform());
    if (!rect) return std::nullopt;
    const Scene& scene = engine.GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (const Camera* camera : scene.GetRoot(i)->GetComponentsInChildren<Camera>())
            if (camera->Space() == DrawSpace::UI && camera->IsActiveAndEnabled())
                return rect->ScreenRect(camera->View());
    return std::nullopt;
}

std::string PressIfTakenBy(Engine& engine, glm::vec2 screenPoint, const GameObject& expected) {
    const PressTarget target = WhatTakesPress(engine, screenPoint);
    const GameObject* taker = target.Taker();
    if (!taker) return "nothing takes a press there";
    // A press on a widget's label or icon is the widget's; one on the widget's parent panel is not.
    if (!IsSelfOrUnder(taker, expected))
        return std::string(target.ui ? "covered by " : "taken by ") + ObjectPath(*taker);
    PushTap(engine, screenPoint);
    // An empty string means the tap was queued.
    return {};
}

} // namespace merrowin::engine
