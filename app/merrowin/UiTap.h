#pragma once

// The "ui PATH" steps of a tap file: press a widget as a player would, at its centre on the screen,
// once it is shown and usable.
// Header-only so the tests press with the executable's own code.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/ScreenPress.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "ui/framework/UIManager.h"

#include <cmath>
#include <optional>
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

// The widget at `path` ("Window/child/button": a window or object name, then the path under it) when
// it is shown and interactable and no touch lock holds the screen; else null, with `why` it is not.
inline engine::GameObject* WidgetToPress(std::string_view path, std::string& why) {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest =
        first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
    engine::Scene& scene = engine::Engine::Current().GetScene();
    engine::GameObject* top = nullptr;
    for (std::size_t i = 0; i < scene.RootCount() && !top; ++i)
        top = detail::FindShown(*scene.GetRoot(i), first);
    if (!top) {
        why = "no shown object '" + std::string(first) + "'";
        return nullptr;
    }
    engine::Transform* found = rest.empty() ? &top->GetTransform() : top->GetTransform().Find(rest);
    if (!found) {
        why = "'" + std::string(first) + "' has no child '" + std::string(rest) + "'";
        return nullptr;
    }
    engine::GameObject& widget = found->GetGameObject();
    why.clear();
    if (!widget.ActiveInHierarchy()) why = "not shown";
    for (const engine::GameObject* at = &widget; at && why.empty(); at = at->Parent())
        if (const auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0)
            why = "not shown (faded out)";
    if (const auto* selectable = widget.GetComponent<engine::Selectable>();
        why.empty() && selectable && !selectable->IsInteractable())
        why = "not interactable";
    if (why.empty() && UIManager::Instance().TouchLockCount() > 0) why = "the touch lock is on";
    return why.empty() ? &widget : nullptr;
}

// Presses the widget at `path` as a finger would, at its on-screen centre through the game's input
// path (the press is handled in the next frame's input phase), once it is shown and usable and nothing
// covers that point. Returns why it cannot be pressed yet (naming what covers it), or "" once pressed.
inline std::string PressWidget(std::string_view path) {
    std::string why;
    engine::GameObject* widget = WidgetToPress(path, why);
    if (!widget) return why;
    engine::Engine& engine = engine::Engine::Current();
    const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, *widget);
    if (!rect || rect->IsEmpty()) return "not on screen";
    const glm::vec2 centre = rect->Center();
    why = engine::PressIfTakenBy(engine, centre, *widget);
    if (why.empty()) return {};
    const glm::vec2 logical = engine::ScreenToLogical(centre, engine.GetScreen().Size());
    return why + " at (" + std::to_string(static_cast<int>(std::lround(logical.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(logical.y))) + ")";
}

} // namespace merrowin::app
