/*
 * Looks up the daily offer's proxy afresh on every refresh to decide whether the icon shows, and
 * writes the countdown only when it does.
 */
#include "ui/home/icons/GameWinDailyOfferIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/DailyOfferProxy.h"

namespace merrowin {

void GameWinDailyOfferIcon::OnBind() {
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    btnDailyOffer = &Child<engine::Button>("btnDailyOffer");
    BindTap(*btnDailyOffer.Get());
    AfterBind();
}

void GameWinDailyOfferIcon::UpdateShow() {
    const DailyOfferProxy* offer = DailyOfferProxy::Instance();
    if (SetShown(offer && offer->IsRunning())) UpdateTimer();
}

// With no proxy the label keeps its last text.
void GameWinDailyOfferIcon::UpdateTimer() {
    if (const DailyOfferProxy* offer = DailyOfferProxy::Instance()) WriteTimer(offer->GetRemainingSeconds());
}

} // namespace merrowin
