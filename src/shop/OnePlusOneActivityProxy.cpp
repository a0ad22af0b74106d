/*
 * Holds the state of the one-plus-one offer: a start that settles an owed free part, a price step
 * raised at each finish, and the lookup from that step to the shop row on sale.
 */
#include "shop/OnePlusOneActivityProxy.h"

#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferFreePart.h"

#include <algorithm>

namespace merrowin {

void OnePlusOneActivityProxy::Init() {
    ActivityProxyCore::Init();
    OfferFreePart::PayOwed(GetActivityVo()->owedFreeShopId, FREE_TAG);
}

void OnePlusOneActivityProxy::Finish() {
    // Capped at 2, so repeated finishes give 1, 2, 2 and GetShopId stays at 104003.
    Vo()->level = std::min(Vo()->level + 1, 2);
    ActivityProxyCore::Finish();
}

bool OnePlusOneActivityProxy::IsUnlock() {
    return UnlockHelper::IsOnePlusOneUnlock();
}

void OnePlusOneActivityProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    UserProxy& user = RegisteredProxy<UserProxy>();
    Vo()->isPayNew = user.IsNewBeeForPurchase();
    user.SaveUserData2Local();
}

int32_t OnePlusOneActivityProxy::GetShopId() const {
    const int32_t level = Vo() ? Vo()->level : 0;
    return level >= 2 ? 104003 : level == 1 ? 104002 : 104001;
}

} // namespace merrowin
