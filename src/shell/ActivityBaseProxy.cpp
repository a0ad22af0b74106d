/*
 * Drives a timed activity as a state machine over a saved record. Init binds the table row and the
 * record and must run before Finish or Close, which use the record unchecked. Tick then derives
 * mState from the clock, the record and the group's turn. Close ends a cycle, passes the group's
 * turn on and saves; UpdateActivityVo opens the next cycle.
 */
#include "shell/ActivityBaseProxy.h"

#include "engine/Log.h"
#include "framework/TimeTool.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

namespace merrowin {
namespace {

ActivityExclusiveProxy& Exclusive() {
    return RegisteredProxy<ActivityExclusiveProxy>();
}

} // namespace

UserData& ActivityProxyCore::PlayerRecord() {
    return RegisteredProxy<UserProxy>().GetUserData();
}

ActivityProxyCore::ActivityProxyCore(int32_t activityId, std::string proxyName)
    : engine::Proxy(std::move(proxyName)), mId(activityId) {}

void ActivityProxyCore::Init() {
    mTab = TableManager::GetActivityByID(mId);
    if (mTab == nullptr)
        engine::Log::Error("activity table: no row " + std::to_string(mId) + " for " + GetProxyName() +
                           "; the activity stays locked");
    mVo = GetActivityVo();
    Tick();
}

void ActivityProxyCore::Finish() {
    mState = ActivityState::Closed;
    Close();
}

void ActivityProxyCore::Close() {
    const int64_t now = TimeTool::GetCurTimeStamp();
    mVo->closed = true;
    // The pause counts from the closing moment.
    if (now < mVo->endAt) mVo->endAt = now;
    // A new record has id 0 and closes without using up a turn. With endAt 10000, gap 600 and a
    // close at 8000, endAt is now 8000 and the next turn may start at 8600. The save below covers
    // the turn record too, hence false.
    if (mVo->id != 0) Exclusive().CompletedActivity(mId, mVo->endAt + mVo->gap, false);
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

bool ActivityProxyCore::IsShowIcon() {
    return mState == ActivityState::Running || mState == ActivityState::Completed;
}

bool ActivityProxyCore::IsClosed() {
    return mState == ActivityState::Closed;
}

bool ActivityProxyCore::ShowRedPoint() {
    return false;
}

void ActivityProxyCore::UpdateActivityVo() {
    mVo->period = mTab->Period;
    mVo->gap = mTab->Gap;
    mVo->showRedPoint = true;
    mVo->closed = false;
    mVo->id += 1;
    mVo->endAt = TimeTool::GetCurTimeStamp() + mTab->Period;
    mVo->rewardGroup = ActivityVo::GetRewardGroup();
}

bool ActivityProxyCore::CheckCondition() {
    return true;
}

void ActivityProxyCore::Tick() {
    // Without its table row or record the activity cannot be scheduled (reported by Init).
    if (mTab == nullptr || mVo == nullptr) {
        mState = ActivityState::Locked;
        return;
    }
    const int64_t now = TimeTool::GetCurTimeStamp();
    if (!IsUnlock()) {
        // A locked activity passes its group's turn on at once.
        if (Exclusive().IsWaitingStart(mId)) Exclusive().CompletedActivity(mId, now, false);
        mState = ActivityState::Locked;
        return;
    }

    // Seconds since the end. With endAt 1000 and gap 100, a clock of 950 gives -50 (cycle open),
    // 1040 gives 40 (pause) and 1100 gives 100 (a new cycle may start). A new record has endAt 0,
    // so d is the whole unix time and takes the first branch.
    const int64_t d = now - mVo->endAt;
    const int64_t gap = mVo->gap != 0 ? mVo->gap : mTab->Gap;
    const int64_t period = mVo->period != 0 ? mVo->period : mTab->Period;
    if (d >= gap) {
        // The cycle and its pause are over, or no cycle ever ran.
        if (!mVo->closed) {
            mState = ActivityState::Closed;
            Close();
        }
        // The turn is asked for after Close, which may just have passed it to another activity.
        // Unless Loop is 1, only the first cycle can start, while id is still 0.
        if (Exclusive().IsWaitingStart(mId) && (mVo->id == 0 || mTab->Loop == 1) && CheckCondition()) {
            UpdateActivityVo();
            mState = ActivityState::Running;
        }
        if (mState == ActivityState::None) mState = ActivityState::Closed;
    } else if (d >= 0) {
        mState = ActivityState::Closed;
        if (!mVo->closed) Close();
    } else if (mVo->closed || d < -period) {
        // Besides closed records this catches an end more than a period ahead, as after the clock
        // was set back: period 3600, endAt 10000 and now 6000 give d = -4000. The record is left
        // alone, so the cycle can resume once the clock catches up.
        mState = ActivityState::Closed;
    } else {
        mState = IsCompleted() ? ActivityState::Completed : ActivityState::Running;
        if (mState == ActivityState::Completed && IsNeedCloseWhenComplete()) {
            mState = ActivityState::Closed;
            if (!mVo->closed) Close();
        }
    }
}

// With this default a completed cycle closes within the same Tick, so Tick leaves Completed
// standing only where an override returns false.
bool ActivityProxyCore::IsNeedCloseWhenComplete() {
    return true;
}

void ActivityProxyCore::CloseRedPointFlag() {
    if (mVo != nullptr) mVo->showRedPoint = false;
}

int64_t ActivityProxyCore::GetRemainingSeconds() const {
    if (mState != ActivityState::Running && mState != ActivityState::Completed) return 0;
    return mVo->endAt - TimeTool::GetCurTimeStamp();
}

int64_t ActivityProxyCore::GetEndAt() const {
    return mVo != nullptr ? mVo->endAt : 0;
}

int64_t ActivityProxyCore::StartAt() const {
    return GetEndAt() - (mTab != nullptr ? mTab->Period : 0);
}

int32_t ActivityProxyCore::GetId() const {
    return mVo != nullptr ? mVo->id : 0;
}

} // namespace merrowin
