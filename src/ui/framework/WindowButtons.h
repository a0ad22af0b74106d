#pragma once

#include "engine/GameObject.h"
#include "framework/VantorelAPIExtension.h"

namespace merrowin {

// Runs `press` on the window at each click of `button` (with the click sound), for as long as the
// window lives; a window gone by the time of a click is left alone. A null button binds nothing.
template <class W> void BindPress(W& window, engine::Component* button, void (W::*press)()) {
    if (!button) return;
    const engine::WeakRef<W> ref(&window);
    VantorelAPIExtension::OnPointerWithSoundClickAsObservable(button)
        .Subscribe([ref, press](const engine::Unit&) {
            if (W* w = ref.Get()) (w->*press)();
        })
        .AddTo(window.GetGameObject());
}

} // namespace merrowin
