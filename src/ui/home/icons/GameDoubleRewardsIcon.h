#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the double rewards' icon; hidden until its feature shows it.
class GameDoubleRewardsIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameDoubleRewardsIcon.prefab";

    void Init();
    void Tick();

protected:
    void OnBind() override {}
};

} // namespace merrowin
