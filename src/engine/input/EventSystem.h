#pragma once

#include "engine/Lifetime.h"
#include "engine/input/BaseRaycaster.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace merrowin::engine {

class Graphic;
class PointerInput;
class Scene;

// Hands each of the frame's pointer events to the scene once. Every active raycaster is asked in
// turn for a hit over the topmost one so far; the topmost hit takes the press: its down and up go to
// the nearest object from there up with down or up handlers (a button shows itself pressed); once the
// pointer has moved the drag threshold, its moves drag the nearest object with drag handlers (a scroll
// view, a slider). A click whose release has the topmost hit its press had, and that was not dragged,
// goes to the click handlers of that object or, when it has none, of the nearest object above it that
// has some (a button's label passes the tap to its button).
class EventSystem {
public:
    // Both belong to the engine that owns the event system.
    EventSystem(const PointerInput& input, const Scene& scene) : mInput(input), mScene(scene) {}
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Runs once a frame, once the input phase has made the pushed events the frame's.
    void Dispatch();

    // The hit that a press at the screen point would go to; none when nothing takes it.
    std::optional<RaycastHit> TopHit(glm::vec2 screenPoint) const;
    // The user-interface object a press at the point would go to; null when the press is not the
    // user interface's (nothing, or the scene, takes it).
    GameObject* UIObjectAt(glm::vec2 screenPoint) const;

private:
    const PointerInput& mInput;
    const Scene& mScene;
    struct Press {
        std::int64_t pointerId;
        WeakRef<GameObject> pressed; // the down's topmost hit, which the click's release must hit again
        WeakRef<GameObject> downTarget;
        WeakRef<GameObject> dragTarget;
        glm::vec2 pressPosition;
        glm::vec2 lastPosition;
        bool dragging = false;
        bool dragged = false;
    };
    Press* Find(std::int64_t pointerId);
    std::vector<Press> mPresses;
};

} // namespace merrowin::engine
