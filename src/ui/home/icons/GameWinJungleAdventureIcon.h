#pragma once

#include "ui/home/icons/HomeOfferIcon.h"

namespace merrowin {

namespace engine {
class Button;
}

// The home page's icon of the jungle adventure: shown while a round shows its icon, locked or
// unlocked, with a red point until the player signs up; unlocked, its countdown, which reads
// "finished" at zero. A tap opens the adventure once signed up, else its sign-up window.
class GameWinJungleAdventureIcon final : public HomeOfferIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinJungleAdventureIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.JungleAdventureView";
    static constexpr const char* SIGN_UP_WINDOW = "Vantorel.UI.JungleAdventureSignUpView";
    static constexpr const char* FINISHED_KEY = "UI_ACTIVITY_FINISHED";

    void Init() { UpdateShow(); }
    void UpdateShow();

    engine::WeakRef<engine::Button> btnJungleAdventure;
    engine::WeakRef<engine::GameObject> redPoint, lockObj, unlockObj;

protected:
    void OnBind() override;
    void OnTap() override;
};

} // namespace merrowin
