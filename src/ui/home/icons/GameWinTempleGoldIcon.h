#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for temple gold's icon; hidden until its feature shows it.
class GameWinTempleGoldIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinTempleGoldIcon.prefab";

    void Init();
    void UpdateShow();

protected:
    void OnBind() override {}
};

} // namespace merrowin
