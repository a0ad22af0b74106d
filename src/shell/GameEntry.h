#pragma once

#include "framework/MonoSingleton.h"

#include <functional>

namespace merrowin {

// The main loop's anchor, created by the loading page's hand-over. MainSceneLoad initialises every
// manager and timed-activity proxy in a fixed order, then drops a first-time player into level 1 or
// opens the home screen; from the next frame on, the per-frame step ticks once a second.
class GameEntry : public MonoSingleton<GameEntry> {
public:
    static constexpr float TimeInterval = 1.0f;

    // Once per run.
    void MainSceneLoad();
    // One tick of every time-based state, in a fixed order.
    void TickEveryOneSecond();

    float AccumulatedTime() const { return mDeltaTime; }

    // Runs once the player record and every proxy are ready, right before the first screen is
    // chosen: the window gallery makes the player one past the first levels there.
    static inline std::function<void()> sBeforeFirstScreen;

protected:
    // At most one tick per frame; a longer frame's excess carries over to the following frames.
    void Update() override;

private:
    float mDeltaTime = 0;
};

} // namespace merrowin
