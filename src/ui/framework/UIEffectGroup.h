#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/ui/UIEffect.h"

#include <memory>
#include <vector>

namespace merrowin {

// Gives every image under it one image effect at once (a button greyed out as a whole). The images
// are those under it when it is created, each with its effect added when it has none.
class UIEffectGroup final : public engine::Component {
public:
    std::vector<engine::WeakRef<engine::UIEffect>> mEffects;

    void SetEffect(engine::UIEffect::EffectMode mode);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIEffectGroup>(); }

protected:
    void Awake() override;
};

} // namespace merrowin
