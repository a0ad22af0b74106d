#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the festival sale's icon; hidden until its feature shows it.
class GameWinFestivalSaleIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinFestivalSaleIcon.prefab";

    void Init();
    void UpdateShow();

protected:
    void OnBind() override {}
};

} // namespace merrowin
