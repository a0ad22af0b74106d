/*
 * Hearts grow back from a timestamp held by UserProxy instead of a running counter, so a single
 * Tick can credit many intervals at once, however long ago the last one ran. Spending code calls
 * RecordBeatTimestamp to start the clock, Tick turns whole intervals into hearts, and a full stock
 * sets the stamp back to 0. With hearts missing and the stamp at 0, Tick measures from the epoch
 * and fills everything, so the stamp has to be recorded before the next Tick.
 */
#include "shell/PowerProxy.h"

#include "framework/EventManager.h"
#include "framework/TimeTool.h"
#include "gameplay/GamePlayEvent.h"
#include "services/GameLogManager.h"
#include "shell/ItemManager.h"
#include "shell/ItemType.h"
#include "shell/UserProxy.h"

#include <algorithm>
#include <stdexcept>

namespace merrowin {
namespace {

int32_t Hearts() {
    return RegisteredProxy<UserProxy>().PowerItemNum();
}

int32_t MaxHearts() {
    return RegisteredProxy<UserProxy>().GetMaxPowerCount();
}

} // namespace

void PowerProxy::Init() {
    Tick();
    mFree = IsPowerFree();
}

void PowerProxy::Tick() {
    const bool free = IsPowerFree();
    // Fires only on the change from free to not free. mFree starts false, so a period that ran out
    // before the first Tick sends no event.
    if (!free && mFree) EventManager::Send(GamePlayEvent::PowerFreeEnd{});
    mFree = free;

    UserProxy& user = RegisteredProxy<UserProxy>();
    const int32_t maximum = MaxHearts();
    if (Hearts() > maximum) user.UpdateItemCount(POWER_ITEM_ID, maximum);
    if (Hearts() >= maximum) return;

    const int64_t stamp = user.PowerBeatTimeStamp();
    const int64_t elapsed = TimeTool::GetCurTimeStamp() - stamp;
    if (elapsed < REGENERATION_SECONDS) return;
    // Whole intervals only, bounded by the missing hearts while still 64-bit. With 4000 s elapsed
    // and three hearts missing, 4000 / 1800 gives 2; the stamp then moves 3600 s and the other 400
    // s stay credited.
    const auto regained =
        static_cast<int32_t>(std::min<int64_t>(elapsed / REGENERATION_SECONDS, LeakCount()));
    ItemManager::Instance().AddItem(POWER_ITEM_ID, static_cast<uint16_t>(regained));
    GameLogManager::Instance().SendGetPowerLog(regained, 1);
    if (IsFull())
        ResetBeatTimeStamp();
    else
        // What already elapsed of the interval counts toward the next heart.
        user.SetPowerBeatTimeStamp(stamp + regained * REGENERATION_SECONDS);
}

bool PowerProxy::IsPowerFree() const {
    return TimeTool::GetCurTimeStamp() < GetPowerFreeEndTimeStamp();
}

bool PowerProxy::IsPowerEnough(int32_t count) const {
    return Hearts() >= count;
}

bool PowerProxy::IsFull() const {
    return Hearts() >= MaxHearts();
}

void PowerProxy::RecordBeatTimestamp() {
    UserProxy& user = RegisteredProxy<UserProxy>();
    // A clock already running is left alone, so spending a second heart does not restart the wait
    // for the first.
    if (user.PowerBeatTimeStamp() == 0) user.SetPowerBeatTimeStamp(TimeTool::GetCurTimeStamp());
}

void PowerProxy::ResetBeatTimeStamp() {
    RegisteredProxy<UserProxy>().SetPowerBeatTimeStamp(0);
}

int32_t PowerProxy::LeakCount() const {
    return MaxHearts() - Hearts();
}

int32_t PowerProxy::GetRemainingSeconds() const {
    return static_cast<int32_t>(RegisteredProxy<UserProxy>().PowerBeatTimeStamp() + REGENERATION_SECONDS -
                                TimeTool::GetCurTimeStamp());
}

int64_t PowerProxy::GetRemainingFreeSeconds() const {
    return std::max<int64_t>(GetPowerFreeEndTimeStamp() - TimeTool::GetCurTimeStamp(), 0);
}

int64_t PowerProxy::GetPowerFreeEndTimeStamp() const {
    return RegisteredProxy<UserProxy>().GetLimitedItemEndStamp(ItemType::PowerLimit);
}

} // namespace merrowin
