#pragma once

// The "ui PATH" steps of a tap file: press a widget as a player would, once it is shown and usable.
// Header-only so the tests press with the executable's own code.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIManager.h"

#include <string>
#include <string_view>

namespace merrowin::app {

namespace detail {

// The first active object of that name (or of that name with "(Clone)", as instances are named),
// depth first over the scene: windows sit under their layers, not at the top.
inline engine::GameObject* FindShown(engine::GameObject& object, std::string_view name) {
    if (!object.ActiveSelf()) return nullptr;
    const std::string& own = object.Name();
    if (own == name || (own.size() == name.size() + 7 && own.starts_with(name) && own.ends_with("(Clone)")))
        return &object;
    for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i)
        if (engine::GameObject* found = FindShown(object.GetTransform().GetChild(i)->GetGameObject(), name))
            return found;
    return nullptr;
}

} // namespace detail

// Presses the widget at `path` ("Window/child/button": a window or object name, then the path under
// it) when it is shown and interactable and no touch lock holds the screen. Returns why it cannot be
// pressed yet, or "" once pressed.
inline std::string PressWidget(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest =
        first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
    engine::Scene& scene = engine::Engine::Current().GetScene();
    engine::GameObject* top = nullptr;
    for (std::size_t i = 0; i < scene.RootCount() && !top; ++i)
        top = detail::FindShown(*scene.GetRoot(i), first);
    if (!top) return "no shown object '" + std::string(first) + "'";
    engine::Transform* found = rest.empty() ? &top->GetTransform() : top->GetTransform().Find(rest);
    if (!found) return "'" + std::string(first) + "' has no child '" + std::string(rest) + "'";
    engine::GameObject& widget = found->GetGameObject();
    if (!widget.ActiveInHierarchy()) return "not shown";
    for (const engine::GameObject* at = &widget; at; at = at->Parent())
        if (const auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0)
            return "not shown (faded out)";
    if (const auto* selectable = widget.GetComponent<engine::Selectable>();
        selectable && !selectable->IsInteractable())
        return "not interactable";
    if (UIManager::Instance().TouchLockCount() > 0) return "the touch lock is on";
    if (!engine::SendPointerClick(widget)) return "nothing there takes a press";
    return {};
}

} // namespace merrowin::app
