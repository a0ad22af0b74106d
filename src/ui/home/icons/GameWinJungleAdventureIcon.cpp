/*
 * Switches the jungle adventure's icon between its locked and unlocked parts on each refresh and
 * picks the window for a tap from the sign-up state at that moment.
 */
#include "ui/home/icons/GameWinJungleAdventureIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/JungleAdventureProxy.h"
#include "shell/UnlockHelper.h"
#include "ui/framework/I18N.h"

namespace merrowin {

void GameWinJungleAdventureIcon::OnBind() {
    btnJungleAdventure = &Child<engine::Button>("btnJungleAdventure");
    BindTap(*btnJungleAdventure.Get());
    BindTimer(Child<engine::FontText>("unlockObj/txtTimer"));
    redPoint = &Child("redPoint");
    lockObj = &Child("lockObj");
    unlockObj = &Child("unlockObj");
    AfterBind();
}

void GameWinJungleAdventureIcon::UpdateShow() {
    JungleAdventureProxy* jungle = JungleAdventureProxy::Instance();
    if (!SetShown(jungle && jungle->IsShowIcon())) return;
    const bool unlocked = UnlockHelper::IsJungleAdventureUnlock();
    SetObjectActive(lockObj, !unlocked);
    SetObjectActive(unlockObj, unlocked);
    // Set before the locked return below, so the red point follows the proxy in both looks.
    SetObjectActive(redPoint, jungle->ShowRedPoint());
    // Locked, the timer keeps what it showed.
    if (!unlocked) return;
    // With 90 seconds left the countdown is written; at exactly 0 the finished text replaces it.
    if (const int64_t remaining = jungle->GetRemainingSeconds(); remaining != 0)
        WriteTimer(remaining);
    else if (engine::TextGraphic* timer = txtTimer.Get())
        timer->SetText(I18N::T(FINISHED_KEY));
}

void GameWinJungleAdventureIcon::OnTap() {
    const JungleAdventureProxy* jungle = JungleAdventureProxy::Instance();
    // A missing proxy counts as not signed up.
    Open(jungle && jungle->IsSignUp() ? WINDOW : SIGN_UP_WINDOW);
}

} // namespace merrowin
