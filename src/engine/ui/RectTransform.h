#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace merrowin::engine {

class Camera;
class Transform;
struct OrthographicView;

// The rectangle of a user-interface node, laid out in its parent's rectangle. Anchors (min, max:
// fractions of the parent's rectangle) pick a point or an area of the parent; the size is the
// anchors' span plus the size delta; the pivot (a fraction of the own rectangle) is the point that
// sits at the anchor reference plus the anchored position, and the origin the object's transform
// turns and scales about. The object's local position is kept in step: a change of the parent's
// rectangle moves and resizes the children at once, and moving the transform directly (a tween, a
// world position) moves the anchored position with it. A root canvas drives its own rectangle to
// the canvas's size (see Canvas). Sizes are canvas units.
class RectTransform final : public Component {
public:
    // The rect transform of that object, or null when it has none.
    static RectTransform* Of(Transform& transform);
    static const RectTransform* Of(const Transform& transform) {
        return Of(const_cast<Transform&>(transform));
    }

    glm::vec2 AnchorMin() const { return mAnchorMin; }
    glm::vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 Pivot() const { return mPivot; }
    void SetPivot(glm::vec2 pivot);
    // The pivot's offset from the anchor reference point, in the parent's units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);
    glm::vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(glm::vec2 delta);
    // The size delta that gives this size with the current anchors.
    void SetSize(glm::vec2 size);
    void SetSizeWithCurrentAnchors(int axis, float size);
    // The corners relative to the anchors (what a stretched element's editor shows).
    glm::vec2 OffsetMin() const { return AnchoredPosition() - mSizeDelta * mPivot; }
    glm::vec2 OffsetMax() const { return AnchoredPosition() + mSizeDelta * (glm::vec2(1.0f) - mPivot); }
    void SetOffsets(glm::vec2 min, glm::vec2 max);
    // Shorthands for the object's transform: scale, and the turn about the canvas normal (degrees).
    void SetLocalScale(glm::vec3 scale);
    void SetLocalRotation(float degrees);

    // The rectangle in the object's own space: its bottom-left corner relative to the pivot.
    const Rect& GetRect() const { return mRect; }
    glm::vec2 Size() const { return mRect.Size(); }

    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The rectangle as `view` shows it (the bounds of its corners, turns included).
    Rect ScreenRect(const OrthographicView& view) const;
    // The point of this rectangle's plane under `screenPoint` seen through `camera`, in the object's
    // local space. False when the camera looks along the plane.
    bool ScreenPointToLocalPoint(glm::vec2 screenPoint, const Camera& camera, glm::vec2& local) const;
    // The same point in world space.
    bool ScreenPointToWorldPoint(glm::vec2 screenPoint, const Camera& camera, glm::vec3& world) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint, const Camera& camera) const;
    // A world point as the camera shows it, in pixels.
    static glm::vec2 WorldToScreenPoint(const Camera& camera, const glm::vec3& world);
    // The camera that shows a user-interface object: the nearest user-interface camera on it or above
    // it, else the deepest-drawn active one of the scene; null when there is none.
    static const Camera* FindUICamera(const Transform& transform);
    // A local point of this rectangle to a local point of `other` (through world space).
    glm::vec2 LocalPointTo(const RectTransform& other, glm::vec2 local) const;

    // Counts the changes of rectangles and anchored positions so far (the layout repeats its pass
    // while it moves anything).
    static unsigned long ChangeCount();

    // Re-places the rectangle in its parent's (the layout does this; setters do it themselves).
    void Refresh() { Place(false, true); }
    // After its object moved to another parent: the object keeps its pose (the transform decided
    // it), the anchored position is taken from there.
    void OnParentChanged() { Place(true, false); }

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new RectTransform(*this));
    }
    ComponentRole Role() const override { return ComponentRole::RectTransform; }
    RectTransform() = default;
    ~RectTransform() override;

protected:
    void Awake() override;

private:
    RectTransform(const RectTransform& other);
    // The parent's rectangle in the parent's space; none when the parent is not laid out.
    bool ParentRect(Rect& out) const;
    // Sizes the rectangle in its parent's; `move` keeps the anchored position (the object follows its
    // anchors), otherwise the object stays and the anchored position changes.
    void Place(bool force, bool move);
    void RefreshChildren();

    glm::vec2 mAnchorMin{0.5f};
    glm::vec2 mAnchorMax{0.5f};
    glm::vec2 mPivot{0.5f};
    glm::vec2 mSizeDelta{100.0f};
    Rect mRect{-50.0f, -50.0f, 100.0f, 100.0f};
    // The anchor reference point of the last placement, in the parent's space.
    glm::vec2 mReference{0.0f};
};

} // namespace merrowin::engine
