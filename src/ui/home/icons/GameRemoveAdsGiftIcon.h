#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the remove-ads gift: shown while it runs or waits completed, with its countdown; a
// tap opens its window.
class GameRemoveAdsGiftIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameRemoveAdsGiftIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.GiftRemoveAdsView";

    void UpdateShow();

    engine::WeakRef<engine::Button> btnGift;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }
};

} // namespace merrowin
