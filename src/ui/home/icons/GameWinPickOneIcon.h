#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the pick-one gift: shown while it runs or waits completed, with its countdown
// and its red point; a tap opens its window.
class GameWinPickOneIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinPickOneIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.GiftPickOneView";

    void UpdatePickOneActivity();

    engine::WeakRef<engine::Button> btnPickOne;
    engine::WeakRef<engine::GameObject> pickOneRedPoint;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }
};

} // namespace merrowin
