#pragma once

#include "engine/ui/UIView.h"

namespace merrowin {

// The home page's host for the ice-break no-ads gift's icon; hidden until its feature shows it.
class GameIceBreakNoGiftIcon final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameIceBreakNoGiftIcon.prefab";

    void UpdateShow();

protected:
    void OnBind() override {}
};

} // namespace merrowin
