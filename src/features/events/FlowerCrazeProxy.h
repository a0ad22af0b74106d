#pragma once

#include "features/events/FlowerCrazeVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace merrowin {

// The flower-craze event (activity 9): a round is a fixed chain of free and bought tasks, taken one at
// a time in order; each pays its items, some also pay a stage box, and the last one ends the round.
class FlowerCrazeProxy : public ActivityBaseProxy<FlowerCrazeProxy, FlowerCrazeVo> {
public:
    static constexpr const char* NAME = "FlowerCrazeProxy";
    static constexpr int32_t ACTIVITY_ID = 9;
    static constexpr int32_t FREE_SHOP_ID = -1;

    FlowerCrazeProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    FlowerCrazeVo* GetActivityVo() override { return &PlayerRecord().flowerCrazeVo; }
    bool IsUnlock() override;
    // Starts a round at task 1 and saves it at once.
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }

    int32_t GetCurrentScore() const;
    // The task that can be taken now, -1 when none.
    int32_t GetCurrentTaskId() const;
    int32_t GetLastCompletedTaskId() const;
    // The number of tasks in the chain.
    static int32_t GetMaxId();
    // Completes the current task (the last one ends the round) and saves; the caller pays. Does
    // nothing when the chain is done.
    void CompletedTaskById();

    // Records a paid stage box; the payment that follows saves.
    void ClaimStageRewards(int32_t stageId);
    bool IsStageRewardClaimed(int32_t stageId) const;
    // (score at which the box is reached, task id) for every task carrying a stage box, in chain order.
    static std::vector<std::pair<int32_t, int32_t>> GetStageScores();

    // The items a task pays; none for -1 or a task without a row.
    static std::optional<std::vector<std::vector<int32_t>>> GetTaskRewards(int32_t taskId);

    // A purchase of the current task starts; saves.
    void StartPurchase(int32_t shopId);
    // The task a purchase result of `shopId` buys: the one recorded when it started, else the current
    // task; -1 when there is none.
    int32_t PurchasedTaskId(int32_t shopId) const;
    // The purchase of `taskId` has been paid: completes it when it is still the current task, and
    // forgets the purchase.
    void SettlePurchase(int32_t taskId);

private:
    const FlowerCrazeVo* Record() const;
    static void Save();
};

} // namespace merrowin
