#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the ice-break no-ads gift: shown while its round runs and ads are not
// removed, with its countdown; a tap opens its window.
class GameIceBreakNoGiftIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameIceBreakNoGiftIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.GiftIceBreakNoAdsView";

    void UpdateShow();

    engine::WeakRef<engine::Button> btnGift;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }
};

} // namespace merrowin
