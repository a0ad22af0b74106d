/*
 * Decides when the ice-break gift is open and records its purchase for good.
 */
#include "shop/GiftIceBreakNoAdsProxy.h"

#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"

namespace merrowin {

void GiftIceBreakNoAdsProxy::Finish() {
    ActivityProxyCore::Finish();
    // Has to be set before the save below: IsUnlock reads it and refuses the gift from then on.
    GetActivityVo()->isFinished = true;
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

bool GiftIceBreakNoAdsProxy::IsUnlock() {
    return TodayPack().open && UnlockHelper::IsIceBreakNoAdsUnlock() && !GetActivityVo()->isFinished &&
           !OfferRules::AdsRemoved();
}

OfferRules::DayOffer GiftIceBreakNoAdsProxy::TodayPack() {
    return OfferRules::StarterPackOnDay(OfferRules::StarterPackWindows(), OfferRules::DayIndex());
}

} // namespace merrowin
