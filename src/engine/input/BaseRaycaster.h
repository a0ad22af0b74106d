#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace merrowin::engine {

class GameObject;
class PointerInput;

// What one raycaster found under a screen point. The event system orders the hits of every
// raycaster and hands a press to the first: the nearer camera first (higher depth), then the user
// interface over the scene, then what was drawn later, then what lies nearer along the view.
struct RaycastHit {
    GameObject* object = nullptr;
    float cameraDepth = 0;
    bool ui = false;
    std::int64_t drawIndex = -1; // user interface: its place in the frame's drawing, bottom first
    float distance = 0;          // scene: along the camera's view

    // True when this hit lies over `other`.
    bool Above(const RaycastHit& other) const;
};

class BaseRaycaster;

// What the raycasters of one question of the event system share.
struct RaycastQuery {
    glm::vec2 screenPoint;
    const PointerInput& input;
    // The raycaster on the first user-interface camera: it also takes the graphics that have no
    // raycaster above them.
    const BaseRaycaster* uiCameraRaycaster = nullptr;
};

// The topmost hit of one question so far, which every raycaster is offered in turn: the hit that
// takes the press is found in one pass, without gathering the others.
class TopHitSoFar {
public:
    // Keeps the hit when it lies over the one kept (of two alike, the first offered stays).
    void Offer(const RaycastHit& hit) {
        if (!mFound || hit.Above(mHit)) mHit = hit;
        mFound = true;
    }
    // Whether a hit seen through a camera of that depth, of the user interface or the scene, could
    // still lie over the one kept: a raycaster that can give none asks no further.
    bool MayTake(float cameraDepth, bool ui) const;
    // The draw index a user-interface hit seen through a camera of that depth must pass to lie over
    // the one kept: -1 when any does, the largest index when none can.
    std::int64_t DrawIndexToPass(float cameraDepth) const;

    const RaycastHit* Hit() const { return mFound ? &mHit : nullptr; }

private:
    RaycastHit mHit;
    bool mFound = false;
};

// A source of hits for the event system. A raycaster offers only what it is there for (a graphic
// raycaster, its own canvas's graphics) and of those only the one it would put on top; it never
// sends events itself, so however many there are, a press acts once.
class BaseRaycaster : public Component {
public:
    virtual void Raycast(const RaycastQuery& query, TopHitSoFar& top) const = 0;

protected:
    // Lists it with its scene, whose raycasters the event system asks instead of searching the whole
    // scene at every press. A subclass that overrides it calls it.
    void OnEnable() override;

    // The depth of the camera this raycaster's hits are seen through: the nearest camera from its
    // object up; 0 without one.
    float EventCameraDepth() const;
};

} // namespace merrowin::engine
