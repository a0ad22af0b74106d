#pragma once

#include "features/daily/PassActivityVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserData.h"

#include <cstdint>
#include <unordered_set>
#include <utility>

namespace merrowin {

struct Tab_PassNew;

// The season pass (activity 10). Won main levels add points; the points fill the task rows of the
// pass_new table in order, each with a free and a gold reward (the gold track is bought once a
// round, shop id 15). The last row is the loop task: with the gold track it pays again for every
// further full amount of its points.
class PassProxy : public ActivityBaseProxy<PassProxy, PassActivityVo> {
public:
    static constexpr const char* NAME = "PassActivityProxy";
    static constexpr const char* EVENT_NAME = "journey_pass";
    static constexpr int32_t ACTIVITY_ID = 10;

    PassProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) { mCompletedTaskIds.reserve(20); }

    // Base Init; while a round runs, the icon starts from the saved total and the tasks already
    // reached are remembered, so a restart reports none of them again.
    void Init() override;
    PassActivityVo* GetActivityVo() override { return &PlayerRecord().passActivityVo; }
    bool IsUnlock() override;
    bool IsCompleted() override { return false; }
    // Clears the round, then saves.
    void UpdateActivityVo() override;
    // The row's StartTime ("yyyy-MM-dd HH:mm:ss", local) has passed; empty sets no limit, and an
    // unreadable one keeps the pass closed (logged once).
    bool CheckCondition() override;

    // Adds points while a round runs (otherwise nothing, and nothing is kept), reports each task
    // newly reached once, and saves. Virtual, so a test can watch the level flow's reports.
    virtual void Collect(int32_t points);

    bool IsGoldPassUnlock() { return GetActivityVo()->goldPassUnlocked; }
    // The gold track was bought (shop id 15); saves.
    void ActivateGoldPass();
    bool IsWelcomePopup() { return GetActivityVo()->welcomePopup; }
    // Saves.
    void UpdateWelcomeFlag();

    // The points total the home icon last showed.
    int32_t CollectedLast = 0;
    void FetchLastCollected() { CollectedLast = GetActivityVo()->collectedCount; }
    bool HasCollected() { return GetActivityVo()->collectedCount != CollectedLast; }
    int32_t GetCollectedCount() { return GetActivityVo()->collectedCount - CollectedLast; }

    static constexpr int32_t MinId() { return 1; }
    // The number of normal tasks: every row but the last.
    static int32_t MaxId();
    static int32_t LoopTaskId();
    // Points of every normal task together.
    static int32_t NormalTaskNeed();

    static bool IsTaskCompletedByCollected(int32_t taskId, int32_t collected);
    bool IsTaskCompleted(int32_t taskId) {
        return IsTaskCompletedByCollected(taskId, GetActivityVo()->collectedCount);
    }
    // The task in progress for a points total, or the loop task once every normal task is complete.
    static int32_t GetTaskIdByCollected(int32_t collected);
    int32_t GetCurrentTaskId() { return GetTaskIdByCollected(GetActivityVo()->collectedCount); }
    // (progress, need). A task not reached yet has a negative progress; the loop task's progress is
    // the points past the normal tasks modulo its need, keeping the sign of the points.
    static std::pair<int32_t, int32_t> GetTaskIdProgressByCollected(int32_t taskId, int32_t collected);
    std::pair<int32_t, int32_t> GetTaskIdProgress(int32_t taskId) {
        return GetTaskIdProgressByCollected(taskId, GetActivityVo()->collectedCount);
    }

    bool IsClaimedFree(int32_t taskId);
    bool IsClaimedGold(int32_t taskId);
    // Mark a claim; the caller checks first, and the grant that follows saves.
    void ClaimFree(int32_t taskId) { GetActivityVo()->freeClaimed.push_back(taskId); }
    void ClaimGold(int32_t taskId) { GetActivityVo()->goldClaimed.push_back(taskId); }
    // A claim's items that are granted a moment after its mark: owed until PayOwed, and paid at the
    // next start when the run ends first.
    void Owe(const PassOwedGrant& grant) { GetActivityVo()->owedGrants.push_back(grant); }
    // Grants an owed reward (once; nothing when it is no longer owed) and saves.
    void PayOwed(const PassOwedGrant& grant, bool openPack);

    // Unclaimed rewards in the claim range for a points total (gold ones with the gold track), plus
    // the loop rewards earned and not claimed while the gold track is unlocked.
    int32_t GetClaimableCountByCollected(int32_t collected);
    int32_t GetClaimableCount() { return GetClaimableCountByCollected(GetActivityVo()->collectedCount); }
    // Loop rewards earned and not claimed, with or without the gold track.
    int32_t GetClaimLoopCount();
    // With the gold track, marks the earned loop rewards claimed and returns them (free and gold, card
    // packs substituted, equal items merged); else an empty list. Does not save.
    ItemList ClaimLoopRewards();
    // Marks every claimable reward claimed and returns (free list, gold list), each substituted and
    // merged. Does not save.
    std::pair<ItemList, ItemList> ClaimAll();
    // The first task of the claim range with an unclaimed reward, else the current task.
    int32_t GetTheFirstPosTaskId();

    // The task rows' reward lists as the player gets them: card packs become their configured items
    // while the album does not hand packs out.
    static ItemList RewardsOf(const Tab_PassNew* row, bool free);
    // Last task of the claim range: the tasks a points total lets the player claim, task 1 always.
    static int32_t ClaimRangeEnd(int32_t collected);

private:
    void FetchCompletedTasks();
    void Save();

    std::unordered_set<int32_t> mCompletedTaskIds; // tasks reported as reached in this run
    bool mStartTimeErrorLogged = false;
};

} // namespace merrowin
