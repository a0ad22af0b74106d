#pragma once

#include "ui/home/icons/GameRaceIcon.h"

namespace merrowin {

// The balloon race on the home page: lock look (also shown while locked when its unlock row asks for
// it), countdown, sign-up red point, the tap into the race, and the collect animation after a win.
class GameWinBalloonRaceIcon final : public GameRaceIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinBalloonRaceIcon.prefab";

    void UpdateBalloonRaceActivity() { Refresh(); }

protected:
    void OnBind() override { BindRace("btnBalloonRace"); }
    RaceShow ReadRace() const override;
    const char* RaceView() const override { return "Vantorel.UI.UIBalloonRaceView"; }
    const char* SignUpView() const override { return "Vantorel.UI.UIBalloonRaceSignupView"; }
};

} // namespace merrowin
