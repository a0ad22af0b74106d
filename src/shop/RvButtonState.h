#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/Reactive.h"

#include <memory>

namespace merrowin {

class UIEffectGroup;

// On a rewarded-video button: grey while no video is ready, in colour once one is.
class RvButtonState final : public engine::Component {
public:
    // Puts one on the button's object (with its effect group), or returns the one there.
    static RvButtonState& On(engine::GameObject& button);
    // For a button that asks for a video only sometimes: it follows the videos while it does, and
    // stands in colour otherwise.
    static void Follow(engine::GameObject& button, bool asksForVideo);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RvButtonState>(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { mReady.Dispose(); }

private:
    void Apply(bool ready);

    engine::WeakRef<UIEffectGroup> mEffectGroup;
    engine::Subscription mReady;
};

} // namespace merrowin
