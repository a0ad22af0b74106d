#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the daily offer: shown only while a round runs (a round with every deal
// bought hides it), with its countdown; a tap opens its window.
class GameWinDailyOfferIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinDailyOfferIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.UIDailyOfferView";

    void Init() { UpdateShow(); }
    void UpdateShow();

    engine::WeakRef<engine::Button> btnDailyOffer;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }

private:
    void UpdateTimer();
};

} // namespace merrowin
