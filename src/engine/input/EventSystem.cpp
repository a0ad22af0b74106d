#include "engine/input/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <exception>
#include <string>
#include <glm/geometric.hpp>

namespace merrowin::engine {

namespace {

// Pointer handlers are behaviours of their own (buttons, scroll views, triggers), never one of the
// engine's rectangles, graphics, canvases or layouts: those are passed over without a cast.
template <class H> H* AsHandler(Component* component) {
    return component->Role() == ComponentRole::Other ? dynamic_cast<H*>(component) : nullptr;
}

// The nearest object from `from` up that has handlers of kind H; null when none has.
template <class H> GameObject* HandlerOwnerFrom(GameObject* from) {
    for (GameObject* at = from; at; at = at->Parent())
        for (std::size_t i = 0; i < at->ComponentCount(); ++i)
            if (AsHandler<H>(at->ComponentAt(i))) return at;
    return nullptr;
}

// Handlers may destroy what they touch: they are gathered first, and only those still there are
// called; one that throws is logged and the others still run.
template <class H, class F> void Send(GameObject* object, const char* hook, F&& call) {
    if (!object) return;
    std::vector<WeakRef<Component>> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        if (Component* component = object->ComponentAt(i); AsHandler<H>(component))
            handlers.emplace_back(component);
    for (const WeakRef<Component>& handler : handlers)
        if (Component* component = handler.Get(); component && component->IsActiveAndEnabled())
            detail::CallHook(*component, hook, [&] { call(*dynamic_cast<H*>(component)); });
}

// A handler that throws is logged, as a failing frame hook is, and the frame goes on.
void SendClick(GameObject* hit) {
    const std::string name = hit->Name();
    try {
        for (GameObject* at = hit; at; at = at->Parent())
            if (SendPointerClick(*at)) break;
    } catch (const std::exception& e) {
        Log::Error("OnPointerClick on \"" + name + "\" failed: " + e.what());
    }
}

// Sibling places from the scene's roots down to `object`: comparing two gives their scene order.
std::vector<std::size_t> ScenePlace(const GameObject& object) {
    std::vector<std::size_t> place;
    for (const GameObject* at = &object; at; at = at->Parent())
        place.push_back(at->GetTransform().GetSiblingIndex());
    std::reverse(place.begin(), place.end());
    return place;
}

// The graphic raycaster of the first active user-interface camera in the scene's order.
const BaseRaycaster* UICameraRaycaster(const std::vector<const BaseRaycaster*>& listed) {
    const BaseRaycaster* first = nullptr;
    for (const BaseRaycaster* raycaster : listed) {
        if (!dynamic_cast<const GraphicRaycaster*>(raycaster)) continue;
        const Camera* camera = raycaster->GetGameObject().GetComponent<Camera>();
        if (!camera || camera->Space() != DrawSpace::UI || !camera->IsActiveAndEnabled()) continue;
        if (!first || ScenePlace(raycaster->GetGameObject()) < ScenePlace(first->GetGameObject()))
            first = raycaster;
    }
    return first;
}

} // namespace

EventSystem::Press* EventSystem::Find(std::int64_t pointerId) {
    for (Press& press : mPresses)
        if (press.pointerId == pointerId) return &press;
    return nullptr;
}

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<const BaseRaycaster*> listed;
    for (const WeakRef<BaseRaycaster>& raycaster : mScene.Raycasters())
        if (const BaseRaycaster* alive = raycaster.Get()) listed.push_back(alive);
    const RaycastQuery query{screenPoint, mInput, UICameraRaycaster(listed)};
    std::vector<RaycastHit> hits;
    for (const BaseRaycaster* raycaster : listed)
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(query, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.Above(b); });
    return hits;
}

std::optional<RaycastHit> EventSystem::TopHit(glm::vec2 screenPoint) const {
    std::vector<RaycastHit> hits = RaycastAll(screenPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

GameObject* EventSystem::UIObjectAt(glm::vec2 screenPoint) const {
    const std::optional<RaycastHit> hit = TopHit(screenPoint);
    return hit && hit->ui ? hit->object : nullptr;
}

void EventSystem::Dispatch() {
    const auto topObject = [&](glm::vec2 point) -> GameObject* {
        const std::optional<RaycastHit> hit = TopHit(point);
        return hit ? hit->object : nullptr;
    };
    for (const PointerEvent& event : mInput.Events()) {
        PointerEventData data{event.pointerId, event.position, event.pressPosition, {0, 0}};
        switch (event.type) {
        case PointerEventType::Down: {
            std::erase_if(mPresses, [&](const Press& p) { return p.pointerId == event.pointerId; });
            Press press{event.pointerId, {}, {}, event.position, event.position};
            if (GameObject* pressed = topObject(event.position)) {
                press.downTarget = HandlerOwnerFrom<IPointerDownHandler>(pressed);
                press.dragTarget = HandlerOwnerFrom<IDragHandler>(pressed);
            }
            mPresses.push_back(press);
            Send<IPointerDownHandler>(press.downTarget.Get(), "OnPointerDown",
                                      [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case PointerEventType::Move: {
            Press* press = Find(event.pointerId);
            if (!press) break;
            data.delta = event.position - press->lastPosition;
            press->lastPosition = event.position;
            GameObject* target = press->dragTarget.Get();
            if (!target) break;
            if (!press->dragging) {
                if (glm::length(event.position - press->pressPosition) < IDragHandler::DRAG_THRESHOLD) break;
                press->dragging = press->dragged = true;
                // A dragged press is no longer a press of what lay under it.
                GameObject* down = press->downTarget.Get();
                press->downTarget = nullptr;
                Send<IPointerUpHandler>(down, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                Send<IDragHandler>(target, "OnBeginDrag", [&](IDragHandler& h) { h.OnBeginDrag(data); });
            }
            Send<IDragHandler>(target, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        }
        case PointerEventType::Up: {
            Press* press = Find(event.pointerId);
            if (!press) break;
            GameObject* down = press->downTarget.Get();
            press->downTarget = nullptr;
            Send<IPointerUpHandler>(down, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            if (Press* still = Find(event.pointerId); still && still->dragging) {
                still->dragging = false;
                Send<IDragHandler>(still->dragTarget.Get(), "OnEndDrag", [&](IDragHandler& h) { h.OnEndDrag(data); });
            }
            break;
        }
        case PointerEventType::Click: {
            const Press* press = Find(event.pointerId);
            const bool dragged = press && press->dragged;
            std::erase_if(mPresses, [&](const Press& p) { return p.pointerId == event.pointerId; });
            if (dragged) break;
            GameObject* pressed = topObject(event.pressPosition);
            if (pressed && pressed == topObject(event.position)) SendClick(pressed);
            break;
        }
        }
    }
}

} // namespace merrowin::engine
