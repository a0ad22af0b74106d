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

// The rise-up ladder's icon: locked until its level, then its timer and red point; after a won level
// the wins it counted fly in with their label. Its badge stays as it is when the token pops out, and
// its multiplied label bursts with no effect.
class GameWinRiseUpIcon final : public GameWinCollectIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinRiseUpIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.UIRiseUpView";
    static constexpr const char* LOCK_WINDOW = "Vantorel.UI.LockRiseUpView";

    engine::WeakRef<engine::Button> btnRiseUp;
    engine::WeakRef<engine::TextGraphic> txtRiseUpTimer;
    engine::WeakRef<engine::GameObject> redPoint;
    engine::WeakRef<engine::GameObject> lockObj, unLockObj;
    engine::WeakRef<engine::TextGraphic> txtUnlockLevel;

    void Init();
    void UpdateRiseUpActivity();
    // `hitCallback` may run more than once; `completedCallback` runs exactly once.
    void DoAnimation(std::function<void()> hitCallback, std::function<void()> completedCallback);

protected:
    void OnBind() override;
    void Start() override;
};

} // namespace merrowin
