#pragma once

#include "engine/Component.h"
#include "engine/input/PointerEventHandlers.h"

#include <functional>
#include <memory>

namespace merrowin {

// On a lose screen's dimming mask: holding it lets the player look at the board under the window.
class GameLoseBoardPeek final : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    // The mask's alpha while the window is looked at.
    static constexpr float MASK_ALPHA = 180.0f / 255.0f;

    std::function<void()> onPress, onRelease;

    void OnPointerDown(const engine::PointerEventData&) override {
        if (onPress) onPress();
    }
    void OnPointerUp(const engine::PointerEventData&) override {
        if (onRelease) onRelease();
    }
};

} // namespace merrowin
