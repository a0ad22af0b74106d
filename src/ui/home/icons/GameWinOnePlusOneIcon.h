#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the one-plus-one offer's icon; hidden until its feature shows it.
class GameWinOnePlusOneIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinOnePlusOneIcon.prefab";

    void UpdateShow();

protected:
    void OnBind() override {}
};

} // namespace merrowin
