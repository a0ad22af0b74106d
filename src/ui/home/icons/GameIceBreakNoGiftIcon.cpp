/*
 * Decides from the gift's proxy and the user's purchases whether the offer is on; if either proxy
 * is missing the icon hides.
 */
#include "ui/home/icons/GameIceBreakNoGiftIcon.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/UserProxy.h"
#include "shop/GiftIceBreakNoAdsProxy.h"

namespace merrowin {

void GameIceBreakNoGiftIcon::OnBind() {
    btnGift = &Child<engine::Button>("btnGift");
    BindTap(*btnGift.Get());
    BindTimer(Child<engine::FontText>(TIMER_PATH));
    AfterBind();
}

void GameIceBreakNoGiftIcon::UpdateShow() {
    GiftIceBreakNoAdsProxy* gift = GiftIceBreakNoAdsProxy::Instance();
    const UserProxy* user = UserProxy::Instance();
    const bool shown =
        gift && user && gift->IsUnlock() && gift->IsRunning() && !user->HasPurchasedRemoveAds();
    // The flag is true only with a non-null gift, which the dereference for the countdown relies
    // on.
    if (SetShown(shown)) WriteTimer(gift->GetRemainingSeconds());
}

} // namespace merrowin
