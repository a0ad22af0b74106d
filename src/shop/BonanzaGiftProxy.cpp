/*
 * Starts the bonanza gift activity, pays a free part still owed, and leaves the unlock test to
 * UnlockHelper.
 */
#include "shop/BonanzaGiftProxy.h"

#include "shell/UnlockHelper.h"
#include "shop/OfferFreePart.h"

namespace merrowin {

void BonanzaGiftProxy::Init() {
    ActivityProxyCore::Init();
    OfferFreePart::PayOwed(GetActivityVo()->owedFreeShopId, FREE_TAG);
}

bool BonanzaGiftProxy::IsUnlock() {
    return UnlockHelper::IsBonanzaGiftUnlocked();
}

} // namespace merrowin
