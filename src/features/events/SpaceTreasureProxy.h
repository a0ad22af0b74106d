#pragma once

#include "features/events/SpaceTreasureVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UserData.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

struct Tab_SpaceTreasure;

// The space-treasure event (activity 20): a streak of won main levels climbs a tower of platforms, each
// costing its wins; a loss or a level left unwon breaks the streak and drops the progress towards the
// next platform. Each stage (1..3) has its own track whose segment from the loop row on repeats without
// end. The window records the climb and pays the platforms passed.
class SpaceTreasureProxy : public ActivityBaseProxy<SpaceTreasureProxy, SpaceTreasureVo> {
public:
    static constexpr const char* NAME = "SpaceTreasureProxy";
    static constexpr int32_t ACTIVITY_ID = 20;
    // The box icon of a platform, by platform mod 4.
    static constexpr std::array<int32_t, 4> rewardBoxIdx{1, 2, 4, 7};

    SpaceTreasureProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    // The base start, then every track of the table is checked: a track with a gap, no loop row or a
    // platform of no cost is reported (the walks over it stop there).
    void Init() override;
    SpaceTreasureVo* GetActivityVo() override { return &PlayerRecord().spaceTreasureVo; }
    bool IsUnlock() override;
    // A new round; from the second on the stage follows how far the last round climbed. Saves.
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }
    // No round before the activity row's start time.
    bool CheckCondition() override;
    bool ShowRedPoint() override { return false; }

    // The faults of the loaded space_treasure table, one text each; none for a sound table.
    static std::vector<std::string> CheckTracks();

    int32_t GetLevelId() const;
    int32_t GetStageId() const;
    int32_t GetWinStreak() const;
    int32_t GetLastWinStreak() const;
    // The shown progress a break took away, still to be dropped by the window.
    int32_t GetDropWinStreak() const;
    void UpdateLevelId(int32_t id);
    void UpdateStageId(int32_t id);
    int32_t GetCurrentCachedWinStreak() const;
    void SetCurrentCachedWinStreak(int32_t flag);
    int32_t GetRealWinStreak() const { return realWinStreak; }
    void ResetRealWinStreak() { realWinStreak = 0; }

    // The level flow's reports; each acts only while the round runs. Virtual, so a test can watch them.
    // A main level starts: until it is won the streak counts as broken.
    virtual void Interrupt(bool save);
    // A level was won.
    virtual void UpdateWinStreak(int32_t streak);
    // The streak breaks: the wins not yet shown and the progress shown towards the next platform are
    // gone; the progress shown is kept as the drop for the window to play.
    virtual void ResetWinStreak();
    // After a win: the reward scale for the icon, and the icon has a gain to play.
    virtual void Collect(int32_t rewardScale);
    bool GetCollected() const { return bCollected; }
    void FetchLastCollected() { bCollected = false; }
    // The window has played the climb to platform `lv`.
    void UpdateVoInfo(int32_t lv, int32_t lastWinStreak, int32_t winStreak);
    void ResetActivityVo();

    int32_t GetCurStageTaskNum() const;
    const Tab_SpaceTreasure* GetStageLoopTaskCfg() const;
    int32_t GetStageLoopNum() const;
    // The row of a platform; 0 past the track's end when the stage has no loop row.
    int32_t GetTaskIdByLevelId(int32_t levelId) const;
    const Tab_SpaceTreasure* GetSpaceTreasureCfgById(int32_t id) const;
    const Tab_SpaceTreasure* GetSpaceTreasureCfgByLv(int32_t lv) const;
    ItemList GetRewardsByTaskId(int32_t id) const;
    ItemList GetRewardsByLevel(int32_t lv) const { return GetRewardsByTaskId(GetTaskIdByLevelId(lv)); }
    // The platform's cost; 0 when it has no row.
    int32_t GetLevelWinStreak(int32_t lv) const;
    // The first platform the streak cannot pay for; a platform without cost ends the walk there.
    int32_t GetAchieveLevel() const;
    int32_t GetNeedWinStreakToLevel(int32_t lv) const;
    ItemList GetAllRewards(int32_t startLv, int32_t endLv) const;
    // (progress, need) of the platform in reach; no progress while the streak counts as broken.
    std::pair<int32_t, int32_t> GetAccountWinStreak() const;
    static std::pair<int32_t, int32_t> GetRangeDifficultyByStage(int32_t stageId);
    static int32_t GetRewardBoxIconIdx(int32_t lv);
    virtual bool NeedWarningWhenExitGame() const { return IsRunning() && realWinStreak > 0; }

    int32_t realWinStreak = 0; // the wins of the current streak; rebuilt at each level start
    bool bCollected = false;   // a win was counted since the home page's icon last played

private:
    const SpaceTreasureVo* Record() const { return Vo(); }
    static void Save();
};

} // namespace merrowin
