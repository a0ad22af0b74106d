#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the day's video meter: shown while today's offer is on, with the videos
// watched of the day's maximum and the offer's countdown; a tap opens its window.
class GameEveryRvIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameEveryRvIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.EveryDayRvView";

    // Visibility, and both texts written even when hidden.
    void Init();
    // Visibility, and the texts written only when shown.
    void UpdateShow();

    engine::WeakRef<engine::Button> btnRvIcon;
    engine::WeakRef<engine::TextGraphic> txtWatched;

protected:
    void OnBind() override;
    void OnTap() override { Open(WINDOW); }

private:
    bool Shown();
    void Refresh();
};

} // namespace merrowin
