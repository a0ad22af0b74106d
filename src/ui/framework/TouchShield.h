#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin {

namespace engine {
class Camera;
}

// The full-screen shield of the window manager: while touch is locked (UIManager::LockTouch) an
// invisible raycast target over everything the user-interface camera shows swallows every press, on
// the user interface and on the board under it.
class TouchShield final : public engine::Component {
public:
    // Above every window.
    static constexpr int SORTING_ORDER = 32000;

    // Puts a shield under the camera's object, covering its view; returns it.
    static TouchShield& Create(engine::Camera& uiCamera);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TouchShield>(*this); }

    // Takes presses exactly while touch is locked, over the camera's whole view. Called again as the
    // lock changes: a lock taken after this frame's late update swallows the very next press too.
    void Follow();

protected:
    void LateUpdate() override;
};

} // namespace merrowin
