#pragma once

#include "engine/ui/UIView.h"

#include <array>
#include <cstdint>

namespace merrowin {

namespace engine {
class FontText;
class Image;
} // namespace engine

struct TrophyRushPlayer;

// One participant's row of the trophy rush lists: place, avatar, name, trophies and the box the place
// earns (its rewards in a bubble on a tap).
class TrophyRushPlayerItem final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TrophyRush/prefab_trophy_rush_ranking_item.prefab";
    static constexpr const char* SELF_PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TrophyRush/prefab_trophy_rush_ranking_item_self.prefab";
    static constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_balloon.spriteatlas";

    engine::WeakRef<engine::Image> rankingImage, avatar, avatarFrame, avatarBadge, btnRewardBox, imageBox;
    engine::WeakRef<engine::FontText> txtRanking, txtName, txtScore;
    engine::WeakRef<engine::GameObject> firstRankingRewardBoxBottom;

    void SetPlayer(const TrophyRushPlayer& player, int32_t ranking, int32_t score);
    void UpdateUserName(const std::string& name);
    void UpdateAvatarId(int32_t id);
    void UpdateAvatarFrameId(int32_t id);
    void UpdateAvatarBadgeId(int32_t id);
    int32_t Ranking() const { return mRanking; }
    const std::string& UserId() const { return mUserId; }
    // The rewards of the row's place, in a bubble above its box.
    void ShowRewardBubble();

protected:
    void OnBind() override;

private:
    std::string mUserId;
    int32_t mRanking = 0;
};

// The strip of the five trophy steps a win in a row earns; the step the next win earns is green.
class TrophyRushScoreMul final : public engine::UIView {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/TrophyRush/prefab_trophy_rush_score_mul.prefab";
    static constexpr int STAGES = 5;

    std::array<engine::WeakRef<engine::Image>, STAGES> scoreStageBlueList, scoreStageGreenList;

    void Init(int32_t winStreak);
    // The highlighted step, or -1 before Init.
    int Highlighted() const;

protected:
    void OnBind() override;
};

} // namespace merrowin
