#include "engine/input/PointerHandlers.h"

namespace merrowin::engine {

const PointerHandlers* Component::GetPointerHandlers() {
    if (!mPointerHandlersFound) {
        mPointerHandlersFound = true;
        // Handlers are behaviours of their own, never one of the engine's rectangles, graphics or layouts.
        if (Role() == ComponentRole::Other) {
            PointerHandlers found{dynamic_cast<IPointerDownHandler*>(this),
                                  dynamic_cast<IPointerUpHandler*>(this), dynamic_cast<IDragHandler*>(this),
                                  dynamic_cast<IPointerClickHandler*>(this)};
            if (found.down || found.up || found.drag || found.click)
                mPointerHandlers.reset(new PointerHandlers(found));
        }
    }
    return mPointerHandlers.get();
}

void Component::ForgetPointerHandlers::operator()(PointerHandlers* handlers) const {
    delete handlers;
}

} // namespace merrowin::engine
