/*
 * Tracks decoration progress in the player's record and answers questions about scenes, buildings,
 * stars and rewards by comparing that record with the build-item and reward tables. CollectStar
 * adds stars from won levels, BuildingCompleted records a restoration, and ClaimRewards pays once
 * a threshold is reached. Building and reward ids carry their scene number in the thousands, which
 * is how rows are grouped. Restorations and claims are saved at once, while collecting or
 * consuming stars only changes the record in memory. Init must run before IsCompleted is asked,
 * because that answer is a cached flag.
 */
#include "ui/home/DecorateProxy.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "services/ABTestManager.h"
#include "shell/GameProxy.h"
#include "shell/RewardDataWrapper.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <string>

namespace merrowin {
namespace {

// Integer division drops the last three digits: building 2013 belongs to scene 2. Reward ids
// follow the same scheme.
constexpr int32_t SceneOf(int32_t id) {
    return id / 1000;
}

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Can be null, so each loop over the rows tests it first and treats a missing table like an empty
// one.
const TableIndex<Tab_DecorateBuildItem>* BuildItems() {
    return TableManager::GetDecorateBuildItem();
}

} // namespace

void DecorateProxy::Save() {
    // Writes the whole user data, of which the decoration record is one part.
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

void DecorateProxy::Init() {
    // The base call comes first because it binds the record that the recomputation reads.
    ActivityProxyCore::Init();
    RecomputeCompleted();
}

void DecorateProxy::Close() {
    // Only players who had unlocked the decoration are owed the end window. The request stays in
    // the record until EndViewPopup clears it.
    if (IsUnlock()) Record().showEndPopup = true;
    ActivityProxyCore::Close();
}

DecorateVo* DecorateProxy::GetActivityVo() {
    DecorateVo& vo = PlayerRecord().decorateVo;
    // Asked once for good: a player outside the test stays outside even if the test starts later.
    if (vo.groupId == GROUP_NOT_ASKED) vo.groupId = ABTestManager::Instance().GetGroupId(ABTEST_NAME);
    // Points into the player's own data, so changes made through it are what Save writes.
    return &vo;
}

bool DecorateProxy::IsUnlock() {
    return UnlockHelper::IsDecorateUnlock();
}

bool DecorateProxy::IsShowIcon() {
    return IsUnlock() && IsInDecorate() && !IsClosed();
}

const Tab_DecorateBuildItem* DecorateProxy::BuildItem(int32_t buildingId) {
    return TableManager::GetDecorateBuildItemByID(buildingId);
}

int32_t DecorateProxy::MaxSceneId() {
    // Stays 0 when there are no rows. Ids 1001, 1002 and 3001 give 3, whatever their order.
    int32_t largest = 0;
    if (const auto* rows = BuildItems())
        for (const Tab_DecorateBuildItem& row : *rows)
            largest = std::max(largest, SceneOf(row.Id));
    return largest;
}

// Walks the scenes in the order the table first mentions them and returns the first unfinished
// one. With scenes 1 and 2 restored and a building left in 3, the result is 3. When everything is
// restored it stays on the last scene visited, so callers must still ask whether that one is
// complete; an empty table gives 0.
int32_t DecorateProxy::GetCurrentSceneId() const {
    int32_t last = 0;
    std::vector<int32_t> seen;
    if (const auto* rows = BuildItems())
        for (const Tab_DecorateBuildItem& row : *rows) {
            const int32_t scene = SceneOf(row.Id);
            // The completeness check goes through the whole table, so a scene is checked once and
            // not again for its other rows.
            if (Contains(seen, scene)) continue;
            seen.push_back(scene);
            if (!IsSceneBuildCompleted(scene)) return scene;
            last = scene;
        }
    return last;
}

int32_t DecorateProxy::GetBuildingCountInScene(int32_t sceneId) {
    int32_t count = 0;
    if (const auto* rows = BuildItems())
        for (const Tab_DecorateBuildItem& row : *rows)
            count += SceneOf(row.Id) == sceneId ? 1 : 0;
    return count;
}

int32_t DecorateProxy::GetBuildingCompletedCountBySceneId(int32_t sceneId) const {
    const auto& done = Record().sceneBuildingDoneList;
    // Uses find because a scene enters the map only with its first restored building; until then
    // the count is 0.
    const auto found = done.find(sceneId);
    return found == done.end() ? 0 : static_cast<int32_t>(found->second.size());
}

bool DecorateProxy::IsBuildingCompletedById(int32_t buildingId) const {
    // The table is asked before the record, so a wrong id is reported instead of passing for an
    // unrestored building.
    if (!BuildItem(buildingId)) throw std::out_of_range("no building for id = " + std::to_string(buildingId));
    const auto& done = Record().sceneBuildingDoneList;
    const auto found = done.find(SceneOf(buildingId));
    return found != done.end() && Contains(found->second, buildingId);
}

// A scene without rows counts as complete, so a gap in the numbering does not hold back
// RecomputeCompleted.
bool DecorateProxy::IsSceneBuildCompleted(int32_t sceneId) const {
    if (const auto* rows = BuildItems())
        for (const Tab_DecorateBuildItem& row : *rows)
            if (SceneOf(row.Id) == sceneId && !IsBuildingCompletedById(row.Id)) return false;
    return true;
}

std::vector<int32_t> DecorateProxy::GetCurrentWaitingBuildingListBySceneId(int32_t sceneId) const {
    std::map<int32_t, std::vector<int32_t>> groups; // ordered by BuildId, each in table order
    if (const auto* rows = BuildItems())
        for (const Tab_DecorateBuildItem& row : *rows)
            if (SceneOf(row.Id) == sceneId) groups[row.BuildId].push_back(row.Id);
    // Only the first group with something left is returned. If group 1 holds 2001 and 2002 and
    // group 2 holds 2003, then with 2001 restored the result is 2002 alone; 2003 appears once 2002
    // is done.
    for (const auto& [buildId, ids] : groups) {
        std::vector<int32_t> waiting;
        for (const int32_t id : ids)
            if (!IsBuildingCompletedById(id)) waiting.push_back(id);
        if (!waiting.empty()) return waiting;
    }
    return {};
}

void DecorateProxy::BuildingCompleted(int32_t buildingId) {
    // Call this once per building: the list's length is the count that rewards are measured
    // against. The entry must be in place before the recomputation, or the cached flag would miss
    // the last restoration.
    Record().sceneBuildingDoneList[SceneOf(buildingId)].push_back(buildingId);
    Save();
    RecomputeCompleted();
}

void DecorateProxy::RecomputeCompleted() {
    // Assumes success and lets the first unfinished scene disprove it. The result is kept so that
    // IsCompleted need not scan the tables.
    mCompleted = true;
    const int32_t last = MaxSceneId();
    for (int32_t scene = MinSceneId(); scene <= last; ++scene)
        if (!IsSceneBuildCompleted(scene)) {
            mCompleted = false;
            return;
        }
}

std::vector<int32_t> DecorateProxy::GetRewardIdListBySceneId(int32_t sceneId) {
    std::vector<int32_t> ids;
    if (const auto* rows = TableManager::GetDecorateReward())
        for (const Tab_DecorateReward& row : *rows)
            if (SceneOf(row.Id) == sceneId) ids.push_back(row.Id);
    return ids;
}

// Picks the first reward whose threshold is not yet reached. With thresholds 3, 6 and 10, four
// restored buildings select the second. Past the final threshold the last reward stays selected,
// and a scene without rewards gives 0.
int32_t DecorateProxy::GetCurrentRewardIdBySceneId(int32_t sceneId) const {
    const std::vector<int32_t> ids = GetRewardIdListBySceneId(sceneId);
    const int32_t done = GetBuildingCompletedCountBySceneId(sceneId);
    for (const int32_t id : ids)
        if (const Tab_DecorateReward* row = TableManager::GetDecorateRewardByID(id);
            row && done < row->BuildDes)
            return id;
    return ids.empty() ? 0 : ids.back();
}

// Thresholds count from the start of the scene, so the previous one is subtracted to get the
// reward's own step. With thresholds 3, 6 and 10 and eight buildings restored, the third reward
// needs 10 - 6 = 4 and has 8 - 6 = 2. The cap stops a full bar from running over. This needs the
// table to list thresholds in rising order.
std::pair<int32_t, int32_t> DecorateProxy::GetCurrentRewardProgress(int32_t rewardId) const {
    const int32_t scene = SceneOf(rewardId);
    const int32_t done = GetBuildingCompletedCountBySceneId(scene);
    int32_t previous = 0;
    for (const int32_t id : GetRewardIdListBySceneId(scene)) {
        const int32_t threshold = TableManager::GetDecorateRewardByID(id)->BuildDes;
        if (id == rewardId) {
            const int32_t needed = threshold - previous;
            return {std::min(done - previous, needed), needed};
        }
        previous = threshold;
    }
    throw std::out_of_range("get current reward progress error for " + std::to_string(rewardId));
}

bool DecorateProxy::IsRewardClaimed(int32_t rewardId) const {
    return Contains(Record().rewardListClaimed, rewardId);
}

void DecorateProxy::ClaimRewards(int32_t rewardId) {
    const Tab_DecorateReward* row = TableManager::GetDecorateRewardByID(rewardId);
    // A reward is paid once, however often its bar fills.
    if (!row || IsRewardClaimed(rewardId)) return;
    // Recorded before the window opens, so anything that asks during the opening already sees the
    // reward as claimed.
    Record().rewardListClaimed.push_back(rewardId);
    RewardDataWrapper reward(StringTool::ParseItemList(row->Reward), false);
    reward.isHaveExtra = true;
    if (auto* window = UIManager::Instance().OpenUIWindow<ChapRewardUI>({}, true))
        window->Refresh({reward, std::string("prefab_decorate_view_") + std::to_string(rewardId)});
    Save();
}

std::vector<int32_t> DecorateProxy::ReachedRewards() const {
    std::vector<int32_t> reached;
    if (const auto* rows = TableManager::GetDecorateReward())
        for (const Tab_DecorateReward& row : *rows)
            if (row.BuildDes > 0 && GetBuildingCompletedCountBySceneId(SceneOf(row.Id)) >= row.BuildDes)
                reached.push_back(row.Id);
    return reached;
}

std::vector<int32_t> DecorateProxy::PayReachedRewards() {
    std::vector<int32_t> paid;
    for (const int32_t id : ReachedRewards()) {
        // ClaimRewards has the same test, but skipping here keeps the log and the returned list to
        // rewards handled in this run.
        if (IsRewardClaimed(id)) continue;
        engine::Log::Info("decoration: paying reward " + std::to_string(id) +
                          ", reached by a restoration whose reward an earlier run did not pay");
        ClaimRewards(id);
        paid.push_back(id);
    }
    return paid;
}

void DecorateProxy::CollectStar(int32_t count) {
    if (!IsRunning()) return;
    DecorateVo& vo = Record();
    const int32_t max = MaxStarNeed();
    const int32_t collected = vo.collectedStar;
    // At the cap the method leaves before touching lastCollectedStar. Below it, the gain is cut to
    // fit: with 100 needed and 98 collected, 5 more give 100 and the earlier count becomes 98, so
    // HasCollected reports a gain.
    if (collected >= max) return;
    vo.collectedStar = std::min(collected + count, max);
    vo.lastCollectedStar = collected;
}

int32_t DecorateProxy::RemainingStarCount() const {
    return std::max(0, Record().collectedStar - Record().consumedStar);
}

int32_t DecorateProxy::MaxStarNeed() {
    int32_t sum = 0;
    if (const auto* rows = BuildItems())
        for (const Tab_DecorateBuildItem& row : *rows)
            sum += row.StarNum;
    return sum;
}

void DecorateProxy::FetchLastCollected() {
    // Evens out the two counts, so HasCollected answers false until more stars come in.
    Record().lastCollectedStar = Record().collectedStar;
    Save();
}

// One affordable building is enough, but only from the group now open in the current scene. With 3
// stars left and waiting costs of 5 and 3, the answer is true; with nothing waiting it is false.
bool DecorateProxy::IsHaveEnoughStarToBuild() const {
    const int32_t remaining = RemainingStarCount();
    for (const int32_t id : GetCurrentWaitingBuildingListBySceneId(GetCurrentSceneId()))
        if (const Tab_DecorateBuildItem* row = BuildItem(id); row && row->StarNum <= remaining) return true;
    return false;
}

void DecorateProxy::ChangeGroupId(int32_t groupId) {
    Record().groupId = groupId;
    Save();
}

bool DecorateProxy::IsGuideStepCompleted(int32_t step) const {
    return Contains(Record().guideStepCompleted, step);
}

void DecorateProxy::GuideStepCompleted(int32_t step) {
    if (IsGuideStepCompleted(step)) return;
    Record().guideStepCompleted.push_back(step);
    Save();
}

// All conditions must hold together, and the user is tested before the level is read. The time
// stamp starts at 0 and is not part of the saved record, so the interval does not delay the first
// tip after a start.
bool DecorateProxy::IsNeedShowHandleTips() const {
    const DecorateVo& vo = Record();
    const UserProxy* user = UserProxy::Instance();
    return vo.groupId == 1 && IsRunning() && user &&
           user->CurLevel() >= UnlockHelper::GetDecorateUnlockLevel() && IsGuideStepCompleted(2) &&
           vo.collectedStar - vo.consumedStar >= HAND_TIP_STARS &&
           TimeTool::GetCurTimeStamp() - mRecordShowTipsStamp >= HAND_TIP_INTERVAL;
}

void DecorateProxy::RecordShowHandleTips() {
    mRecordShowTipsStamp = TimeTool::GetCurTimeStamp();
}

void DecorateProxy::EndViewPopup() {
    Record().showEndPopup = false;
    Save();
}

} // namespace merrowin
