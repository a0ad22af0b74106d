/*
 * Runs an object's click handlers; the result is true even if those found were disabled, which
 * ends SendClick's climb through the parents.
 */
#include "engine/input/PointerClickHandler.h"

#include "engine/input/PointerHandlers.h"

namespace merrowin::engine {

bool SendPointerClick(GameObject& object) {
    return ForEachPointerHandler(object, &PointerHandlers::click,
                                 [](Component&, IPointerClickHandler& handler) { handler.OnPointerClick(); });
}

} // namespace merrowin::engine
