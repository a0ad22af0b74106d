#pragma once

#include "engine/Lifetime.h"
#include "engine/render/Geometry.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace merrowin::engine {

class Graphic;

enum class PointerEventType { Down, Up, Click, Move };

// One thing a pointer did, in screen space (Geometry.h). A move is a pressed pointer moving. A click
// follows the up of a pointer that went down while the engine saw it; `pressPosition` is where it went
// down (for down events: `position`), so scene code can tell a tap from a drag.
struct PointerEvent {
    PointerEventType type;
    std::int64_t pointerId;
    glm::vec2 position;
    glm::vec2 pressPosition;

    bool operator==(const PointerEvent&) const = default;
};

// The pointer events of one engine. Backends push what arrives (the mouse as MOUSE_POINTER_ID,
// touches by finger); the engine's Input phase makes everything pushed since the previous frame the
// events of the frame, which scene code reads until the next frame's Input phase.
class PointerInput {
public:
    static constexpr std::int64_t MOUSE_POINTER_ID = -1;

    void PushDown(std::int64_t pointerId, glm::vec2 position);
    void PushUp(std::int64_t pointerId, glm::vec2 position);
    // Ignored for a pointer that is not pressed.
    void PushMove(std::int64_t pointerId, glm::vec2 position);

    // With multi-touch off only one pointer is handled at a time: a pointer that goes down while
    // another is pressed is ignored, its release included. On by default.
    bool MultiTouchEnabled() const { return mMultiTouch; }
    void SetMultiTouchEnabled(bool enabled) { mMultiTouch = enabled; }

    // This frame's events, in the order they happened.
    std::span<const PointerEvent> Events() const { return mFrame; }
    bool IsPressed(std::int64_t pointerId) const;

    // What the user interface showed in the frame drawn last that takes pointers (raycast targets),
    // bottom first: what the player sees is what a press hits (each canvas's raycaster takes those
    // named its own). The scene drawer sets it each frame.
    struct RaycastTarget {
        WeakRef<Graphic> graphic;
        Rect screen; // already cut to its clip
        // The nearest graphic raycaster from the graphic's object up, as the drawer found it
        // (GraphicRaycaster::Id); 0 when none.
        std::uint64_t raycaster = 0;
    };
    void SetRaycastTargets(std::vector<RaycastTarget> targets) { mTargets = std::move(targets); }
    std::span<const RaycastTarget> RaycastTargets() const { return mTargets; }

private:
    friend class Engine;
    void BeginFrame();

    struct Press {
        std::int64_t pointerId;
        glm::vec2 position;
    };
    std::vector<PointerEvent> mPending;
    std::vector<PointerEvent> mFrame;
    std::vector<Press> mPressed;
    std::vector<std::int64_t> mIgnored; // pressed while multi-touch was off and another was down
    std::vector<RaycastTarget> mTargets;
    bool mMultiTouch = true;
};

} // namespace merrowin::engine
