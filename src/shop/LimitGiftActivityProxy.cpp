/*
 * Controls the limited gift's rounds: the bought mark set in Finish makes CheckCondition fail from
 * then on.
 */
#include "shop/LimitGiftActivityProxy.h"

#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferRules.h"

#include <algorithm>

namespace merrowin {

void LimitGiftActivityProxy::Finish() {
    // The level stops at 2: 0 becomes 1, 1 becomes 2, 2 stays 2.
    Vo()->level = std::min(Vo()->level + 1, 2);
    Vo()->isFinished = true;
    RegisteredProxy<UserProxy>().SaveUserData2Local();
    ActivityProxyCore::Finish();
}

bool LimitGiftActivityProxy::IsUnlock() {
    return UnlockHelper::IsLimitGiftUnlock();
}

void LimitGiftActivityProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    UserProxy& user = RegisteredProxy<UserProxy>();
    Vo()->isPayNew = user.IsNewBeeForPurchase();
    // Not a field of the saved record; clearing it lets each new round pop up once.
    mHasBeenPopupOnce = false;
    user.SaveUserData2Local();
}

bool LimitGiftActivityProxy::CheckCondition() {
    return !Vo()->isFinished && !OfferRules::HasPaid();
}

} // namespace merrowin
