#pragma once

#include "engine/Reactive.h"
#include "engine/ui/Selectable.h"

#include <memory>

namespace merrowin::engine {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill rectangle stretched from the start edge
// (or, when the fill carries a filled image, its fill amount) and a handle placed at the value. Dragged
// or pressed while interactable, the value follows the pointer along the slider's rectangle (in its
// direction); a progress bar is a slider that is not interactable. Whole numbers round the value.
// Changes emit the new value, unless set without notification.
class Slider final : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    float MinValue() const { return mMin; }
    float MaxValue() const { return mMax; }
    // A maximum below the minimum is raised to it.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return mWholeNumbers; }
    void SetWholeNumbers(bool whole);
    float Value() const { return mValue; }
    // Clamped to the range (and rounded with whole numbers).
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0..1 (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Direction GetDirection() const { return mDirection; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return mFill.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* HandleRect() const { return mHandle.Get(); }
    void SetHandleRect(RectTransform* handle);
    Observable<float> OnValueChanged() const { return mChanged.AsObservable(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnAfterClone(const CloneMap& map) override;
    std::unique_ptr<Component> Clone() const override {
        return std::unique_ptr<Component>(new Slider(*this));
    }

private:
    Slider(const Slider& other);
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(glm::vec2 screenPoint);

    float mMin = 0;
    float mMax = 1;
    float mValue = 0;
    bool mWholeNumbers = false;
    Direction mDirection = Direction::LeftToRight;
    WeakRef<RectTransform> mFill;
    WeakRef<RectTransform> mHandle;
    Subject<float> mChanged;
};

} // namespace merrowin::engine
