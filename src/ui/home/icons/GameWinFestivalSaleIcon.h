#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

#include <vector>

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the festival sale: shown while a round shows its icon and the sale is
// unlocked, with its countdown and the artwork of the round's festival; a tap opens its window.
class GameWinFestivalSaleIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinFestivalSaleIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.FestivalSaleView";

    void Init() { UpdateShow(); }
    void UpdateShow();

    engine::WeakRef<engine::Button> btnFestivalSale;
    // One artwork per festival, in the order of the festival table's ids (1, 2, …).
    std::vector<engine::WeakRef<engine::GameObject>> iconSpines;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }
};

} // namespace merrowin
