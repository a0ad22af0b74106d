/*
 * Moves a content rectangle within a viewport by dragging, inertia and an elastic or clamped
 * return to the edges. Drag events place the content directly, while LateUpdate measures its speed
 * during the drag and carries the motion on after release. Both rely on Overshoot, which gives the
 * correction that brings a position back within its limits. LateUpdate also reports changes and
 * ends with AfterMovement, the hook for subclasses.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace merrowin::engine {

namespace {

// How far an elastic drag moves for `overStretch` units pulled past an edge of a view `viewSize` long.
float RubberDelta(float overStretch, float viewSize) {
    if (!(viewSize > 0)) return overStretch;
    // The result grows ever more slowly and stays below the view's size: 100 units past the edge
    // of a view 400 long move it about 48.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    if ((target - current > 0) == (result > target)) { // no overshoot
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace

// The references still point at the source's objects until OnAfterClone maps them. Velocity, drag
// state and event streams are not copied.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other), mContent(other.mContent), mViewport(other.mViewport), mHorizontal(other.mHorizontal),
      mVertical(other.mVertical), mMovement(other.mMovement), mElasticity(other.mElasticity),
      mInertia(other.mInertia), mDeceleration(other.mDeceleration) {}

void ScrollRect::OnAfterClone(const CloneMap& map) {
    mContent = map.Map(mContent.Get());
    mViewport = map.Map(mViewport.Get());
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = mViewport.Get()) return viewport;
    return RectTransform::Of(GetTransform());
}

glm::vec2 ScrollRect::ContentPosition() const {
    const RectTransform* content = mContent.Get();
    return content ? content->AnchoredPosition() : glm::vec2(0.0f);
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (RectTransform* content = mContent.Get()) content->SetAnchoredPosition(position);
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* viewport = Viewport();
    return viewport ? viewport->GetRect() : Rect{};
}

Rect ScrollRect::ContentBounds(glm::vec2 position) const {
    const RectTransform* content = mContent.Get();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport) return {};
    glm::vec2 min(INFINITY), max(-INFINITY);
    for (const glm::vec3& corner : content->WorldCorners()) {
        const glm::vec2 p(viewport->GetTransform().InverseTransformPoint(corner));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // Shifting the measured bounds lets callers test a position without moving the content. The
    // shift is added one to one, which takes the content's parent to have the viewport's scale and
    // orientation.
    const glm::vec2 shift = position - content->AnchoredPosition();
    return {min.x + shift.x, min.y + shift.y, max.x - min.x, max.y - min.y};
}

// Returns what to add to the position to bring it within limits, zero on an axis that does not
// scroll. With a view from -200 to 200 and content from -150 to 650, x gives -50.
glm::vec2 ScrollRect::Overshoot(glm::vec2 position) const {
    if (mMovement == MovementType::Unrestricted) return glm::vec2(0.0f);
    const Rect content = ContentBounds(position), view = ViewBounds();
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !mHorizontal : !mVertical) continue;
        const float cMin = content.Min()[axis], cMax = content.Max()[axis];
        const float vMin = view.Min()[axis], vMax = view.Max()[axis];
        if (cMax - cMin <= vMax - vMin)
            // Shorter than the view: it rests at its start edge (left, or top).
            offset[axis] = axis == 0 ? vMin - cMin : vMax - cMax;
        else if (cMin > vMin)
            offset[axis] = vMin - cMin;
        else if (cMax < vMax)
            offset[axis] = vMax - cMax;
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Rect content = ContentBounds(ContentPosition()), view = ViewBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        // Zero means the left or bottom edges meet, one the right or top edges, so a vertical list
        // at its top reads 1. An axis without room to scroll stays at 0.
        if (room > 0) result[axis] = (view.Min()[axis] - content.Min()[axis]) / room;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    const Rect content = ContentBounds(ContentPosition()), view = ViewBounds();
    glm::vec2 moved = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        if (room <= 0) continue;
        // With a view 400 long starting at -200 and content 1000 long, 0.25 puts the content's
        // start at -200 - 0.25 * 600 = -350.
        const float wantedMin = view.Min()[axis] - position[axis] * room;
        moved[axis] += wantedMin - content.Min()[axis];
    }
    SetContentPosition(moved);
    // Leftover velocity would otherwise carry the content away from the position just set.
    StopMovement();
}

// Succeeds wherever the pointer can be projected onto the viewport's plane, even outside its
// rectangle, so a drag goes on past the edges.
bool ScrollRect::PointerInView(glm::vec2 screen, glm::vec2& local) const {
    const RectTransform* viewport = Viewport();
    const Camera* camera = RectTransform::FindUICamera(GetTransform());
    if (!viewport || !camera || !viewport->ScreenPointToLocalPoint(screen, *camera, local)) return false;
    return true;
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !mContent.Get()) return;
    glm::vec2 local;
    if (!PointerInView(data.position, local)) return;
    mDragging = true;
    StopMovement();
    mDragStartPointer = local;
    mDragStartContent = ContentPosition();
    mBeginDrag.OnNext(data);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    glm::vec2 local;
    if (!mDragging || !PointerInView(data.position, local)) return;
    const glm::vec2 current = ContentPosition();
    // Measured from the start of the drag, not from the last event, so the resistance applied
    // below does not build up from event to event.
    glm::vec2 position = mDragStartContent + (local - mDragStartPointer);
    if (!mHorizontal) position.x = current.x;
    if (!mVertical) position.y = current.y;
    const glm::vec2 offset = Overshoot(position);
    if (mMovement == MovementType::Elastic) {
        const glm::vec2 view = ViewBounds().Size();
        // Adding the offset alone would stop at the edge; taking off the damped part leaves some
        // of the pull. With 100 past the edge of a view 400 long, -100 + 48 leaves the content
        // about 48 past it.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] += offset[axis] - RubberDelta(offset[axis], view[axis]);
    } else if (mMovement == MovementType::Clamped) {
        position += offset;
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& data) {
    if (!mDragging) return;
    // The velocity is left as it is, so that LateUpdate can carry on with it as inertia.
    mDragging = false;
    mEndDrag.OnNext(data);
}

void ScrollRect::LateUpdate() {
    if (!mContent.Get()) return;
    const Engine* engine = Engine::TryCurrent();
    // Unscaled time keeps scrolling independent of the game's time scale.
    const float dt = engine ? engine->GetTime().UnscaledDeltaTime() : 0.0f;
    glm::vec2 position = ContentPosition();
    if (!mDragging && dt > 0) {
        const glm::vec2 offset = Overshoot(position);
        for (int axis = 0; axis < 2; ++axis) {
            // The spring comes before inertia: past an edge it takes over the current velocity and
            // turns it back towards the limit.
            if (mMovement == MovementType::Elastic && offset[axis] != 0) {
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], mVelocity[axis],
                                            mElasticity, dt);
                if (std::abs(mVelocity[axis]) < 1) mVelocity[axis] = 0;
            } else if (mInertia) {
                // The deceleration is the share of speed kept per second, whatever the frame rate:
                // at 0.25, a speed of 1000 falls to 500 after half a second and 250 after one.
                mVelocity[axis] *= std::pow(mDeceleration, dt);
                // Decay alone only approaches zero, so the cut-off is what brings the content to
                // rest.
                if (std::abs(mVelocity[axis]) < 1) mVelocity[axis] = 0;
                position[axis] += mVelocity[axis] * dt;
            } else {
                mVelocity[axis] = 0;
            }
        }
        if (mMovement == MovementType::Clamped) {
            // Measured again because inertia has moved the position since the first check.
            const glm::vec2 clamp = Overshoot(position);
            for (int axis = 0; axis < 2; ++axis)
                if (clamp[axis] != 0) mVelocity[axis] = 0;
            position += clamp;
        }
        if (position != ContentPosition()) SetContentPosition(position);
    }
    if (mDragging && mInertia && dt > 0 && mHasPrevious) {
        const glm::vec2 measured = (position - mPreviousPosition) / dt;
        // Blending evens out jumps between frames: a step of 0.02 seconds takes in a fifth of the
        // difference, and one of 0.1 or more all of it.
        mVelocity += (measured - mVelocity) * std::min(1.0f, dt * 10);
    }
    // Comparing with the last frame also reports moves made by drags or setters in between; the
    // first frame has nothing to compare with and reports nothing.
    if (mHasPrevious && position != mPreviousPosition) mChanged.OnNext(NormalizedPosition());
    mPreviousPosition = position;
    mHasPrevious = true;
    // Runs after the position is settled and reported, also while dragging or when no time has
    // passed.
    AfterMovement(dt);
}

} // namespace merrowin::engine
