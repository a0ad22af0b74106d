#pragma once

#include "ui/home/icons/GameRaceIcon.h"

namespace merrowin {

// The level race on the home page: lock look, countdown, sign-up red point, the tap into the race, and
// the collect animation after a counted win.
class GameLevelRaceIcon final : public GameRaceIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameLevelRaceIcon.prefab";

    void UpdateLevelRaceActivity() { Refresh(); }

protected:
    void OnBind() override { BindRace("btnLevelRace"); }
    RaceShow ReadRace() const override;
    const char* RaceView() const override { return "Vantorel.UI.UILevelRaceView"; }
    const char* SignUpView() const override { return "Vantorel.UI.UILevelRaceSignUpView"; }
};

} // namespace merrowin
