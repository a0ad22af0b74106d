#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the pick-one offer's icon; hidden until its feature shows it.
class GameWinPickOneIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinPickOneIcon.prefab";

    void UpdatePickOneActivity();

protected:
    void OnBind() override {}
};

} // namespace merrowin
