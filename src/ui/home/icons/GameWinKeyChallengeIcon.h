#pragma once

#include "ui/home/icons/GameTaskLadderIcon.h"

namespace merrowin {

// The key challenge on the home page: while locked (when its unlock row shows it then) the lock button
// and the unlock level; once unlocked the task bar and its reward, the countdown, and after a win the
// fill that pays each task it completes, with a buzz per claim.
class GameWinKeyChallengeIcon final : public GameTaskLadderIcon {
public:
    static constexpr const char* PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/UI/HomeIcons/GameWinKeyChallengeIcon.prefab";
    static constexpr const char* WINDOW = "Vantorel.UI.UIKeyChallengeView";
    static constexpr const char* LOCK_VIEW = "Vantorel.UI.LockKeyChallengeView";
    static constexpr const char* TASK_VFX_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_winstreak_collect_vfx2.prefab";
    static constexpr int CLAIM_VIBRATION = 6;

    engine::WeakRef<engine::GameObject> unlockedRoot;
    engine::WeakRef<engine::Button> btnLocked;
    engine::WeakRef<engine::TextGraphic> txtLockedDesc;

    void Init();
    void UpdateShow();

protected:
    void OnBind() override;
    void Start() override;
    PaidTaskLadderProxy* Ladder() const override;
    int32_t PackCharge(int32_t taskId) const override;
    const char* TaskVfxPath() const override { return TASK_VFX_PATH; }
    void FloatRewards(const ItemList& rewards, glm::vec2 screenPos) override;
    void AfterClaim() override;
};

} // namespace merrowin
