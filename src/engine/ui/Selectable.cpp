/*
 * Turns a press flag and interactability into a tint on the target graphic and a scale on the
 * object. Pointer events only record the press and zero mShownAt, leaving the next LateUpdate to
 * call ApplyState; enabling, disabling and SetInteractable call it directly. LateUpdate also
 * reapplies the state when the stamps along the parent chain change.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace merrowin::engine {

Selectable::Selectable(const Selectable& other)
    : Component(other), mInteractable(other.mInteractable), mTarget(other.mTarget), mNormal(other.mNormal),
      mPressed(other.mPressed), mDisabled(other.mDisabled), mPressScale(other.mPressScale) {}

void Selectable::OnAfterClone(const CloneMap& map) {
    // The copied reference still names the source's graphic until the map translates it.
    mTarget = map.Map(mTarget.Get());
}

void Selectable::SetInteractable(bool interactable) {
    mInteractable = interactable;
    if (!interactable) mIsPressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return mInteractable && CanvasGroup::AllowsInteraction(GetGameObject());
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    return mIsPressed ? State::Pressed : State::Normal;
}

// A press shows from this frame's LateUpdate on: a tap pressed and released within one frame never
// changes what is drawn.
void Selectable::OnPointerDown(const PointerEventData& data) {
    (void)data;
    if (!IsInteractable()) return;
    mIsPressed = true;
    mShownAt = 0;
}

void Selectable::OnPointerUp(const PointerEventData& data) {
    (void)data;
    // Unlike a press, a release is taken even when not interactable, so the flag cannot stay set.
    mIsPressed = false;
    mShownAt = 0;
}

void Selectable::OnEnable() {
    ApplyState();
}

void Selectable::OnDisable() {
    mIsPressed = false;
    ApplyState();
}

void Selectable::LateUpdate() {
    // A canvas group above may have changed: its object's own stamp tells.
    std::uint64_t stamps = 0;
    for (const Transform* at = &GetTransform(); at; at = at->Parent())
        stamps += at->OwnStamp();
    if (stamps == mShownAt) return;
    ApplyState();
    // Stored last because ApplyState zeroes mShownAt; stored before it, the state would be
    // reapplied each frame.
    mShownAt = stamps;
}

void Selectable::ApplyState() {
    mShownAt = 0;
    const State state = IsActiveAndEnabled() ? CurrentState() : State::Normal;
    if (Graphic* target = mTarget.Get())
        target->SetStateTint(state == State::Pressed    ? mPressed
                             : state == State::Disabled ? mDisabled
                                                        : mNormal);
    Transform& transform = GetTransform();
    // The rest scale is saved only on entering the pressed state. Saving it on a repeated call
    // would compound the shrink: with a press scale of 0.9, 1 becomes 0.9, then 0.81.
    if (state == State::Pressed && mShown != State::Pressed) {
        mRestScale = transform.LocalScale();
        if (mPressScale != 1) transform.SetLocalScale(mRestScale * mPressScale);
    } else if (state != State::Pressed && mShown == State::Pressed && mPressScale != 1) {
        transform.SetLocalScale(mRestScale);
    }
    mShown = state;
}

} // namespace merrowin::engine
