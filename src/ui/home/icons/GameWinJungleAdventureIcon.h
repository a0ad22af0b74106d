#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the jungle adventure's icon; hidden until its feature shows it.
class GameWinJungleAdventureIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinJungleAdventureIcon.prefab";

    void Init();
    void UpdateShow();

protected:
    void OnBind() override {}
};

} // namespace merrowin
