/*
 * Draws the key challenge's locked or unlocked look and supplies the task ladder base with what is
 * particular to this event: its proxy, pack charges, reward floats and vibration. Init sets up
 * either look in full, while UpdateShow keeps the timer current and moves a locked icon to the
 * unlocked look. Both read the proxy anew, and mActive carries the last visibility from one
 * refresh to the next.
 */
#include "ui/home/icons/GameWinKeyChallengeIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/UIKeyChallengeFloatItems.h"
#include "features/events/KeyChallengeProxy.h"
#include "services/GameVibration.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"

#include <memory>
#include <string>

namespace merrowin {
namespace {

// A missing proxy counts as locked, so callers may pass the instance unchecked.
bool Unlocked(KeyChallengeProxy* keys) {
    return keys && keys->IsUnlock();
}

} // namespace

void GameWinKeyChallengeIcon::OnBind() {
    btnStart = &Child<engine::Button>("unlockedRoot/btnStart");
    unlockedRoot = &Child("unlockedRoot");
    btnLocked = &Child<engine::Button>("btnLocked");
    txtLockedDesc = &Child<engine::TextGraphic>("btnLocked/txtLockedDesc");
    timerRoot = &Child("unlockedRoot/timerRoot");
    txtTimer = &Child<engine::TextGraphic>("unlockedRoot/timerRoot/txtTimer");
    // The bar belongs to the unlocked look.
    BindLadder("unlockedRoot/bar");
    // The key challenge's reward floats listen from now on.
    UIKeyChallengeFloatItemsMediator::Register();
}

void GameWinKeyChallengeIcon::Start() {
    BindTap(btnLocked.Get(), [] {
        // The lock is checked again at the tap, since it may have opened after this button was
        // last drawn; the start button makes the opposite check.
        if (!Unlocked(KeyChallengeProxy::Instance())) OpenWindow(LOCK_VIEW);
    });
    BindTap(btnStart.Get(), [] {
        if (Unlocked(KeyChallengeProxy::Instance())) OpenWindow(WINDOW);
    });
    BindButtons();
}

PaidTaskLadderProxy* GameWinKeyChallengeIcon::Ladder() const {
    return KeyChallengeProxy::Instance();
}

int32_t GameWinKeyChallengeIcon::PackCharge(int32_t taskId) const {
    const Tab_KeyChallenge* row = TableManager::GetKeyChallengeByID(taskId);
    // A task the table lacks charges nothing.
    return row ? row->PackCharge : 0;
}

void GameWinKeyChallengeIcon::FloatRewards(const ItemList& rewards, glm::vec2 screenPos) {
    // The rewards and their screen position travel in a notification, so the icon needs no
    // reference to whatever draws the floats.
    GameFacade::Instance().SendNotification(NotiName::KEY_CHALLENGE_SHOW_ITEM_FLOAT_UP,
                                            KeyChallengeFloatItemsVo{rewards, screenPos});
}

void GameWinKeyChallengeIcon::AfterClaim() {
    GameVibration::Vibrate(CLAIM_VIBRATION);
}

void GameWinKeyChallengeIcon::Init() {
    KeyChallengeProxy* keys = KeyChallengeProxy::Instance();
    const bool shown = keys && keys->IsShowIcon();
    const bool unlocked = Unlocked(keys);
    GetGameObject().SetActive(shown);
    if (engine::GameObject* timer = timerRoot.Get()) timer->SetActive(unlocked);
    InitLabel();
    // mActive is left as it was: the first refresh of a fresh, shown, unlocked icon draws the bar once more.
    if (!shown) return;
    if (engine::GameObject* root = unlockedRoot.Get()) root->SetActive(unlocked);
    if (engine::Button* locked = btnLocked.Get()) locked->GetGameObject().SetActive(!unlocked);
    if (unlocked) {
        InitProgressShow();
        return;
    }
    if (engine::TextGraphic* desc = txtLockedDesc.Get())
        desc->SetText(I18N::T("UI_UNLOCKED_BUTTON2",
                              {{"n", std::to_string(UnlockHelper::GetKeyChallengeUnlockLevel())}}));
    // Locked, the bar is emptied so that no earlier fill remains.
    if (engine::Image* bar = progress.Get()) bar->SetFillAmount(0.0f);
}

void GameWinKeyChallengeIcon::UpdateShow() {
    KeyChallengeProxy* keys = KeyChallengeProxy::Instance();
    const bool shown = keys && keys->IsShowIcon();
    GetGameObject().SetActive(shown);
    // There is no locked branch here: a refresh of a locked icon changes its visibility only, and
    // the locked look stays as Init drew it.
    if (Unlocked(keys)) {
        if (engine::Button* locked = btnLocked.Get()) locked->GetGameObject().SetActive(false);
        if (engine::GameObject* root = unlockedRoot.Get()) root->SetActive(true);
        if (engine::GameObject* timer = timerRoot.Get()) timer->SetActive(true);
        if (engine::TextGraphic* timer = txtTimer.Get())
            timer->SetText(FormatTimer(keys->GetRemainingSeconds()));
        // The bar is redrawn on the change from hidden to shown, not on every refresh: for an
        // unlocked icon, shown going false, true, true draws it once.
        if (shown && !mActive) InitProgressShow();
    }
    mActive = shown;
}

} // namespace merrowin
