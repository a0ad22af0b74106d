#pragma once

#include "ui/home/icons/GameRankingIcon.h"

#include <memory>

namespace merrowin {

namespace engine {
class SkeletonData;
}

class SkeletonAnimHelper;

// The trophy rush on the home page: countdown, the player's place while the round runs, the trophy
// figure ("start" when the page opens after a counted win, "down" when the player falls back, "end"
// after the collect), and "x" with the trophies a win brings.
class GameWinTrophyRushIcon final : public GameRankingIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinTrophyRushIcon.prefab";
    static constexpr float END_DELAY = 0.35f;
    static constexpr float SCORE_FADE = 0.5f;

    engine::WeakRef<SkeletonAnimHelper> spineHelper;
    engine::WeakRef<engine::TextGraphic> txtScore;

    void Init();
    void UpdateTrophyRushActivity() { RefreshActivity(); }
    void PlayStartAnimation();
    void RankingDown();

    // The figure's animations: "start", "down", "end", "idle".
    static std::shared_ptr<const engine::SkeletonData> FigureData();

protected:
    void OnBind() override;
    RaceShow ReadRace() const override;
    std::optional<int32_t> PlayerRanking() const override;
    bool ShowsRankIn(const RaceShow& race) const override { return race.running; }
    CollectedLabel Label() const override;
    bool ResetsPlainLabel() const override { return false; }
    const char* RewardView() const override { return "Vantorel.UI.TrophyRushRewardView"; }
    const char* RaceView() const override { return "Vantorel.UI.TrophyRushView"; }
    const char* SignUpView() const override { return "Vantorel.UI.TrophyRushSignUpView"; }
    void OnAnimationStart() override;
    void OnHit() override;

private:
    void PlayIdle();
    int32_t mAnimationStreak = 0; // the streak when the collect started
};

} // namespace merrowin
