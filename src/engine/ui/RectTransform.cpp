/*
 * Derives a rectangle from the parent's rectangle, the anchors, the pivot and the size delta, and
 * keeps the object's local position in step with it. Layout setters store their value and run
 * Place, which passes a changed rectangle on to the children, so a change has run down the tree
 * before the setter returns. The anchored position is not stored: it is the local position less
 * mReference, so both must move together. The rest converts points between screen, world and local
 * space through the transform's matrices and a camera.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace merrowin::engine {

namespace {
// Shared by all rect transforms. It only goes up, so a caller compares two readings to learn
// whether a rectangle or anchored position changed in between.
unsigned long gChanges = 0;
} // namespace

unsigned long RectTransform::ChangeCount() {
    return gChanges;
}

// A hit is cached in the transform, a miss is not: a rect transform added later is still found, at
// the price of a search on each call until then.
RectTransform* RectTransform::Of(Transform& transform) {
    if (transform.mRect) return transform.mRect;
    const GameObject& object = transform.GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (component->Role() == ComponentRole::RectTransform)
            return transform.mRect = static_cast<RectTransform*>(component);
    }
    return nullptr;
}

// The last placement is copied too, so the copy's first Place moves it only by the difference
// between its new reference point and the source's.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other), mAnchorMin(other.mAnchorMin), mAnchorMax(other.mAnchorMax), mPivot(other.mPivot),
      mSizeDelta(other.mSizeDelta), mRect(other.mRect), mReference(other.mReference) {}

RectTransform::~RectTransform() {
    Transform& transform = GetTransform();
    // Clears the cache that Of reads, which would otherwise dangle; an entry for another component
    // stays.
    if (transform.mRect == this) transform.mRect = nullptr;
}

void RectTransform::Awake() {
    GetTransform().mRect = this;
    // Forced, so that children are placed again even when the computed rectangle equals the one
    // already held.
    Place(true, true);
}

bool RectTransform::ParentRect(Rect& out) const {
    if (Transform* parent = GetTransform().Parent())
        if (const RectTransform* rect = Of(*parent)) {
            // This is the parent's last stored rectangle, not a fresh computation, so parents have
            // to be placed before their children.
            out = rect->mRect;
            return true;
        }
    return false;
}

void RectTransform::Place(bool force, bool move) {
    Rect parent;
    glm::vec2 size = mSizeDelta, reference(0.0f);
    if (ParentRect(parent)) {
        // With a parent 400 wide, anchors 0 to 1 and a delta of -20, the width is 400 * 1 - 20 =
        // 380. Equal anchors span nothing, leaving the delta as the size.
        size = parent.Size() * (mAnchorMax - mAnchorMin) + mSizeDelta;
        // The pivot picks the point within the anchors' span: for a parent from -200 to 200,
        // anchors 0 to 1 and pivot 0.5, it is -200 + 400 * 0.5 = 0.
        reference = parent.Min() + parent.Size() * (mAnchorMin + (mAnchorMax - mAnchorMin) * mPivot);
    } else if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled()) {
        // The reference stays at zero here, so the anchored position equals the local position.
        size = canvas->CanvasSize();
    }
    if (reference != mReference) {
        // Shifting the object by as much as the reference moves leaves their difference, the
        // anchored position, unchanged. Without the shift the object stays and that difference
        // changes instead.
        if (move) {
            Transform& transform = GetTransform();
            glm::vec3 local = transform.LocalPosition();
            local.x += reference.x - mReference.x;
            local.y += reference.y - mReference.y;
            transform.SetLocalPosition(local);
        }
        mReference = reference;
    }
    // The pivot is the origin of local space: a width of 380 with pivot 0.5 runs from -190 to 190.
    const Rect rect{-mPivot.x * size.x, -mPivot.y * size.y, size.x, size.y};
    // Children depend on this rectangle only, so the walk down the tree ends where it is
    // unchanged. A mere move reaches them through the transform hierarchy.
    if (force || rect != mRect) {
        if (rect != mRect) {
            ++gChanges;
            MarkChanged(true);
        }
        // Must be stored before the children are refreshed, since they read it through ParentRect.
        mRect = rect;
        RefreshChildren();
    }
}

void RectTransform::RefreshChildren() {
    const Transform& transform = GetTransform();
    // A child without a rect transform ends the walk on its branch.
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        if (RectTransform* child = Of(*transform.GetChild(i))) child->Place(false, true);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    if (anchor == mAnchorMin) return;
    mAnchorMin = anchor;
    MarkChanged();
    Place(false, true);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    if (anchor == mAnchorMax) return;
    mAnchorMax = anchor;
    MarkChanged();
    Place(false, true);
}

// Sets both anchors before a single placement; two separate calls would lay the children out once
// with a half-changed rectangle.
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == mAnchorMin && max == mAnchorMax) return;
    mAnchorMin = min;
    mAnchorMax = max;
    MarkChanged();
    Place(false, true);
}

// The anchored position is kept, so the rectangle shifts about the object: with point anchors and
// a width of 100, going from pivot 0.5 to 0 moves its left edge from -50 to 0 in local space.
void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot == mPivot) return;
    mPivot = pivot;
    MarkChanged();
    Place(false, true);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    return glm::vec2(GetTransform().LocalPosition()) - mReference;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    // The reference point is kept current by every placement (a stale one, in a template whose
    // parent was laid out later, is corrected with the position when the copy is placed).
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 wanted = mReference + position;
    // Skipping equal positions keeps the change count still, so a layout pass that sets the same
    // values again does not count as movement.
    if (local.x != wanted.x || local.y != wanted.y) {
        ++gChanges;
        transform.SetLocalPosition({wanted, local.z});
    }
}

void RectTransform::SetSizeDelta(glm::vec2 delta) {
    if (delta == mSizeDelta) return;
    mSizeDelta = delta;
    MarkChanged();
    Place(false, true);
}

void RectTransform::SetSize(glm::vec2 size) {
    Rect parent;
    // The inverse of the size in Place: 300 wanted across a span of 400 gives a delta of -100.
    // Without a laid-out parent the span is zero and the delta is the size.
    const glm::vec2 span = ParentRect(parent) ? parent.Size() * (mAnchorMax - mAnchorMin) : glm::vec2(0.0f);
    SetSizeDelta(size - span);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    glm::vec2 wanted = Size();
    // An axis below 0 counts as x and one above 1 as y; the other axis keeps its current size.
    wanted[std::clamp(axis, 0, 1)] = size;
    SetSize(wanted);
}

void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
    if (max - min != mSizeDelta) MarkChanged();
    mSizeDelta = max - min;
    Place(false, true);
    // Follows Place because it builds on mReference. Offsets 10 and -30 with pivot 0.5 give a
    // delta of -40 and a position of 10 - 20 = -10; stretched over a parent from -200 to 200, that
    // runs from -190 to 170.
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

void RectTransform::SetLocalScale(glm::vec3 scale) {
    GetTransform().SetLocalScale(scale);
}

void RectTransform::SetLocalRotation(float degrees) {
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const glm::mat4& toWorld = GetTransform().LocalToWorldMatrix();
    const auto corner = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {corner(mRect.x, mRect.y), corner(mRect.x, mRect.YMax()), corner(mRect.XMax(), mRect.YMax()),
            corner(mRect.XMax(), mRect.y)};
}

Rect RectTransform::ScreenRect(const OrthographicView& view) const {
    glm::vec2 min(INFINITY), max(-INFINITY);
    for (const glm::vec3& corner : WorldCorners()) {
        const glm::vec2 p(view.WorldToScreen(corner));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint, const Camera& camera,
                                            glm::vec2& local) const {
    const glm::vec3 origin = camera.ScreenToWorldPoint({screenPoint, 0.0f});
    const glm::vec3 direction = camera.GetTransform().Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::mat4& toLocal = GetTransform().WorldToLocalMatrix();
    const glm::vec3 o(toLocal * glm::vec4(origin, 1.0f));
    // The zero w keeps the translation out of the direction. It need not have unit length, as the
    // distance below is measured in multiples of it.
    const glm::vec3 d(toLocal * glm::vec4(direction, 0.0f));
    if (std::abs(d.z) < 1e-9f) return false;
    // Solves o.z + along * d.z = 0, the crossing with the local plane z = 0: o.z = -10 and d.z = 2
    // give 5. A negative result is accepted, so a plane behind the origin also yields a point.
    const float along = -o.z / d.z;
    local = glm::vec2(o + d * along);
    return true;
}

bool RectTransform::ScreenPointToWorldPoint(glm::vec2 screenPoint, const Camera& camera,
                                            glm::vec3& world) const {
    glm::vec2 local;
    if (!ScreenPointToLocalPoint(screenPoint, camera, local)) return false;
    world = GetTransform().TransformPoint({local, 0.0f});
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint, const Camera& camera) const {
    glm::vec2 local;
    // All four edges count as inside, so a point on an edge shared by two rectangles is in both.
    return ScreenPointToLocalPoint(screenPoint, camera, local) && local.x >= mRect.x &&
           local.x <= mRect.XMax() && local.y >= mRect.y && local.y <= mRect.YMax();
}

glm::vec2 RectTransform::WorldToScreenPoint(const Camera& camera, const glm::vec3& world) {
    return glm::vec2(camera.WorldToScreenPoint(world));
}

const Camera* RectTransform::FindUICamera(const Transform& transform) {
    for (const Transform* at = &transform; at; at = at->Parent())
        if (const Camera* camera = at->GetGameObject().GetComponent<Camera>();
            camera && camera->Space() == DrawSpace::UI && camera->IsActiveAndEnabled())
            return camera;
    const Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    // The greatest depth wins; among equals the one met last in root order does.
    const Camera* found = nullptr;
    const Scene& scene = const_cast<Engine*>(engine)->GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        for (const Camera* camera : scene.GetRoot(i)->GetComponentsInChildren<Camera>())
            if (camera->Space() == DrawSpace::UI && camera->IsActiveAndEnabled() &&
                (!found || camera->Depth() >= found->Depth()))
                found = camera;
    return found;
}

glm::vec2 RectTransform::LocalPointTo(const RectTransform& other, glm::vec2 local) const {
    const glm::vec3 world = GetTransform().TransformPoint({local, 0.0f});
    return glm::vec2(other.GetTransform().InverseTransformPoint(world));
}

} // namespace merrowin::engine
