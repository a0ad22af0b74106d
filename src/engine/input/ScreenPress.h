#pragma once

// Presses at screen points, as a finger makes them, for everything that plays the game by script: tap
// files, the autoplaying bot, the career run. A press goes through the same input path as the window's
// mouse: the user interface's raycast first (what the frame drawn last shows on top), then the scene's
// colliders. So a script fails where a finger would: on a covered button or a car under a panel.
#include "engine/Rect.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace merrowin::engine {

class Engine;
class GameObject;

// The game's logical screen, in which scripts name points: 540 × 960, origin at the top-left, y down.
inline constexpr glm::vec2 LOGICAL_SCREEN{540.0f, 960.0f};

// A logical point to the engine's screen space (pixels, origin bottom-left, y up), and back.
glm::vec2 LogicalToScreen(glm::vec2 logical, glm::vec2 screenSize);
glm::vec2 ScreenToLogical(glm::vec2 screen, glm::vec2 screenSize);

// What a press at a screen point would land on in the frame drawn last: the event system's top hit,
// a user-interface object or a scene collider's; both null when nothing takes it.
struct PressTarget {
    GameObject* ui = nullptr;
    GameObject* scene = nullptr;

    GameObject* Taker() const { return ui ? ui : scene; }
};
PressTarget WhatTakesPress(Engine& engine, glm::vec2 screenPoint);

// "Root/child/grandchild", the object's path from its scene root.
std::string ObjectPath(const GameObject& object);

// True when `object` is `ancestor` or lies under it.
bool IsSelfOrUnder(const GameObject* object, const GameObject& ancestor);

// A tap at the screen point: a pointer down and up there, which the engine's next input phase hands
// to the user interface and the scene, as it does a mouse click.
void PushTap(Engine& engine, glm::vec2 screenPoint);

// The screen rectangle of a user-interface object as the frame drawn last placed it: its own raycast
// target's, else its rect transform's under the first user-interface camera. None when it is not shown.
std::optional<Rect> ScreenRectOf(Engine& engine, const GameObject& widget);

// Presses `screenPoint` when what takes it is `expected` (or lies under it); otherwise says what takes
// the press instead ("nothing" or the taker's path) and presses nothing.
std::string PressIfTakenBy(Engine& engine, glm::vec2 screenPoint, const GameObject& expected);

} // namespace merrowin::engine
