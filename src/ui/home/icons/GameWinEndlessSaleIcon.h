#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the endless sale: shown while it runs or waits completed, with its countdown
// and a red point while the current step is free; a tap opens its window.
class GameWinEndlessSaleIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinEndlessSaleIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.EndlessSaleView";

    void Init() { UpdateShow(); }
    void UpdateShow();

    engine::WeakRef<engine::Button> btnEndlessSale;
    engine::WeakRef<engine::GameObject> redPoint;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }
};

} // namespace merrowin
