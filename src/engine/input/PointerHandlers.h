#pragma once

#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/input/PointerEventHandlers.h"

#include <array>
#include <cstddef>
#include <vector>

namespace merrowin::engine {

// The pointer handler interfaces one component implements (Component::GetPointerHandlers), null for
// those it does not.
struct PointerHandlers {
    IPointerDownHandler* down = nullptr;
    IPointerUpHandler* up = nullptr;
    IDragHandler* drag = nullptr;
    IPointerClickHandler* click = nullptr;
};

// Whether the object holds a handler of that kind (a member of PointerHandlers).
template <class H> bool HasPointerHandler(GameObject& object, H* PointerHandlers::*kind) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (const PointerHandlers* handlers = object.ComponentAt(i)->GetPointerHandlers();
            handlers && handlers->*kind)
            return true;
    return false;
}

// Calls `call(component, handler)` for each active and enabled handler of that kind on the object.
// Handlers may destroy what they touch: they are gathered first, and only those still there are
// called. Returns whether the object had any.
template <class H, class F>
bool ForEachPointerHandler(GameObject& object, H* PointerHandlers::*kind, F&& call) {
    // Most objects hold one or two handlers of a kind: gathered without an allocation.
    std::array<WeakRef<Component>, 4> few;
    std::vector<WeakRef<Component>> more;
    std::size_t count = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (const PointerHandlers* handlers = component->GetPointerHandlers();
            !handlers || !(handlers->*kind))
            continue;
        if (count < few.size())
            few[count] = WeakRef<Component>(component);
        else
            more.emplace_back(component);
        ++count;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = (i < few.size() ? few[i] : more[i - few.size()]).Get();
            component && component->IsActiveAndEnabled())
            call(*component, *(component->GetPointerHandlers()->*kind));
    return count > 0;
}

} // namespace merrowin::engine
