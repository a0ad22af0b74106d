/*
 * Tells whether the pick-one gift is unlocked and refreshes the round's record.
 */
#include "shop/PickOneActivityProxy.h"

#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"

namespace merrowin {

bool PickOneActivityProxy::IsUnlock() {
    return UnlockHelper::IsPickOneGiftUnlock();
}

void PickOneActivityProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    UserProxy& user = RegisteredProxy<UserProxy>();
    Vo()->isPayNew = user.IsNewBeeForPurchase();
    // Lets NeedPopup answer true again while the activity is running.
    mHasBeenPopupOnce = false;
    user.SaveUserData2Local();
}

} // namespace merrowin
