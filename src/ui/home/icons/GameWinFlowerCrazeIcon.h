#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the flower craze's icon; hidden until its feature shows it.
class GameWinFlowerCrazeIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinFlowerCrazeIcon.prefab";

    void UpdateShow();

protected:
    void OnBind() override {}
};

} // namespace merrowin
