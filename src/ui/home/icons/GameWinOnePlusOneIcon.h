#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the one-plus-one offer: shown while it runs or waits completed, with its countdown;
// a tap opens its window.
class GameWinOnePlusOneIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinOnePlusOneIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.OnePlusOneView";

    void UpdateShow();

    engine::WeakRef<engine::Button> btnOnePlusOne;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }
};

} // namespace merrowin
