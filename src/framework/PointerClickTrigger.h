#pragma once

#include "engine/Component.h"
#include "engine/Reactive.h"
#include "engine/input/PointerClickHandler.h"

#include <memory>

namespace merrowin {

// The click stream of one scene object: the input layer calls OnPointerClick when the object is
// tapped, and every subscriber hears it, in subscription order.
class PointerClickTrigger : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick() override { mClicks.OnNext(engine::Unit{}); }
    engine::Observable<engine::Unit> OnPointerClickAsObservable() const { return mClicks.AsObservable(); }

    // A copied object gets a trigger of its own; subscriptions stay with the original.
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PointerClickTrigger>();
    }

private:
    engine::Subject<engine::Unit> mClicks;
};

} // namespace merrowin
