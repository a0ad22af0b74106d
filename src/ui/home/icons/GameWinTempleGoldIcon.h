#pragma once

#include "engine/Lifetime.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <cstdint>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// Temple gold's icon: locked until its level; then the streak against the eight wins the race needs
// while the player runs in it, else the time left, with the red point before sign-up and the tag of a
// failed run. A tap opens the window of where the player stands.
class GameWinTempleGoldIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinTempleGoldIcon.prefab";
    static constexpr const char* FAIL_WINDOW = "Vantorel.UI.UITempleGoldFailView";
    static constexpr const char* WINDOW = "Vantorel.UI.UITempleGoldView";
    static constexpr const char* SIGNUP_WINDOW = "Vantorel.UI.UITempleGoldSignupView";
    // The streak the race needs.
    static constexpr int32_t WIN_STREAK_GOAL = 8;

    engine::WeakRef<engine::Button> btnTempleGold;
    engine::WeakRef<engine::TextGraphic> txtTimer;
    engine::WeakRef<engine::GameObject> redPoint;
    engine::WeakRef<engine::GameObject> lockObj, unlockObj;
    engine::WeakRef<engine::GameObject> failTag;

    // What the icon shows, read from the race.
    struct State {
        bool shown = false;
        bool unlocked = false;
        bool redPoint = false;
        bool failed = false;
        bool signedUp = false;
        int64_t remainingSeconds = 0;
        int32_t winStreak = 0;
    };
    static State ReadState();

    void Init();
    void UpdateShow();
    // UpdateShow with the state given.
    void Show(const State& state);

protected:
    void OnBind() override;
    void Start() override;
};

} // namespace merrowin
