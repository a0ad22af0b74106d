#pragma once

// The "ui PATH" and booster steps of a tap file: press a widget as a player would, at its centre on
// the screen, once it is shown and usable.
// Header-only so the tests press with the executable's own code.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/ScreenPress.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "shell/ItemType.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewItemUI.h"
#include "ui/level/GameViewPorvantaUI.h"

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

// Why `widget` cannot be pressed now (not shown, faded out, not interactable, the touch lock on); ""
// when it can.
inline std::string NotPressable(const engine::GameObject& widget) {
    if (!widget.ActiveInHierarchy()) return "not shown";
    for (const engine::GameObject* at = &widget; at; at = at->Parent())
        if (const auto* group = at->GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0)
            return "not shown (faded out)";
    if (const auto* selectable = widget.GetComponent<engine::Selectable>();
        selectable && !selectable->IsInteractable())
        return "not interactable";
    if (UIManager::Instance().TouchLockCount() > 0) return "the touch lock is on";
    return {};
}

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
    why = NotPressable(widget);
    return why.empty() ? &widget : nullptr;
}

// Presses `widget` as a finger would, at its on-screen centre through the game's input path (the
// press is handled in the next frame's input phase), once it is shown and usable and nothing covers
// that point. Returns why it cannot be pressed yet (naming what covers it), or "" once pressed.
inline std::string PressAtCentre(engine::GameObject& widget) {
    if (std::string why = NotPressable(widget); !why.empty()) return why;
    engine::Engine& engine = engine::Engine::Current();
    const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, widget);
    if (!rect || rect->IsEmpty()) return "not on screen";
    const glm::vec2 centre = rect->Center();
    const std::string why = engine::PressIfTakenBy(engine, centre, widget);
    if (why.empty()) return {};
    const glm::vec2 logical = engine::ScreenToLogical(centre, engine.GetScreen().Size());
    return why + " at (" + std::to_string(static_cast<int>(std::lround(logical.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(logical.y))) + ")";
}

// Presses the widget at `path` (see WidgetToPress) with PressAtCentre.
inline std::string PressWidget(std::string_view path) {
    std::string why;
    engine::GameObject* widget = WidgetToPress(path, why);
    return widget ? PressAtCentre(*widget) : why;
}

// The button of the level screen's booster slot that a player presses to use `booster`: the free
// first use or the winning streak's free-once use while its badge shows, else the slot's own button,
// which spends one from stock or else the coin price.
struct BoosterSlotPress {
    engine::Button* button = nullptr; // null, with `why`, when the slot offers none
    bool free = false;                // the free first use or the free-once use
    bool inStock = false;             // the slot's own button, with the booster in stock
    std::string why;
};
inline BoosterSlotPress BoosterSlotButton(ItemType booster) {
    BoosterSlotPress press;
    const auto* hud = UIManager::Instance().GetUI<GameViewPorvantaUI>();
    const GameViewItemUI* slot = hud ? hud->GetItemPlugin(booster) : nullptr;
    if (!slot) {
        press.why = "no booster slot on the screen (no level screen)";
        return press;
    }
    const auto shown = [](const engine::WeakRef<engine::GameObject>& badge) {
        const engine::GameObject* object = badge.Get();
        return object && object->ActiveInHierarchy();
    };
    if (shown(slot->lockObj)) {
        press.why = "the booster slot is locked";
    } else if (shown(slot->freeObj)) {
        press.button = slot->btnFreeUse.Get();
        press.free = true;
    } else if (shown(slot->freeOnceObj)) {
        press.button = slot->btnFreeOnceUse.Get();
        press.free = true;
    } else {
        press.button = slot->btnUse.Get();
        press.inStock = shown(slot->numEnoughObj);
    }
    if (!press.button && press.why.empty()) press.why = "the booster slot shows no button";
    return press;
}

// Presses the booster slot's button for `booster` (BoosterSlotButton) with PressAtCentre.
inline std::string PressBoosterSlot(ItemType booster) {
    const BoosterSlotPress press = BoosterSlotButton(booster);
    if (!press.button) return press.why;
    const std::string why = PressAtCentre(press.button->GetGameObject());
    return why.empty() ? why : engine::ObjectPath(press.button->GetGameObject()) + ": " + why;
}

} // namespace merrowin::app
