#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "ui/home/DecorateVo.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace merrowin {

struct Tab_DecorateBuildItem;

// The decoration meta-game (activity 7, A/B group 1 only): won main levels give stars, stars restore the
// buildings of a scene group by group, and numbers of restored buildings pay the scene's rewards.
// Sends no notifications; the windows ask and tell.
class DecorateProxy : public ActivityBaseProxy<DecorateProxy, DecorateVo> {
public:
    static constexpr const char* NAME = "DecorateProxy";
    static constexpr int32_t ACTIVITY_ID = 7;
    static constexpr const char* ABTEST_NAME = "qz_decorate_abtest_20250118";
    static constexpr int32_t GROUP_NOT_ASKED = -100;
    static constexpr int32_t HAND_TIP_INTERVAL = 600; // seconds between two hand tips on the home page
    static constexpr int32_t HAND_TIP_STARS = 10;

    DecorateProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    void Init() override;
    void Close() override;
    DecorateVo* GetActivityVo() override;
    bool IsUnlock() override;
    bool IsShowIcon() override;
    bool ShowRedPoint() override { return IsHaveEnoughStarToBuild(); }
    bool IsCompleted() override { return mCompleted; }
    bool CheckCondition() override { return Record().groupId == 1; }

    static constexpr int32_t MinSceneId() { return 1; }
    static int32_t MaxSceneId();
    int32_t GetCurrentSceneId() const;
    static int32_t GetBuildingCountInScene(int32_t sceneId);
    int32_t GetBuildingCompletedCountBySceneId(int32_t sceneId) const;
    // Throws std::out_of_range for an id without a row.
    bool IsBuildingCompletedById(int32_t buildingId) const;
    bool IsSceneBuildCompleted(int32_t sceneId) const;
    // The unrestored buildings of the scene's lowest unfinished build group, in table order.
    std::vector<int32_t> GetCurrentWaitingBuildingListBySceneId(int32_t sceneId) const;
    void BuildingCompleted(int32_t buildingId);

    static std::vector<int32_t> GetRewardIdListBySceneId(int32_t sceneId);
    int32_t GetCurrentRewardIdBySceneId(int32_t sceneId) const;
    // (done, needed) within the reward's own step; throws std::out_of_range for an unknown reward.
    std::pair<int32_t, int32_t> GetCurrentRewardProgress(int32_t rewardId) const;
    // Opens the shared reward window with the reward's items; a reward already paid is not paid again.
    void ClaimRewards(int32_t rewardId);
    bool IsRewardClaimed(int32_t rewardId) const;
    // The rewards whose thresholds the restored buildings have reached, paid or not, in table order.
    std::vector<int32_t> ReachedRewards() const;
    // Every reached reward that was never paid (its restoration saved, then the run ended before the bar
    // filled), paid through ClaimRewards in table order. The rewards paid.
    std::vector<int32_t> PayReachedRewards();

    // Virtual, so a test can watch the level flow's reports.
    virtual void CollectStar(int32_t count);
    void ConsumeStar(int32_t count) { Record().consumedStar += count; }
    int32_t RemainingStarCount() const;
    static int32_t MaxStarNeed();
    bool IsStarCollectedReachMax() const { return Record().collectedStar >= MaxStarNeed(); }
    bool HasCollected() const { return Record().collectedStar - Record().lastCollectedStar > 0; }
    void FetchLastCollected();
    bool IsHaveEnoughStarToBuild() const;
    bool IsInDecorate() const { return Record().groupId == 1; }
    void ChangeGroupId(int32_t groupId);

    // Virtual, so the tutorial's tests can stand a finished decoration in.
    virtual bool IsGuideStepCompleted(int32_t step) const;
    // Saved at once: a finished guide step must not come back after a crash.
    virtual void GuideStepCompleted(int32_t step);
    bool IsNeedShowHandleTips() const;
    void RecordShowHandleTips();
    bool NeedShowEndPopup() const { return Record().showEndPopup; }
    void EndViewPopup();

    // The build-item row of a building; null when there is none.
    static const Tab_DecorateBuildItem* BuildItem(int32_t buildingId);

private:
    // Bound by Init; before it the player record's own copy.
    const DecorateVo& Record() const { return Vo() ? *Vo() : PlayerRecord().decorateVo; }
    DecorateVo& Record() { return Vo() ? *Vo() : PlayerRecord().decorateVo; }
    void RecomputeCompleted();
    static void Save();

    bool mCompleted = false;
    int64_t mRecordShowTipsStamp = 0;
};

} // namespace merrowin
