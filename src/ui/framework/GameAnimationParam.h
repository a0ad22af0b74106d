#pragma once

#include "engine/Color.h"
#include "engine/assets/Asset.h"
#include "framework/AnimationParam.h"

#include <memory>

namespace merrowin {

// The lose banner of the level screen: it fades in, moves, stays and fades out.
struct LoseBannerParam {
    AnimationParam fadeInParam{{}, 0.2f};
    AnimationParam moveParam{{}, 0.4f};
    float stayDuration = 1.0f;
    AnimationParam fadeOutParam{{}, 0.3f};

    // How long the level waits after asking for the banner; the fade-in overlaps the move.
    float TotalDuration() const { return stayDuration + moveParam.Duration + fadeOutParam.Duration; }
};

// A mode banner of the level screen: it slides in, stays and slides out.
struct GameBannerAppearParam {
    AnimationParam appearParam{{}, 0.35f};
    float appearDelay = 0.2f;
    float dismissDelay = 1.2f;
    AnimationParam disAppearParam{{}, 0.35f};
};

// Items floating up from a point: each starts `delay` after the one before and rises (curve X) and
// fades (curve Y) over the duration.
struct ShowRewardsFloatParam {
    AnimationParamXY animationParam{{}, {}, 1.0f};
    float delay = 0.15f;
};

// The big star of a decoration win flying into the home page's star counter: the move (one curve an
// axis), the scale to `starTargetScale`, and `rotateCircle` whole turns.
struct DecorateWinBigStarFlyParam {
    AnimationParamXY flyParam{{}, {}, 0.8f};
    AnimationParam scaleParam{{}, 0.8f};
    float starTargetScale = 0.6f;
    AnimationParam rotateParam{{}, 0.8f};
    float rotateCircle = 1.0f;
};

// The decoration's star flights: the stars a building costs leave the star counter `starInterval`
// apart and fly (one curve an axis) into the building's tip, turning and shrinking; `delay` after the
// last lands the building is recorded, `hideTipDelay` after it the tip goes. A restored building's
// glow waits `flyToProgressDelay`, then flies to the reward bar with `decorateFlyToProgress`.
struct DecorateStarFlyParam {
    float starInterval = 0.12f;
    AnimationParamXY flyParam{{}, {}, 0.55f};
    AnimationParam rotateParam{{}, 0.55f};
    float rotateCircle = 1.0f;
    float targetScale = 0.6f;
    AnimationParam scaleParam{{}, 0.55f};
    float delay = 0.15f;
    float hideTipDelay = 0.25f;
    float flyToProgressDelay = 0.35f;
    AnimationParamXY decorateFlyToProgress{{}, {}, 0.6f};
};

// A bonus level's coins flying into the home page's coin counter: at most `maxGoldCount` coins, each
// `delay` after the one before, from around the start (raised by `offsetY`, spread by `radius`).
struct BonusCoinFlyParam {
    int maxGoldCount = 5;
    float scale = 1.0f;
    AnimationParamXY flyAnim{{}, {}, 0.6f};
    float delay = 0.08f;
    float animationSpeed = 1.0f;
    float offsetY = 0.0f;
    float radius = 0.0f;
};

// The collected label of the home page's event icons: the multiplier badge flies into it (one curve an
// axis), the label takes the multiplied colour, then floats up to `floatHeight` and fades.
struct IconCollectParam {
    engine::Color iconCollectedMultiplyColor{1.0f, 0.86f, 0.18f, 1.0f};
    AnimationParamXY multiplyFly{{}, {}, 0.35f};
    float floatHeight = 90.0f;
    AnimationParam collectedTxtFloatUp{{}, 0.6f};
};

// The temple gold stage window's moves: a jump, the other players' staggered jumps, the drop-outs'
// flight and the player's own flight after a failed run.
struct TempleGoldJump {
    AnimationParam jumpParam{{}, 0.45f};
    float delayOtherJump = 0.1f;
    float minDelayIntervalOtherJump = 0.0f;
    float maxDelayIntervalOtherJump = 0.25f;
    float delayLostDismiss = 0.2f;
    AnimationParamXY lostDismissParam{{}, {}, 0.6f};
    AnimationParamXY selfDismissParam{{}, {}, 0.8f};
};

// The shared animation settings of the windows, a configuration asset at
// "Assets/Game/GameRes/Configs/GameAnimationParam.asset" whose values are set on the asset. Its
// records come with the windows that read them.
class GameAnimationParam final : public engine::Asset {
public:
    // The shared instance; null before Init or when the asset is missing.
    static GameAnimationParam* Instance() { return mInstance.get(); }
    // Loads the shared instance unless it is there already; once, at start-up.
    static void Init();

    ShowRewardsFloatParam rewardsFloatParam;
    LoseBannerParam loseBannerParam;
    GameBannerAppearParam bonusBannerAppearParam;
    GameBannerAppearParam timerBannerAppearParam;
    // The balloon race: a rise's speed (canvas units a second) and curve, the closed box leaving and
    // the opened one arriving.
    AnimationParam balloonRiseUp{{}, 600.0f};
    AnimationParam balloonRankingFadeOut{{}, 0.25f};
    AnimationParam balloonRewardFadeIn{{}, 0.3f};
    // The level race: a car's speed along its track (canvas units a second).
    AnimationParam levelRaceForward{{}, 500.0f};
    DecorateWinBigStarFlyParam winBigStarFlyParam;
    DecorateStarFlyParam decorateStarFlyParam;
    BonusCoinFlyParam bonusCoinFlyParam;
    // A booster granted by its introduction flying to its slot on the level screen.
    AnimationParam guideItemParam{{}, 0.6f};
    IconCollectParam iconCollectedParam;
    TempleGoldJump templeGoldJumpParam;

private:
    static inline std::shared_ptr<GameAnimationParam> mInstance;
};

} // namespace merrowin
