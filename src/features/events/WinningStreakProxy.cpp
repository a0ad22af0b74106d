#include "features/events/WinningStreakProxy.h"

#include "shell/UserProxy.h"

namespace merrowin {

int32_t WinningStreakProxy::WinningStreakNumber() const {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->GetUserData().winningStreakVo.winningStreakNumber : 0;
}

void WinningStreakProxy::ProcessRecover(int32_t streak) {
    UserProxy& user = RegisteredProxy<UserProxy>();
    WinningStreakVo& vo = user.GetUserData().winningStreakVo;
    vo.winningStreakNumber = streak;
    vo.lastWinningStreakNumber = streak;
    user.SaveUserData2Local();
}

} // namespace merrowin
