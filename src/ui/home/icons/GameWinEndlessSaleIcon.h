#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the endless sale's icon; hidden until its feature shows it.
class GameWinEndlessSaleIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinEndlessSaleIcon.prefab";

    void Init();
    void UpdateShow();

protected:
    void OnBind() override {}
};

} // namespace merrowin
