#pragma once

#include "engine/Component.h"
#include "engine/input/PointerClickHandler.h"

#include <functional>
#include <memory>

namespace merrowin {

// The tap listener of a board object: a tap runs the one action its owner bound, while enabled.
class BlockInputEventListener final : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> OnPointerClicked;

    void Enable() { mEnable = true; }
    void Disable() { mEnable = false; }
    bool IsEnabled() const { return mEnable; }

    void OnPointerClick() override {
        if (!mEnable || !OnPointerClicked) return;
        const std::function<void()> action = OnPointerClicked; // the action may bind another
        action();
    }

    // A copy starts enabled with nothing bound: owners bind their action on every use.
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BlockInputEventListener>();
    }

private:
    bool mEnable = true;
};

} // namespace merrowin
