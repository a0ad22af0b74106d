/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * presses and drags go through FollowPointer, which turns a screen point into a fraction, and then
 * through SetNormalizedValue to Set. Set is where the value is limited, stored, drawn and
 * announced, in that order.
 */
#include "engine/ui/Slider.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace merrowin::engine {

// The change stream is not copied, so subscribers stay with the source slider.
Slider::Slider(const Slider& other)
    : Selectable(other), mMin(other.mMin), mMax(other.mMax), mValue(other.mValue),
      mWholeNumbers(other.mWholeNumbers), mDirection(other.mDirection), mFill(other.mFill),
      mHandle(other.mHandle) {}

void Slider::OnAfterClone(const CloneMap& map) {
    Selectable::OnAfterClone(map);
    mFill = map.Map(mFill.Get());
    mHandle = map.Map(mHandle.Get());
}

void Slider::SetRange(float min, float max) {
    mMin = min;
    // Keeps the minimum at or below the maximum, which std::clamp in Set requires.
    mMax = std::max(min, max);
    Set(mValue, true);
    // Needed even though Set draws: Set returns early when the value is unchanged, yet its
    // fraction may differ. A value of 5 sits at 0.5 in 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    mWholeNumbers = whole;
    Set(mValue, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    return mMax > mMin ? (mValue - mMin) / (mMax - mMin) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(mMin + (mMax - mMin) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetDirection(Direction direction) {
    mDirection = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    mFill = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    mHandle = handle;
    UpdateVisuals();
}

void Slider::Set(float value, bool notify) {
    // NaN becomes the minimum, because clamp would let it through and it never equals itself,
    // defeating the check for no change below.
    value = std::clamp(std::isnan(value) ? mMin : value, mMin, mMax);
    if (mWholeNumbers) value = std::round(value);
    if (value == mValue) return;
    mValue = value;
    // The value and visuals are up to date before subscribers run, so a handler that sets the same
    // value again stops at the equality check.
    UpdateVisuals();
    if (notify) mChanged.OnNext(value);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool reversed = mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom;
    const int axis = mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1;
    if (RectTransform* fill = mFill.Get()) {
        if (Image* image = fill->GetGameObject().GetComponent<Image>();
            image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            // The fill spans from the start edge to the value. At 0.25 the anchors run 0 to 0.25
            // left to right, and 0.75 to 1 right to left.
            glm::vec2 min(0.0f), max(1.0f);
            if (reversed)
                min[axis] = 1 - n;
            else
                max[axis] = n;
            fill->SetAnchors(min, max);
        }
    }
    if (RectTransform* handle = mHandle.Get()) {
        glm::vec2 min(0.0f), max(1.0f);
        min[axis] = max[axis] = reversed ? 1 - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
    const RectTransform* own = RectTransform::Of(GetTransform());
    const Camera* camera = RectTransform::FindUICamera(GetTransform());
    glm::vec2 local;
    if (!own || !camera || !own->ScreenPointToLocalPoint(screenPoint, *camera, local)) return;
    const int axis = mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1;
    const Rect& rect = own->GetRect();
    const float length = axis == 0 ? rect.width : rect.height;
    // Written as a negation so that a NaN length is rejected along with zero, before the division.
    if (!(length > 0)) return;
    // With a left edge at -100, a length of 200 and the pointer at 50, the fraction is 0.75, or
    // 0.25 when reversed. Points outside the rectangle are clamped by SetNormalizedValue.
    float fraction = (local[axis] - rect.Min()[axis]) / length;
    if (mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom) fraction = 1 - fraction;
    SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnBeginDrag(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnEndDrag(const PointerEventData& data) {
    (void)data;
}

} // namespace merrowin::engine
