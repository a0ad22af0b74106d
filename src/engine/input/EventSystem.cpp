#include "engine/input/EventSystem.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <exception>
#include <glm/geometric.hpp>
#include <string>

namespace merrowin::engine {

namespace {

// Handlers may destroy what they touch; one that throws is logged and the others still run.
template <class H, class F>
void Send(GameObject* object, H* PointerHandlers::*kind, const char* hook, F&& call) {
    if (!object) return;
    ForEachPointerHandler(*object, kind, [&](Component& component, H& handler) {
        detail::CallHook(component, hook, [&] { call(handler); });
    });
}

// The nearest object from `from` up that has handlers of that kind; null when none has.
template <class H> GameObject* HandlerOwnerFrom(GameObject* from, H* PointerHandlers::*kind) {
    for (GameObject* at = from; at; at = at->Parent())
        if (HasPointerHandler(*at, kind)) return at;
    return nullptr;
}

// A handler that throws is logged, as a failing frame hook is, and the frame goes on.
void SendClick(GameObject* hit) {
    const WeakRef<GameObject> tapped(hit); // a handler may destroy it
    try {
        for (GameObject* at = hit; at; at = at->Parent())
            if (SendPointerClick(*at)) break;
    } catch (const std::exception& e) {
        Log::Error("OnPointerClick on \"" +
                   (tapped ? tapped->Name() : std::string("an object since destroyed")) +
                   "\" failed: " + e.what());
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
const BaseRaycaster* UICameraRaycaster(const std::vector<WeakRef<BaseRaycaster>>& listed) {
    const BaseRaycaster* first = nullptr;
    for (const WeakRef<BaseRaycaster>& entry : listed) {
        const BaseRaycaster* raycaster = entry.Get();
        if (!raycaster || raycaster->Role() != ComponentRole::GraphicRaycaster) continue;
        const GameObject& object = raycaster->GetGameObject();
        const Camera* camera = nullptr;
        for (std::size_t i = 0; !camera && i < object.ComponentCount(); ++i)
            if (object.ComponentAt(i)->Role() == ComponentRole::Camera)
                camera = static_cast<const Camera*>(object.ComponentAt(i));
        if (!camera || camera->Space() != DrawSpace::UI || !camera->IsActiveAndEnabled()) continue;
        if (!first || ScenePlace(object) < ScenePlace(first->GetGameObject())) first = raycaster;
    }
    return first;
}

} // namespace

EventSystem::Press* EventSystem::Find(std::int64_t pointerId) {
    for (Press& press : mPresses)
        if (press.pointerId == pointerId) return &press;
    return nullptr;
}

std::optional<RaycastHit> EventSystem::TopHit(glm::vec2 screenPoint) const {
    const std::vector<WeakRef<BaseRaycaster>>& listed = mScene.Raycasters();
    const RaycastQuery query{screenPoint, mInput, UICameraRaycaster(listed)};
    TopHitSoFar top;
    const auto ask = [&](const BaseRaycaster* raycaster) {
        if (raycaster && raycaster->IsActiveAndEnabled()) raycaster->Raycast(query, top);
    };
    // Graphic raycasters first, the newest first: a window opened later usually lies over those
    // before it, and once its hit is kept the others look only at what was drawn over it. Their
    // hits never tie (each target is one raycaster's), so the order they are asked in decides
    // nothing; the others, whose hits may tie, are asked in the order they were listed.
    for (auto entry = listed.rbegin(); entry != listed.rend(); ++entry)
        if (const BaseRaycaster* raycaster = entry->Get();
            raycaster && raycaster->Role() == ComponentRole::GraphicRaycaster)
            ask(raycaster);
    for (const WeakRef<BaseRaycaster>& entry : listed)
        if (const BaseRaycaster* raycaster = entry.Get();
            raycaster && raycaster->Role() != ComponentRole::GraphicRaycaster)
            ask(raycaster);
    if (const RaycastHit* hit = top.Hit()) return *hit;
    return std::nullopt;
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
            Press press{event.pointerId, {}, {}, {}, event.position, event.position};
            if (GameObject* pressed = topObject(event.position)) {
                press.pressed = pressed;
                press.downTarget = HandlerOwnerFrom(pressed, &PointerHandlers::down);
                press.dragTarget = HandlerOwnerFrom(pressed, &PointerHandlers::drag);
            }
            mPresses.push_back(press);
            Send(press.downTarget.Get(), &PointerHandlers::down, "OnPointerDown",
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
                Send(down, &PointerHandlers::up, "OnPointerUp",
                     [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                Send(target, &PointerHandlers::drag, "OnBeginDrag",
                     [&](IDragHandler& h) { h.OnBeginDrag(data); });
            }
            Send(target, &PointerHandlers::drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        }
        case PointerEventType::Up: {
            Press* press = Find(event.pointerId);
            if (!press) break;
            GameObject* down = press->downTarget.Get();
            press->downTarget = nullptr;
            Send(down, &PointerHandlers::up, "OnPointerUp",
                 [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            if (Press* still = Find(event.pointerId); still && still->dragging) {
                still->dragging = false;
                Send(still->dragTarget.Get(), &PointerHandlers::drag, "OnEndDrag",
                     [&](IDragHandler& h) { h.OnEndDrag(data); });
            }
            break;
        }
        case PointerEventType::Click: {
            const Press* press = Find(event.pointerId);
            // The press side is the down's own hit, as the press found it (a down handler that hid
            // what it pressed does not hand the tap to what lay under it).
            GameObject* pressed = press && !press->dragged ? press->pressed.Get() : nullptr;
            std::erase_if(mPresses, [&](const Press& p) { return p.pointerId == event.pointerId; });
            if (pressed && pressed == topObject(event.position)) SendClick(pressed);
            break;
        }
        }
    }
}

} // namespace merrowin::engine
