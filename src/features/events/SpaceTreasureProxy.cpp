/*
 * Tracks how far a streak of wins has climbed a tower of platforms, and turns platform numbers
 * into table rows, costs and rewards. The record holds the wins in two parts, those the window has
 * shown (lastWinStreak) and those it has not (winStreak); realWinStreak keeps their sum in memory.
 * The level flow calls Interrupt at a level's start, then UpdateWinStreak or ResetWinStreak, and
 * the window settles both parts later through UpdateVoInfo. Row ids are stage * 100 + position,
 * which the walks over a track rely on.
 */
#include "features/events/SpaceTreasureProxy.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserData.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <map>

namespace merrowin {
namespace {

constexpr int32_t MIN_STAGE = 1;
constexpr int32_t MAX_STAGE = 3;

// Integer division gives a row's stage: ids 201 to 210 all give 2. A table that is not loaded
// counts as 0 rows.
int32_t RowsOfStage(int32_t stageId) {
    int32_t count = 0;
    if (const auto* rows = TableManager::GetSpaceTreasure())
        for (const Tab_SpaceTreasure& row : *rows)
            if (row.Id / 100 == stageId) ++count;
    return count;
}

const Tab_SpaceTreasure* LoopRowOfStage(int32_t stageId) {
    if (const auto* rows = TableManager::GetSpaceTreasure())
        for (const Tab_SpaceTreasure& row : *rows)
            if (row.Id / 100 == stageId && row.LoopTag == 1) return &row;
    return nullptr;
}

} // namespace

void SpaceTreasureProxy::Save() {
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

void SpaceTreasureProxy::Init() {
    ActivityProxyCore::Init();
    for (const std::string& fault : CheckTracks())
        engine::Log::Error("space_treasure table: " + fault);
}

std::vector<std::string> SpaceTreasureProxy::CheckTracks() {
    std::vector<std::string> faults;
    const auto* rows = TableManager::GetSpaceTreasure();
    if (!rows) return faults;
    std::map<int32_t, std::vector<const Tab_SpaceTreasure*>> stages;
    for (const Tab_SpaceTreasure& row : *rows)
        stages[row.Id / 100].push_back(&row);
    for (int32_t stage = MIN_STAGE; stage <= MAX_STAGE; ++stage)
        if (!stages.contains(stage)) faults.push_back("stage " + std::to_string(stage) + " has no rows");
    for (const auto& [stage, track] : stages) {
        const std::string name = "stage " + std::to_string(stage);
        const int32_t n = static_cast<int32_t>(track.size());
        // With n rows the positions must be 1 to n, so a gap shows as a missing row: 201, 202 and
        // 204 make n = 3, and 203 is not found. A duplicate id is caught the same way, because it
        // raises n past the last id.
        for (int32_t k = 1; k <= n; ++k)
            if (!TableManager::GetSpaceTreasureByID(stage * 100 + k))
                faults.push_back(name + " has no row " + std::to_string(stage * 100 + k) +
                                 ": its rows must run from " + std::to_string(stage * 100 + 1) +
                                 " without gaps");
        const auto loops = std::ranges::count_if(track, [](const auto* row) { return row->LoopTag == 1; });
        if (loops != 1)
            faults.push_back(name + " has " + std::to_string(loops) +
                             " rows with LoopTag 1; it needs exactly one");
        for (const Tab_SpaceTreasure* row : track)
            if (row->WinStreak <= 0)
                faults.push_back("row " + std::to_string(row->Id) + " costs " +
                                 std::to_string(row->WinStreak) + " wins; a platform must cost at least 1");
    }
    return faults;
}

bool SpaceTreasureProxy::IsUnlock() {
    return UnlockHelper::IsSpaceTreasureUnlock();
}

// An activity without a row or start time counts as started. An unreadable start time is logged
// and holds the round back.
bool SpaceTreasureProxy::CheckCondition() {
    if (mTab == nullptr || mTab->StartTime.empty()) return true;
    try {
        return TimeTool::ConvertDateStringToTimeStamp(mTab->StartTime) < TimeTool::GetCurTimeStamp();
    } catch (const DateFormatError& e) {
        engine::Log::Error("activity table: row " + std::to_string(mId) + " StartTime: " + e.what() +
                           "; no round starts");
        return false;
    }
}

void SpaceTreasureProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    SpaceTreasureVo& vo = *Vo();
    // The stage is chosen before levelId goes back to 1, because the row reached is worked out
    // from it. With difficulty marks on rows 203 and 206, ending on 203 or below leads to stage 1,
    // 204 to 206 stays on stage 2, and 207 or above leads to stage 3.
    if (vo.isInit >= 1) {
        const int32_t reached = GetTaskIdByLevelId(vo.levelId);
        const auto [first, second] = GetRangeDifficultyByStage(vo.stageId);
        if (reached <= first)
            vo.stageId = std::max(MIN_STAGE, vo.stageId - 1);
        else if (reached > second)
            vo.stageId = std::min(MAX_STAGE, vo.stageId + 1);
    }
    vo.winStreak = 0;
    vo.lastWinStreak = 0;
    // The old tower is gone: there is nothing left to drop.
    vo.dropWinStreak = 0;
    vo.isInit += 1;
    vo.levelId = 1;
    Save();
}

int32_t SpaceTreasureProxy::GetLevelId() const {
    return Record() ? Record()->levelId : 1;
}

int32_t SpaceTreasureProxy::GetStageId() const {
    return Record() ? Record()->stageId : 2;
}

int32_t SpaceTreasureProxy::GetWinStreak() const {
    return Record() ? Record()->winStreak : 0;
}

int32_t SpaceTreasureProxy::GetLastWinStreak() const {
    return Record() ? Record()->lastWinStreak : 0;
}

int32_t SpaceTreasureProxy::GetDropWinStreak() const {
    return Record() ? Record()->dropWinStreak : 0;
}

void SpaceTreasureProxy::UpdateLevelId(int32_t id) {
    if (!Vo()) return;
    Vo()->levelId = id;
    Save();
}

void SpaceTreasureProxy::UpdateStageId(int32_t id) {
    if (!Vo()) return;
    Vo()->stageId = id;
    Save();
}

int32_t SpaceTreasureProxy::GetCurrentCachedWinStreak() const {
    return Record() ? Record()->mCurrentCachedWinStreak : 0;
}

void SpaceTreasureProxy::SetCurrentCachedWinStreak(int32_t flag) {
    if (!Vo()) return;
    Vo()->mCurrentCachedWinStreak = flag;
    Save();
}

// Rebuilds realWinStreak from the record, since the field itself is not part of it. The flag -1 is
// saved at once, so an app closed in mid-level still finds the streak marked as broken;
// UpdateWinStreak sets it back to 1.
void SpaceTreasureProxy::Interrupt(bool) {
    if (!IsRunning()) return;
    SpaceTreasureVo& vo = *Vo();
    realWinStreak = vo.winStreak + vo.lastWinStreak;
    vo.mCurrentCachedWinStreak = -1;
    Save();
}

void SpaceTreasureProxy::UpdateWinStreak(int32_t streak) {
    if (!IsRunning()) return;
    SpaceTreasureVo& vo = *Vo();
    vo.mCurrentCachedWinStreak = 1;
    realWinStreak += streak;
    vo.winStreak += streak;
    // realWinStreak decides when the sums differ, and the part not yet shown is corrected. With 2
    // shown and 1 not, Interrupt makes it 3 and a win of 1 makes it 4; the record then holds 2 +
    // 2, so nothing changes.
    if (realWinStreak != vo.winStreak + vo.lastWinStreak) vo.winStreak = realWinStreak - vo.lastWinStreak;
    Save();
}

void SpaceTreasureProxy::ResetWinStreak() {
    if (!IsRunning()) return;
    SpaceTreasureVo& vo = *Vo();
    // A second break before the window has played the first keeps the drop it still has to show.
    if (vo.lastWinStreak > 0) vo.dropWinStreak = vo.lastWinStreak;
    vo.lastWinStreak = 0;
    vo.winStreak = 0;
    realWinStreak = 0;
    Save();
}

void SpaceTreasureProxy::Collect(int32_t rewardScale) {
    if (!IsRunning()) return;
    mRewardMultiple = rewardScale;
    bCollected = true;
}

void SpaceTreasureProxy::UpdateVoInfo(int32_t lv, int32_t lastWinStreak, int32_t winStreak) {
    if (!Vo()) return;
    SpaceTreasureVo& vo = *Vo();
    vo.levelId = lv;
    vo.lastWinStreak = lastWinStreak;
    vo.winStreak = winStreak;
    vo.mCurrentCachedWinStreak = 0;
    // Cleared with the flag, because a drop left here could be played again once the next
    // Interrupt sets the flag to -1.
    vo.dropWinStreak = 0;
    realWinStreak = lastWinStreak + winStreak;
    Save();
}

void SpaceTreasureProxy::ResetActivityVo() {
    if (!Vo()) return;
    Vo()->winStreak = 0;
    UpdateActivityVo();
}

int32_t SpaceTreasureProxy::GetCurStageTaskNum() const {
    return RowsOfStage(GetStageId());
}

const Tab_SpaceTreasure* SpaceTreasureProxy::GetStageLoopTaskCfg() const {
    return LoopRowOfStage(GetStageId());
}

// Counts the rows from the loop row to the track's end. Stage 2 with ten rows and its loop row at
// 207 gives 200 + 1 + 10 - 207 = 4, the rows 207 to 210.
int32_t SpaceTreasureProxy::GetStageLoopNum() const {
    const Tab_SpaceTreasure* loop = GetStageLoopTaskCfg();
    if (!loop) return 0;
    return GetStageId() * 100 + 1 + GetCurStageTaskNum() - loop->Id;
}

int32_t SpaceTreasureProxy::GetTaskIdByLevelId(int32_t levelId) const {
    const int32_t n = GetCurStageTaskNum();
    if (levelId <= n) return GetStageId() * 100 + levelId;
    const Tab_SpaceTreasure* loop = GetStageLoopTaskCfg();
    const int32_t length = GetStageLoopNum();
    if (!loop || length <= 0) return 0;
    // On a ten-row track looping from 207, platform 11 gives 207, platform 14 gives 210 and
    // platform 15 is back at 207. The check above keeps the modulo from dividing by zero.
    return loop->Id + (levelId - n - 1) % length;
}

const Tab_SpaceTreasure* SpaceTreasureProxy::GetSpaceTreasureCfgById(int32_t id) const {
    return TableManager::GetSpaceTreasureByID(id);
}

const Tab_SpaceTreasure* SpaceTreasureProxy::GetSpaceTreasureCfgByLv(int32_t lv) const {
    return GetSpaceTreasureCfgById(GetTaskIdByLevelId(lv));
}

ItemList SpaceTreasureProxy::GetRewardsByTaskId(int32_t id) const {
    const Tab_SpaceTreasure* row = GetSpaceTreasureCfgById(id);
    if (!row) return {};
    try {
        return StringTool::ParseItemList(row->RewardList);
    } catch (const ItemListFormatError& e) {
        engine::Log::Error("space_treasure row " + std::to_string(id) + ": " + e.what() + "; no reward");
        return {};
    }
}

int32_t SpaceTreasureProxy::GetLevelWinStreak(int32_t lv) const {
    const Tab_SpaceTreasure* row = GetSpaceTreasureCfgByLv(lv);
    return row ? row->WinStreak : 0;
}

// Pays each platform's cost in turn from the recorded one; paying a cost exactly passes that
// platform. At platform 3 with 4 wins and costs of 2 and then 3, the rest goes 4, 2, -1 and the
// answer is platform 4.
int32_t SpaceTreasureProxy::GetAchieveLevel() const {
    int32_t lv = GetLevelId();
    int64_t rest = int64_t{GetWinStreak()} + GetLastWinStreak();
    for (;;) {
        const int32_t cost = GetLevelWinStreak(lv);
        // A platform without cost (a table fault, reported at start) would never end the climb.
        if (cost <= 0) return lv;
        rest -= cost;
        if (rest < 0) return lv;
        ++lv;
    }
}

// Sums the costs from the recorded platform up to, but not including, lv; a platform at or below
// the recorded one needs 0.
int32_t SpaceTreasureProxy::GetNeedWinStreakToLevel(int32_t lv) const {
    int64_t need = 0;
    for (int32_t k = GetLevelId(); k < lv; ++k)
        need += GetLevelWinStreak(k);
    return static_cast<int32_t>(std::min<int64_t>(need, INT32_MAX));
}

ItemList SpaceTreasureProxy::GetAllRewards(int32_t startLv, int32_t endLv) const {
    // The range leaves out endLv: 3 to 5 collects platforms 3 and 4. An empty range still yields
    // startLv's own reward, so PlayWinStreak asks only after a real climb.
    if (endLv <= startLv) return GetRewardsByLevel(startLv);
    ItemList all;
    for (int32_t lv = startLv; lv < endLv; ++lv) {
        ItemList rewards = GetRewardsByLevel(lv);
        all.insert(all.end(), rewards.begin(), rewards.end());
    }
    return all;
}

std::pair<int32_t, int32_t> SpaceTreasureProxy::GetAccountWinStreak() const {
    const int32_t reach = GetAchieveLevel();
    const int32_t total = GetWinStreak() + GetLastWinStreak();
    const int32_t progress = GetCurrentCachedWinStreak() == -1 ? 0 : total - GetNeedWinStreakToLevel(reach);
    return {progress, GetLevelWinStreak(reach)};
}

std::pair<int32_t, int32_t> SpaceTreasureProxy::GetRangeDifficultyByStage(int32_t stageId) {
    std::pair<int32_t, int32_t> range{0, 0};
    // The walk ends at the first missing id. Marks after the second are passed over, and a mark
    // not found leaves its 0.
    for (int32_t id = stageId * 100 + 1;; ++id) {
        const Tab_SpaceTreasure* row = TableManager::GetSpaceTreasureByID(id);
        if (!row) break;
        if (row->DifficultyTag != 1) continue;
        if (range.first == 0)
            range.first = id;
        else if (range.second == 0)
            range.second = id;
    }
    return range;
}

int32_t SpaceTreasureProxy::GetRewardBoxIconIdx(int32_t lv) {
    const int32_t size = static_cast<int32_t>(rewardBoxIdx.size());
    // The second modulo brings a negative remainder back into range: -1 gives -1, then 3. Platform
    // 5 gives index 1, which is icon 2.
    return rewardBoxIdx[static_cast<size_t>(((lv % size) + size) % size)];
}

} // namespace merrowin
