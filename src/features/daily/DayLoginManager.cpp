/*
 * Decides whether the daily login reward can be claimed by comparing the stored claim time with
 * now; without a user the answer is no.
 */
#include "features/daily/DayLoginManager.h"

#include "framework/TimeTool.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"

namespace merrowin {

bool DayLoginManager::IsNewDay() {
    const UserProxy* user = UserProxy::Instance();
    if (!user) return false;
    return TimeTool::SpanADay(user->LastOpenDayLoginTime(), TimeTool::GetCurTimeStamp());
}

bool DayLoginManager::CheckDayLogin() const {
    return UnlockHelper::IsDailyBonusUnlock() && IsNewDay();
}

} // namespace merrowin
