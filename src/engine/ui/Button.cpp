/*
 * Taps and coded presses share one click stream; only taps check IsInteractable().
 */
#include "engine/ui/Button.h"

namespace merrowin::engine {

void Button::OnPointerClick() {
    if (IsInteractable()) mOnClick.OnNext({});
}

void Button::Press() {
    mOnClick.OnNext({});
}

} // namespace merrowin::engine
