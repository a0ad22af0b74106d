#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

// Small helpers the pass windows share for widgets that may be missing from a layout.
namespace merrowin::pass_widgets {

inline void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

template <class C> void SetActive(const engine::WeakRef<C>& component, bool active) {
    if (C* c = component.Get()) c->GetGameObject().SetActive(active);
}

inline void SetText(const engine::WeakRef<engine::FontText>& text, const std::string& value) {
    if (engine::FontText* t = text.Get()) t->SetText(value);
}

} // namespace merrowin::pass_widgets
