#include "features/daily/PassProxy.h"

#include "shell/UserProxy.h"

namespace merrowin {

void PassProxy::ActivateGoldPass() {
    GetActivityVo()->goldPassUnlocked = true;
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

} // namespace merrowin
