#pragma once

#include "engine/Lifetime.h"
#include "engine/Mediator.h"
#include "ui/framework/UIWindowBase.h"

#include <functional>
#include <memory>

namespace merrowin {

namespace engine {
class GameObject;
} // namespace engine

class ScopedTouchLock;

// A short banner over the board: a sound, the banner growing in with a burst, a second's hold, then it
// closes itself and calls back whoever opened it. It holds the touch input for its whole run, until the
// callback has run.
class GameWinBannerView final : public UIWindowBase {
public:
    static constexpr const char* CLASS_NAME = "Vantorel.UI.GameWinBannerView";
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/Windows/GameWinBannerView.prefab";
    static constexpr const char* SOUND = "Assets/Game/GameRes/Audios/sound_ui_banner_win.mp3";
    static constexpr float SOUND_AT = 0.4f, GROW_AT = 0.6f, BURST_AT = 0.8f, GROW_TIME = 0.8f,
                           CLOSE_AT = 2.4f;

    GameWinBannerView();
    ~GameWinBannerView() override;

    engine::WeakRef<engine::GameObject> particle;
    engine::WeakRef<engine::GameObject> bg;

    // The banner as it holds, grown in with its burst, with no run going (the gallery's picture).
    void ShowHeld();
    // The burst has been played in this run.
    bool BurstPlayed() const { return mBurstPlayed; }

protected:
    void OnBind() override;
    void OnBackPressed() override {}
    void OnRefresh(const UIArgs& args) override;
    void OnClose() override;

private:
    void PlayBurst();
    void Finish();

    engine::LifetimeScope mRunScope;
    std::shared_ptr<ScopedTouchLock> mLock;
    std::function<void()> mCallback;
    bool mBurstPlayed = false;
};

// The banner binds nothing and listens to nothing.
class GameWinBannerViewMediator final : public engine::Mediator {
public:
    static constexpr const char* NAME = "GameWinBannerViewMediator";
    explicit GameWinBannerViewMediator(GameWinBannerView& window) : engine::Mediator(NAME, &window) {}
};

} // namespace merrowin
