#pragma once

#include "engine/Lifetime.h"
#include "engine/ui/UIView.h"

namespace merrowin {

namespace engine {
class TextGraphic;
}

// The home page's icon of the timed double rewards: shown while the effect lasts, with its countdown
// and a pooled sparkle attached when it starts and given back when it ends.
class GameDoubleRewardsIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameDoubleRewardsIcon.prefab";
    static constexpr const char* VFX_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_double_button.prefab";
    static constexpr int VFX_CAPACITY = 2;

    void Init() { Tick(); }
    void Tick();

    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::GameObject> effectBg;
    engine::WeakRef<engine::GameObject> effectRoot;
    bool mLastState = false;
    // The pooled effect attached now, if any.
    engine::WeakRef<engine::GameObject> mAttackEffect;

protected:
    void OnBind() override;

private:
    void AttackVfx();
    void RecycleVfx();
};

} // namespace merrowin
