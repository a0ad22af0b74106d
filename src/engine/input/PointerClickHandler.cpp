#include "engine/input/PointerClickHandler.h"

#include "engine/GameObject.h"

#include <vector>

namespace merrowin::engine {

bool SendPointerClick(GameObject& object) {
    std::vector<WeakRef<Component>> handlers;
    for (Component* component : object.GetComponents<Component>())
        if (dynamic_cast<IPointerClickHandler*>(component)) handlers.emplace_back(component);
    for (const WeakRef<Component>& handler : handlers)
        if (Component* component = handler.Get(); component && component->IsActiveAndEnabled())
            dynamic_cast<IPointerClickHandler*>(component)->OnPointerClick();
    return !handlers.empty();
}

} // namespace merrowin::engine
