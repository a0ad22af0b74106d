/*
 * Shows the win-streak event as locked or unlocked, with a streak number that comes from two
 * places. Init writes the proxy's cached streak, while RefreshWinStreakShow writes the current
 * count. DoAnimation passes that refresh to PlayCollect as a step, so the old number stands until
 * the step runs.
 */
#include "ui/home/icons/GameWinStreakIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/WinStreakProxy.h"
#include "shell/UnlockHelper.h"
#include "ui/framework/I18N.h"

#include <string>

namespace merrowin {

void GameWinStreakIcon::OnBind() {
    btnWinStreak = &Child<engine::Button>("btnWinStreak");
    lockObj = &Child("lockObj");
    unlockObj = &Child("unlockObj");
    txtUnlockLevel = &Child<engine::TextGraphic>("lockObj/unlockPill/txtUnlockLevel");
    txtCurWinStreak = &Child<engine::TextGraphic>("unlockObj/streak/txtCurWinStreak");
    txtWinStreakTimer = &Child<engine::TextGraphic>("unlockObj/timer/txtWinStreakTimer");
    collectedVfx = &Child("collectedVfx");
    collectedFlyItem = &Child("collectedFlyItem");
    RememberAnchors();
}

void GameWinStreakIcon::Start() {
    // The lock is asked at each tap, so an unlock after Start needs no new binding.
    BindTap(btnWinStreak.Get(), [] { OpenWindow(UnlockHelper::IsWinStreakUnlock() ? WINDOW : LOCK_WINDOW); });
}

void GameWinStreakIcon::Init() {
    if (const WinStreakProxy* proxy = WinStreakProxy::Instance())
        SetLabel(txtCurWinStreak.Get(), std::to_string(proxy->mCurrentCachedWinStreak));
    // Has to follow the streak text: for a shown but locked icon this call blanks it, and in the
    // other order the number would stay.
    UpdateWinStreakActivity();
    ResetCollectParts();
    SetLabel(txtUnlockLevel.Get(),
             I18N::T("UI_UNLOCKED_LEVEL", {{"n", std::to_string(UnlockHelper::GetWinStreakUnlockLevel())}}));
}

void GameWinStreakIcon::UpdateWinStreakActivity() {
    WinStreakProxy* proxy = WinStreakProxy::Instance();
    const bool shown = proxy && proxy->IsShowIcon();
    SetShown(&GetGameObject(), shown);
    if (!shown) return;
    const bool unlocked = proxy->IsUnlock();
    SetShown(lockObj.Get(), !unlocked);
    SetShown(unlockObj.Get(), unlocked);
    // The unlocked branch leaves the streak text alone, so a refresh of the timer does not
    // overwrite the number Init put there before the token lands.
    if (unlocked)
        SetLabel(txtWinStreakTimer.Get(), FormatTimer(proxy->GetRemainingSeconds()));
    else
        SetLabel(txtCurWinStreak.Get(), "");
}

void GameWinStreakIcon::RefreshWinStreakShow() {
    if (const WinStreakProxy* proxy = WinStreakProxy::Instance())
        SetLabel(txtCurWinStreak.Get(), std::to_string(proxy->CurWinStreakCount()));
}

void GameWinStreakIcon::DoAnimation(std::function<void()> hitCallback,
                                    std::function<void()> completedCallback) {
    CollectSteps steps;
    steps.afterTokenHidden = [this] { RefreshWinStreakShow(); };
    PlayCollect(std::move(steps), std::move(hitCallback), std::move(completedCallback));
}

} // namespace merrowin
