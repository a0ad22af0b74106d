#pragma once

#include "features/events/RiseUpVo.h"
#include "features/events/TaskLadderProxy.h"

#include <cstdint>

namespace merrowin {

// The rise-up event (activity 4): every won main level counts one (two under the x2 booster) on the
// circus-quest ladder. The player claims the tasks reached in the rise-up window.
class RiseUpProxy : public TaskLadderProxy {
public:
    static constexpr const char* NAME = "RiseUpProxy";
    static constexpr const char* EVENT_NAME = "circus_quest";
    static constexpr int32_t ACTIVITY_ID = 4;

    RiseUpProxy() : TaskLadderProxy(ACTIVITY_ID, NAME, EVENT_NAME) {}

    static RiseUpProxy* Instance() { return RegisteredOrNull<RiseUpProxy>(NAME); }

    // The base start; then a running round, or a completed one with a task unclaimed, trims its ladder
    // to the current table, and a running one neither reports its reached tasks again nor replays its gain.
    void Init() override;
    RiseUpVo* GetActivityVo() override;
    bool IsUnlock() override;
    bool IsShowIcon() override;
    bool ShowRedPoint() override { return HasRewardsToClaim(); }
    void Collect(int32_t count) override;

    // The count before the last collect that changed it; not saved.
    int32_t CollectedLast() const { return mCollectedLast; }
    void FetchLastCollected() { mCollectedLast = Collected(); }
    int32_t GetCollectedCount() const { return Collected(); }
    int32_t GetTaskIdByWinLevels(int32_t count) const { return GetTaskIdByCollected(count); }

    // The round's first pop-up of the rise-up window is still due.
    bool IsNeedPopupAtFirst() const;
    void SetPopupOnceFlag();

protected:
    void OnRoundStart() override;
    std::vector<LadderTask> LadderTasks() const override;
    std::optional<LadderTask> FindTask(int32_t taskId) const override;

private:
    RiseUpVo* Record() const { return static_cast<RiseUpVo*>(Ladder()); }

    int32_t mCollectedLast = 0;
};

} // namespace merrowin
