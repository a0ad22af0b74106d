#pragma once

#include "engine/Lifetime.h"
#include "ui/home/icons/GameWinCollectIcon.h"

#include <functional>

namespace merrowin {

namespace engine {
class Button;
class GameObject;
class TextGraphic;
} // namespace engine

// The win-streak event's icon: locked until its level, then its timer and the streak; after a won
// level the streak the player carried in is shown until the token lands, then the streak now.
class GameWinStreakIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinStreakIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.WinStreakView";
    static constexpr const char* LOCK_WINDOW = "Vantorel.UI.LockWinStreakView";

    engine::WeakRef<engine::Button> btnWinStreak;
    engine::WeakRef<engine::TextGraphic> txtWinStreakTimer;
    engine::WeakRef<engine::TextGraphic> txtCurWinStreak;
    engine::WeakRef<engine::TextGraphic> txtUnlockLevel;
    engine::WeakRef<engine::GameObject> lockObj, unlockObj;

    void Init();
    void UpdateWinStreakActivity();
    void RefreshWinStreakShow();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);

protected:
    void OnBind() override;
    void Start() override;
};

} // namespace merrowin
