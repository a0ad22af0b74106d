#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"

#include <memory>

namespace merrowin {

// The chains of a clock vehicle: they hang while its counter runs and break open when it reaches 0.
class ClockChainShow final : public engine::Component {
public:
    engine::Animator* left = nullptr;
    engine::Animator* right = nullptr;
    engine::GameObject* effectObj = nullptr; // the unlock effect

    void PlayNormalAnim();
    // Breaks the chains and replays the effect; 0.6 s later the chains go.
    void PlayUnlockAnim();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ClockChainShow>(*this);
    }
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(left, right, effectObj); }

protected:
    void OnEnable() override;

private:
    void PlayOnBoth(const char* state);
};

} // namespace merrowin
