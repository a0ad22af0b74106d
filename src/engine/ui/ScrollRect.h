#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Reactive.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <memory>

namespace merrowin::engine {

class RectTransform;

// A viewport onto a larger content rectangle that the player drags along its scrolling axes. Clamped
// movement stops at the content's edges; elastic movement lets it be pulled past them and springs
// back (the elasticity is the spring's time in seconds); unrestricted movement has no edges. Let go,
// the content keeps its speed and slows by the deceleration rate (the fraction of the speed left
// after a second) when inertia is on. The velocity is in canvas units per second, measured while
// dragged (smoothed over frames). Positions run on unscaled time. Drag events are handed on to the
// drag-end stream after the scroll rect's own handling (a carousel snaps on it).
class ScrollRect : public Component, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return mContent.Get(); }
    void SetContent(RectTransform* content) { mContent = content; }
    // Null: the scroll rect's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { mViewport = viewport; }
    bool Horizontal() const { return mHorizontal; }
    bool Vertical() const { return mVertical; }
    void SetAxes(bool horizontal, bool vertical) {
        mHorizontal = horizontal;
        mVertical = vertical;
    }
    MovementType Movement() const { return mMovement; }
    void SetMovementType(MovementType movement) { mMovement = movement; }
    float Elasticity() const { return mElasticity; }
    void SetElasticity(float seconds) { mElasticity = seconds; }
    bool Inertia() const { return mInertia; }
    void SetInertia(bool inertia) { mInertia = inertia; }
    float DecelerationRate() const { return mDeceleration; }
    void SetDecelerationRate(float rate) { mDeceleration = rate; }

    glm::vec2 Velocity() const { return mVelocity; }
    void SetVelocity(glm::vec2 velocity) { mVelocity = velocity; }
    void StopMovement() { mVelocity = glm::vec2(0.0f); }
    bool IsDragging() const { return mDragging; }
    // 0 at the content's left / bottom edge, 1 at its right / top one.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    // The content's anchored position, moved (canvas units).
    glm::vec2 ContentPosition() const;
    void SetContentPosition(glm::vec2 position);
    Observable<glm::vec2> OnValueChanged() const { return mChanged.AsObservable(); }
    Observable<PointerEventData> OnBeginDragEvent() const { return mBeginDrag.AsObservable(); }
    Observable<PointerEventData> OnEndDragEvent() const { return mEndDrag.AsObservable(); }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new ScrollRect(*this));
    }
    void OnAfterClone(const CloneMap& map) override;

    ScrollRect() = default;

protected:
    ScrollRect(const ScrollRect& other);
    void LateUpdate() override;
    // How far the content lies past the viewport's edges on each axis (0 inside), for a content
    // position `position`.
    glm::vec2 Overshoot(glm::vec2 position) const;
    // The content's bounds and the viewport's in the viewport's space.
    Rect ContentBounds(glm::vec2 position) const;
    Rect ViewBounds() const;
    // The drag's pointer in the viewport's plane (canvas units), false when it cannot be converted.
    bool PointerInView(glm::vec2 screen, glm::vec2& local) const;
    // What subclasses do each frame after the movement.
    virtual void AfterMovement(float deltaTime) { (void)deltaTime; }

private:
    WeakRef<RectTransform> mContent;
    WeakRef<RectTransform> mViewport;
    bool mHorizontal = true;
    bool mVertical = true;
    MovementType mMovement = MovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDeceleration = 0.135f;
    glm::vec2 mVelocity{0.0f};
    bool mDragging = false;
    glm::vec2 mDragStartPointer{0.0f};
    glm::vec2 mDragStartContent{0.0f};
    glm::vec2 mPreviousPosition{0.0f};
    bool mHasPrevious = false;
    Subject<glm::vec2> mChanged;
    Subject<PointerEventData> mBeginDrag;
    Subject<PointerEventData> mEndDrag;
};

} // namespace merrowin::engine
