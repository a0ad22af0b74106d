#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

namespace merrowin::engine {

class Graphic;

// What buttons, toggles, sliders and input fields share: whether they can be used (their own flag and
// the canvas groups above them) and how their state shows. Pressed, the target graphic takes the
// pressed tint and the object shrinks to the press scale of its scale at the press; disabled, the
// graphic takes the disabled tint. The tints multiply the graphic's own colour (see Graphic).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class State { Normal, Pressed, Disabled };

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // Its own flag and every canvas group above it allow it.
    bool IsInteractable() const;
    State CurrentState() const;

    // The graphic that shows the state (null: none; a window usually points it at the background).
    Graphic* TargetGraphic() const { return mTarget.Get(); }
    void SetTargetGraphic(Graphic* graphic) {
        mTarget = graphic;
        mShownAt = 0;
    }
    const Color& NormalColor() const { return mNormal; }
    void SetNormalColor(const Color& color) {
        mNormal = color;
        mShownAt = 0;
    }
    const Color& PressedColor() const { return mPressed; }
    void SetPressedColor(const Color& color) {
        mPressed = color;
        mShownAt = 0;
    }
    const Color& DisabledColor() const { return mDisabled; }
    void SetDisabledColor(const Color& color) {
        mDisabled = color;
        mShownAt = 0;
    }
    float PressScale() const { return mPressScale; }
    // 1: no scaling.
    void SetPressScale(float scale) { mPressScale = scale; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void OnAfterClone(const CloneMap& map) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Shows the current state on the target graphic and the scale.
    void ApplyState();

private:
    bool mInteractable = true;
    bool mIsPressed = false;
    WeakRef<Graphic> mTarget;
    Color mNormal{1, 1, 1, 1};
    Color mPressed{0.78f, 0.78f, 0.78f, 1};
    Color mDisabled{0.78f, 0.78f, 0.78f, 0.5f};
    float mPressScale = 1;
    glm::vec3 mRestScale{1.0f};
    State mShown = State::Normal;
    // The own stamps of the object and those above it (see Transform) when the state was last shown: a
    // canvas group above that changes changes them. 0: show it again.
    std::uint64_t mShownAt = 0;
};

} // namespace merrowin::engine
