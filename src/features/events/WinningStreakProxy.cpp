#include "features/events/WinningStreakProxy.h"

#include "shell/UserProxy.h"

#include <stdexcept>

namespace merrowin {

void WinningStreakProxy::ProcessRecover(int32_t streak) {
    UserProxy* user = UserProxy::Instance();
    if (user == nullptr) throw std::logic_error("UserProxy is not registered");
    WinningStreakVo& vo = user->GetUserData().winningStreakVo;
    vo.winningStreakNumber = streak;
    vo.lastWinningStreakNumber = streak;
    user->SaveUserData2Local();
}

} // namespace merrowin
