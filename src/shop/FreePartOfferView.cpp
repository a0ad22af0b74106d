/*
 * Leads from a paid offer to its free part. A successful purchase only sets a flag; when the
 * reward window then closes, touch is locked, the locks play open, and a delayed call pays the
 * free part and closes the offer. The amount comes from the debt in the record, not from the flag,
 * so a part already paid elsewhere is not paid again.
 */
#include "shop/FreePartOfferView.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/TimeTool.h"
#include "shell/NotiName.h"
#include "shell/RewardDataWrapper.h"
#include "shop/OfferFreePart.h"
#include "shop/OfferWindowKit.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

namespace merrowin {

FreePartOfferView::~FreePartOfferView() {
    // Gone within the second of the free part: the touch shield it raised must not stay.
    if (mTouchLocked)
        if (UIManager* ui = UIManager::TryInstance()) ui->UnlockTouch();
}

void FreePartOfferView::UpdateTimer() {
    OfferWindowKit::SetText(txtTimer.Get(), TimeTool::FormatDHorHMorMS(OfferRemainingSeconds()));
}

void FreePartOfferView::Purchase(int32_t shopIdInTable) {
    // The callback may come after the window is gone, so it holds a weak reference.
    const engine::WeakRef<FreePartOfferView> self(this);
    OfferWindow::Purchase(shopIdInTable, RewardTag(), [self](const PaymentInfo&) {
        if (FreePartOfferView* view = self.Get()) view->SetPurchaseFlag(true);
    });
}

void FreePartOfferView::OnWindowClosed(const std::string& closedWindow) {
    // While mTouchLocked is set, another reward window closing cannot start a second payment.
    if (!Purchased || mTouchLocked || closedWindow != ChapRewardUI::CLASS_NAME) return;
    UIManager::Instance().LockTouch();
    mTouchLocked = true;
    PlayLockOpen();
    SendNotification(NotiName::PLAY_SOUND, std::string(LOCK_OPEN_SOUND));
    Delay(FREE_PART_DELAY, [this] { PayFreePart(); });
}

void FreePartOfferView::PayFreePart() {
    if (mTouchLocked) {
        // Cleared together with the unlock, so the destructor does not release the same lock
        // again.
        mTouchLocked = false;
        UIManager::Instance().UnlockTouch();
    }
    // Cleared before the free part's own reward window shows, so that its closing does not start
    // the sequence over.
    Purchased = false;
    int32_t* owed = OwedFreePart();
    // Paid by the routing or at a start since (a debt already cleared): nothing left to pay.
    if (owed == nullptr || *owed == 0) {
        UIManager::Instance().CloseUIWindow(this, true);
        return;
    }
    const int32_t bought = *owed;
    RewardDataWrapper reward(OfferFreePart::TakeOwed(*owed, bought), false);
    reward.extraInfo = I18N::T(FreeRewardTextKey());
    ChapRewardUI::Show(std::move(reward), FreeRewardTag());
    UIManager::Instance().CloseUIWindow(this, true);
}

std::vector<std::string> FreePartOfferMediator::ListNotificationInterests() const {
    return {NotiName::ONE_SECOND_INTERVAL, NotiName::CLOSED_UI};
}

void FreePartOfferMediator::HandleNotification(const engine::INotification& notification) {
    auto* view = ViewAs<FreePartOfferView>();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    if (notification.GetName() == NotiName::ONE_SECOND_INTERVAL) {
        view->UpdateTimer();
    } else if (notification.GetName() == NotiName::CLOSED_UI) {
        if (const auto* closed = notification.BodyAs<std::string>()) view->OnWindowClosed(*closed);
    }
}

} // namespace merrowin
