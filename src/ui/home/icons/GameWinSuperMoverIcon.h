#pragma once

#include "ui/home/icons/GameRankingIcon.h"

namespace merrowin {

// The super mover on the home page: countdown, the player's place while the round runs or waits to be
// settled, and after a win the passengers it moved as the collected label.
class GameWinSuperMoverIcon final : public GameRankingIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinSuperMoverIcon.prefab";

    void Init();
    void UpdateSuperMoverActivity();
    // The icon has no figure: nothing to play.
    void PlayStartAnimation() {}
    void RankingDown() { UpdateRanking(); }

protected:
    void OnBind() override { BindRanking("root/btnSuperMover"); }
    RaceShow ReadRace() const override;
    std::optional<int32_t> PlayerRanking() const override;
    bool ShowsRankIn(const RaceShow& race) const override { return race.running || race.settlement; }
    CollectedLabel Label() const override;
    const char* RewardView() const override { return "Vantorel.UI.SuperMoverRewardView"; }
    const char* RaceView() const override { return "Vantorel.UI.SuperMoverView"; }
    const char* SignUpView() const override { return "Vantorel.UI.SuperMoverSignUpView"; }
};

} // namespace merrowin
