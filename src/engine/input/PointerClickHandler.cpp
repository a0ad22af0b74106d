#include "engine/input/PointerClickHandler.h"

#include "engine/GameObject.h"

#include <vector>

namespace merrowin::engine {

bool SendPointerClick(GameObject& object) {
    std::vector<WeakRef<Component>> handlers;
    // Handlers are behaviours of their own, never one of the engine's rectangles, graphics or layouts.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (Component* component = object.ComponentAt(i);
            component->Role() == ComponentRole::Other && dynamic_cast<IPointerClickHandler*>(component))
            handlers.emplace_back(component);
    for (const WeakRef<Component>& handler : handlers)
        if (Component* component = handler.Get(); component && component->IsActiveAndEnabled())
            dynamic_cast<IPointerClickHandler*>(component)->OnPointerClick();
    return !handlers.empty();
}

} // namespace merrowin::engine
