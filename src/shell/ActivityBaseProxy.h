#pragma once

#include "engine/Facade.h"
#include "engine/Proxy.h"
#include "shell/ActivityVo.h"

#include <cstdint>
#include <string>

namespace merrowin {

struct Tab_Activity;
class UserData;

enum class ActivityState : int32_t { None = 0, Locked = 1, Running = 2, Completed = 3, Closed = 4 };

// The schedule of one timed activity, shared by every ActivityBaseProxy: its row of the activity table,
// its cycle record inside the player record, and the state recomputed once a second. Each operation
// that Init, Finish and Tick call is virtual, so an activity's overrides take part in the schedule.
class ActivityProxyCore : public engine::Proxy {
public:
    ActivityProxyCore(int32_t activityId, std::string proxyName);

    virtual void Init();
    // The player finished the cycle: closes it now.
    virtual void Finish();
    virtual void Close();
    // The activity's record inside the player record.
    virtual ActivityVo* GetActivityVo() = 0;
    virtual bool IsUnlock() = 0;
    virtual bool IsShowIcon();
    virtual bool IsClosed();
    virtual bool ShowRedPoint();
    // Starts a new cycle in the record; does not save.
    virtual void UpdateActivityVo();
    virtual bool IsCompleted() = 0;
    // An extra condition for starting a new cycle.
    virtual bool CheckCondition();
    virtual void Tick();
    virtual bool IsNeedCloseWhenComplete();

    // The reward scale of the last level result credited to the activity.
    int32_t RewardMultiple() const { return mRewardMultiple; }
    void SetRewardMultiple(int32_t multiple) { mRewardMultiple = multiple; }
    void ResetRewardMultiple() { mRewardMultiple = 1; }

    int32_t ActivityId() const { return mId; }
    ActivityState State() const { return mState; }
    bool IsRunning() const { return mState == ActivityState::Running; }
    // Clears the red point without saving.
    void CloseRedPointFlag();
    // 0 unless the state is Running or Completed.
    int64_t GetRemainingSeconds() const;
    int64_t GetEndAt() const;
    // The end less the table row's period.
    int64_t StartAt() const;
    // The cycle counter.
    int32_t GetId() const;

protected:
    // The player record that holds the cycle records; throws std::logic_error before "init.proxies".
    static UserData& PlayerRecord();

    int32_t mId;
    ActivityState mState = ActivityState::None;
    ActivityVo* mVo = nullptr;          // borrowed from the player record
    const Tab_Activity* mTab = nullptr; // borrowed from the loaded tables
    int32_t mRewardMultiple = 1;
};

// The base of every timed activity: T is the concrete proxy (with its facade name T::NAME), TE its cycle
// record. A subclass supplies GetActivityVo, IsUnlock and IsCompleted.
template <class T, class TE> class ActivityBaseProxy : public ActivityProxyCore {
public:
    // The registered proxy; null before registration.
    static T* Instance() {
        engine::Facade* facade = engine::Facade::TryInstance();
        return facade ? facade->RetrieveProxy<T>(T::NAME) : nullptr;
    }

    TE* GetActivityVo() override = 0;

protected:
    ActivityBaseProxy(int32_t activityId, std::string proxyName)
        : ActivityProxyCore(activityId, std::move(proxyName)) {}

    // The cycle record bound by Init; null before.
    TE* Vo() const { return static_cast<TE*>(mVo); }
};

} // namespace merrowin
