#pragma once

#include "features/events/HiddenTreasureVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

namespace merrowin {

struct Tab_HiddenTreasureConfig;
struct Tab_HiddenTreasureReward;

// The hidden-treasure event (activity 19): won main levels earn hoes, hoes dig up the gems hidden
// under a map's blocks, and a map whose gems are all found pays and leads to the next. The maps of a
// round form one stage; each new round moves on to the next stage, starting over at 1 after the last.
class HiddenTreasureProxy : public ActivityBaseProxy<HiddenTreasureProxy, HiddenTreasureVo> {
public:
    static constexpr const char* NAME = "HiddenTreasureProxy";
    static constexpr int32_t ACTIVITY_ID = 19;
    static constexpr const char* RV_POS = "prefab_hiddentreasure_buy";
    static constexpr uint16_t RV_GET_HOE_NUM = 1;
    static constexpr uint16_t COIN_BUY_HOE_NUM = 10;
    static constexpr int32_t ROUND_HOES = 5;

    HiddenTreasureProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    void Init() override;
    HiddenTreasureVo* GetActivityVo() override { return &PlayerRecord().hiddenTreasureVo; }
    bool IsUnlock() override;
    void UpdateActivityVo() override;
    bool IsCompleted() override;
    bool CheckCondition() override;
    // The event shows no red point.
    bool ShowRedPoint() override { return false; }

    // This round's welcome is still to show; kept in step with the record.
    bool NeedShowWelcome = false;
    void UpdateWelcomeFlag();

    int32_t GetCurTaskId() const;
    int32_t GetHoe() const;
    void UpdateHoe(int32_t num);
    const std::vector<int32_t>& GetCollectGemIds() const;
    void UpdateCollectGem(std::vector<int32_t> list);
    const std::vector<int32_t>& GetOpenBlockIdList() const;
    void UpdateOpenBlockIdList(std::vector<int32_t> list);
    const std::vector<PlaceTile>& GetPlaceTiles() const;
    void UpdatePlaceTiles(std::vector<PlaceTile> list);
    // Moves to a map; -1 marks the stage done and leaves the stage number as it is, so the next round
    // moves on to the next stage.
    void UpdateCurTaskId(int32_t taskId);
    // Empties the map state, a reward still due included.
    void ClearStageData();
    bool IsMapRewardDue() const;
    void SetMapRewardDue(bool due);
    bool IsHelpShown() const;
    void SetHelpShown();

    // taskId + 1 when the map table has it, else -1.
    static int32_t GetNextTaskId(int32_t taskId);
    // Lookups of a map row; a map without a row throws std::out_of_range.
    static std::vector<int32_t> GetTreasureMapType(int32_t taskId);
    static std::vector<int32_t> GetTreasureCollectSize(int32_t taskId);
    static int32_t GetGemGroup(int32_t taskId);
    // A map's reward; a bad list is logged and gives nothing (Try: nullopt, so nothing is marked paid).
    static std::vector<std::vector<int32_t>> GetRewardsById(int32_t taskId);
    static std::optional<std::vector<std::vector<int32_t>>> TryRewardsById(int32_t taskId);
    static std::vector<std::vector<int32_t>> GetRewardsByTaskId(int32_t taskId) {
        return GetRewardsById(taskId);
    }
    static std::vector<const Tab_HiddenTreasureConfig*> GetStageGemListById(int32_t taskId);
    static std::vector<int32_t> GetStageGemIdListById(int32_t taskId);

    // Hoes for a won level, `rewardScale` of them while the round runs. Virtual, so a test can watch
    // the level flow's reports.
    virtual void Collect(int32_t rewardScale);
    int32_t GetCollectedCount() const { return collectedCount; }
    void FetchLastCollected() { collectedCount = 0; }

    // Hoes a "hidden_treasure_buy_completed" carries: COIN_BUY_HOE_NUM for a body of 1, RV_GET_HOE_NUM
    // for any other number, none without a number.
    static int32_t HoesBought(const std::any& body);
    // Adds them and saves; returns how many were added.
    int32_t AddBoughtHoes(const std::any& body);

    int32_t collectedCount = 0; // hoes of the last won level, for the home page's icon

private:
    static const Tab_HiddenTreasureReward& MapRow(int32_t taskId);
    const HiddenTreasureVo& Record() const;
    static void Save();

    bool mStartTimeErrorLogged = false;
};

} // namespace merrowin
