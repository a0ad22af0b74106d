/*
 * Keeps the daily video offer's state directly in the player record, with no second copy here to
 * fall out of step. Starting an offer and counting a video change the record and save it, the tick
 * closes the offer when its end time comes, and the queries read the record afresh, giving zero or
 * false while there is no player.
 */
#include "features/daily/EveryDayRvProxy.h"

#include "features/daily/EveryDayRvVo.h"
#include "framework/TimeTool.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

namespace merrowin {

EveryDayRvVo* EveryDayRvProxy::Vo() const {
    UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().everyDayRvVo : nullptr;
}

void EveryDayRvProxy::Tick() {
    EveryDayRvVo* vo = Vo();
    if (!vo) return;
    vo->running = false;
    if (!vo->showToday) return;
    vo->showToday = TimeTool::GetCurTimeStamp() < vo->endAt;
    // Reached only on the tick that ends the offer, because later ticks return above; the record
    // is saved once, not every second.
    if (!vo->showToday) UserProxy::Instance()->SaveUserData2Local();
}

void EveryDayRvProxy::RecordWatched() {
    EveryDayRvVo* vo = Vo();
    if (!vo) return;
    vo->watched += 1;
    if (vo->watched == MaxCount()) vo->completed = true;
    UserProxy::Instance()->SaveUserData2Local();
}

int32_t EveryDayRvProxy::MaxCount() const {
    const auto* rows = TableManager::GetRewardMeterConfig();
    if (!rows) return 0;
    // Takes the row count as the last id, so ids must run from 1 without gaps: three rows look up
    // id 3.
    const Tab_RewardMeterConfig* last =
        TableManager::GetRewardMeterConfigByID(static_cast<int32_t>(rows->size()));
    return last ? last->RvNeed : 0;
}

int32_t EveryDayRvProxy::GetRemainingSeconds() const {
    const EveryDayRvVo* vo = Vo();
    return vo ? static_cast<int32_t>(vo->endAt - TimeTool::GetCurTimeStamp()) : 0;
}

int32_t EveryDayRvProxy::WatchedCount() const {
    const EveryDayRvVo* vo = Vo();
    return vo ? vo->watched : 0;
}

bool EveryDayRvProxy::Completed() const {
    const EveryDayRvVo* vo = Vo();
    return vo && vo->completed;
}

bool EveryDayRvProxy::Running() const {
    const EveryDayRvVo* vo = Vo();
    return vo && vo->running;
}

bool EveryDayRvProxy::ShowToday() const {
    const EveryDayRvVo* vo = Vo();
    return vo && vo->showToday;
}

void EveryDayRvProxy::StartOffer(const std::string& day, int64_t endAt) {
    EveryDayRvVo* vo = Vo();
    if (!vo) return;
    vo->currentDay = day;
    vo->watched = 0;
    vo->completed = false;
    vo->endAt = endAt;
    vo->showToday = true;
    UserProxy::Instance()->SaveUserData2Local();
}

} // namespace merrowin
