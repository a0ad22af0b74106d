#pragma once

#include "engine/Lifetime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIView.h"
#include "framework/AnimationParam.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/home/FlyGold.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace merrowin {

namespace engine {
class GameObject;
class Image;
} // namespace engine

class ScopedTouchLock;

// The full-screen background behind the home page and the win windows: the background art, the game's
// logo and a dimming mask, each set for the window it was opened for. When a win window closes it
// fades the mask out and reopens the tab bar on Home. It also carries the two reward flights into the
// home page's counters.
class MainBgView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.MainBgView";
    static constexpr const char* PREFAB_PATH = "Assets/Game/GameRes/Prefabs/UI/Windows/MainBgView.prefab";
    static constexpr const char* GOLD_PATH = "Assets/Game/GameRes/Prefabs/UI/prefab_gold.prefab";
    static constexpr int GOLD_CAPACITY = 3;
    static constexpr const char* STAR_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Decorate/prefab_decorate_star.prefab";
    static constexpr const char* COLLECT_VFX_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_decorate_collect_vfx.prefab";
    static constexpr int COLLECT_VFX_CAPACITY = 5;
    static constexpr float COLLECT_VFX_TIME = 0.6f;
    static constexpr const char* COIN_SOUND = "Assets/Game/GameRes/Audios/sound_ui_getcoin.mp3";
    static constexpr float WIN_MASK_ALPHA = 0.8f;

    MainBgView();
    ~MainBgView() override;

    engine::WeakRef<engine::GameObject> logoTrans;
    engine::WeakRef<engine::Image> maskImage;
    engine::WeakRef<engine::GameObject> normalBgRoot;
    AnimationParam maskFadeParam{{}, 0.3f};
    AnimationParam winMaskFadeParam{{}, 0.3f};
    float delayToShowHomePage = 0.5f;
    AnimationParam challengeMaskFadeParam{{}, 0.3f};
    float challengeDelayToShowHomePage = 0.5f;
    std::string mLinkedUI;
    const std::string& LinedUI() const { return mLinkedUI; }

    void SetShowWhenOpenUI(const std::string& linkedUI);
    void SetShowWhenCloseUI(const std::string& closedUI);
    // Fades the mask out, then opens the tab bar on Home.
    void DoMaskFade(const std::string& closedUI);
    float MaskAlpha() const;

    // `pool` coins flying from `start` to `target` in up to maxGoldCount coins; each landing takes its
    // share out of the player's coin pool. `done` runs after the last landing.
    void FlyBonusCoins(const glm::vec3& start, const glm::vec3& target, int32_t pool,
                       std::function<void()> done);
    // The big star flying from `start` to `target`; `done` runs at its end.
    void FlyWinStar(const glm::vec3& start, const glm::vec3& target, std::function<void()> done);
    // Coins still flying (their shares not yet out of the pool).
    int32_t FlyingCoins() const { return mFlyingShares; }

    void OnOpen() override;
    void OnClose() override;
    void OnRefresh(const UIArgs& args) override;
    // The background is never closed by the back key.
    void OnBackPressed() override {}

protected:
    void OnBind() override;

private:
    void FadeMask(float alpha, const AnimationParam& param);
    void Land(int32_t share);
    // The burst at a landed star, back in its pool when it has played.
    void PlayCollectEffect(const glm::vec3& position);

    engine::LifetimeScope mOpenScope;
    engine::Tween mMaskFade;
    int32_t mFlyingShares = 0;
};

} // namespace merrowin
