/*
 * Decides when the remove-ads gift may be offered and keeps its pop-up mark in the player record.
 */
#include "shop/GiftRemoveAdsProxy.h"

#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferRules.h"

namespace merrowin {

bool GiftRemoveAdsProxy::IsUnlock() {
    return UnlockHelper::IsLimitRemoveAdsUnlock();
}

bool GiftRemoveAdsProxy::CheckCondition() {
    return RegisteredProxy<UserProxy>().InterAdWatched() > 0 && !OfferRules::AdsRemoved();
}

void GiftRemoveAdsProxy::SetPopupUpFlag() {
    GetActivityVo()->hasPopupUp = true;
    // Saved after the write, since saving first would store the old flag.
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

} // namespace merrowin
