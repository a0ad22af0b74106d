/*
 * Keeps the rise-up icon's locked and unlocked parts in step with its proxy and prepares the
 * collect animation for newly counted wins. Init refreshes the icon, resets the collect parts and
 * writes the unlock level, which later refreshes leave alone. DoAnimation passes its steps and
 * both callbacks to PlayCollect.
 */
#include "ui/home/icons/GameWinRiseUpIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/RiseUpProxy.h"
#include "shell/UnlockHelper.h"
#include "ui/framework/I18N.h"

#include <string>

namespace merrowin {

void GameWinRiseUpIcon::OnBind() {
    root = &Child("root");
    btnRiseUp = &Child<engine::Button>("root/btnRiseUp");
    lockObj = &Child("root/lockObj");
    unLockObj = &Child("root/unLockObj");
    txtUnlockLevel = &Child<engine::TextGraphic>("root/lockObj/unlockPill/txtUnlockLevel");
    redPoint = &Child("root/redPoint");
    txtRiseUpTimer = &Child<engine::TextGraphic>("root/unLockObj/timer/txtRiseUpTimer");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    txtCollected = &Child<engine::TextGraphic>("collected/txtCollected");
    rewardMultipleObj = &Child<engine::RectTransform>("collected/rewardMultipleObj");
    RememberAnchors();
}

void GameWinRiseUpIcon::Start() {
    BindTap(btnRiseUp.Get(), [] {
        RiseUpProxy* proxy = RiseUpProxy::Instance();
        // The lock is read at the tap, not when the tap is bound; a missing proxy opens the lock
        // window.
        OpenWindow(proxy && proxy->IsUnlock() ? WINDOW : LOCK_WINDOW);
    });
}

void GameWinRiseUpIcon::Init() {
    UpdateRiseUpActivity();
    ResetCollectParts();
    SetLabel(txtUnlockLevel.Get(),
             I18N::T("UI_UNLOCKED_LEVEL", {{"n", std::to_string(UnlockHelper::GetRiseUpUnlockLevel())}}));
}

void GameWinRiseUpIcon::UpdateRiseUpActivity() {
    RiseUpProxy* proxy = RiseUpProxy::Instance();
    const bool shown = proxy && proxy->IsShowIcon();
    SetShown(&GetGameObject(), shown);
    if (!shown) return;
    const bool unlocked = proxy->IsUnlock();
    SetShown(lockObj.Get(), !unlocked);
    SetShown(unLockObj.Get(), unlocked);
    // Locked, the red point stays off whatever the proxy reports, and the timer below keeps its
    // text.
    SetShown(redPoint.Get(), unlocked && proxy->ShowRedPoint());
    if (unlocked) SetLabel(txtRiseUpTimer.Get(), FormatTimer(proxy->GetRemainingSeconds()));
}

void GameWinRiseUpIcon::DoAnimation(std::function<void()> hitCallback,
                                    std::function<void()> completedCallback) {
    const RiseUpProxy* proxy = RiseUpProxy::Instance();
    CollectSteps steps;
    // The label counts only what was added: 7 collected with 5 before gives 2. Without a proxy the
    // steps carry no label of their own, but PlayCollect still runs.
    if (proxy)
        steps.label = CollectedLabel{proxy->GetCollectedCount() - proxy->CollectedLast(),
                                     proxy->RewardMultiple(), 0.5f, false};
    PlayCollect(std::move(steps), std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
