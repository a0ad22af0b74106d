#include "engine/input/GraphicRaycaster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace merrowin::engine {

namespace {

// Pointer handlers are behaviours of their own (buttons, scroll views, triggers), never one of the
// engine's rectangles, graphics, canvases or layouts: those are passed over without a cast.
template <class H> H* AsHandler(Component* component) {
    return component->Role() == ComponentRole::Other ? dynamic_cast<H*>(component) : nullptr;
}

// The handlers of kind H on the nearest object from `from` up that has any.
template <class H>
std::vector<WeakRef<Component>> HandlersFrom(GameObject* from, GameObject** owner = nullptr) {
    std::vector<WeakRef<Component>> handlers;
    for (GameObject* at = from; at; at = at->Parent()) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i)
            if (Component* component = at->ComponentAt(i); AsHandler<H>(component))
                handlers.emplace_back(component);
        if (!handlers.empty()) {
            if (owner) *owner = at;
            break;
        }
    }
    return handlers;
}

template <class H, class F> void Send(GameObject* object, F&& call) {
    if (!object) return;
    std::vector<WeakRef<Component>> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        if (Component* component = object->ComponentAt(i); AsHandler<H>(component))
            handlers.emplace_back(component);
    for (const WeakRef<Component>& handler : handlers)
        if (Component* component = handler.Get(); component && component->IsActiveAndEnabled())
            call(*dynamic_cast<H*>(component));
}

} // namespace

GraphicRaycaster::Press* GraphicRaycaster::Find(std::int64_t pointerId) {
    for (Press& press : mPresses)
        if (press.pointerId == pointerId) return &press;
    return nullptr;
}

void GraphicRaycaster::Update() {
    const PointerInput& input = Engine::Current().GetInput();
    for (const PointerEvent& event : input.Events()) {
        PointerEventData data{event.pointerId, event.position, event.pressPosition, {0, 0}};
        switch (event.type) {
        case PointerEventType::Down: {
            std::erase_if(mPresses, [&](const Press& p) { return p.pointerId == event.pointerId; });
            Press press{event.pointerId, {}, {}, event.position, event.position};
            if (Graphic* pressed = input.RaycastUI(event.position)) {
                GameObject* downOwner = nullptr;
                HandlersFrom<IPointerDownHandler>(&pressed->GetGameObject(), &downOwner);
                press.downTarget = downOwner;
                GameObject* dragOwner = nullptr;
                HandlersFrom<IDragHandler>(&pressed->GetGameObject(), &dragOwner);
                press.dragTarget = dragOwner;
            }
            mPresses.push_back(press);
            Send<IPointerDownHandler>(press.downTarget.Get(),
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
                Send<IPointerUpHandler>(press->downTarget.Get(),
                                        [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                press->downTarget = nullptr;
                Send<IDragHandler>(target, [&](IDragHandler& h) { h.OnBeginDrag(data); });
            }
            Send<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        }
        case PointerEventType::Up: {
            Press* press = Find(event.pointerId);
            if (!press) break;
            Send<IPointerUpHandler>(press->downTarget.Get(),
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            if (press->dragging) {
                press->dragging = false;
                Send<IDragHandler>(press->dragTarget.Get(), [&](IDragHandler& h) { h.OnEndDrag(data); });
            }
            break;
        }
        case PointerEventType::Click: {
            const Press* press = Find(event.pointerId);
            const bool dragged = press && press->dragged;
            std::erase_if(mPresses, [&](const Press& p) { return p.pointerId == event.pointerId; });
            if (dragged) break;
            Graphic* pressed = input.RaycastUI(event.pressPosition);
            if (!pressed || pressed != input.RaycastUI(event.position)) break;
            for (Transform* at = &pressed->GetTransform(); at; at = at->Parent())
                if (SendPointerClick(at->GetGameObject())) break;
            break;
        }
        }
    }
}

} // namespace merrowin::engine
