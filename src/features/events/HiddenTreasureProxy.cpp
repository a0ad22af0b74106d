/*
 * Keeps the state of the hidden-treasure event inside the player's saved record and answers
 * questions about its maps from the tables. Reads go through Record, which falls back step by step
 * so that they work before the event's own record is set. Methods that change the record save it
 * before they return, so several changes that belong together are made in one method with one
 * save. Task ids join stage and map: id 203 is map 3 of stage 2. A new round opens the next stage,
 * and GetNextTaskId steps through the maps within it.
 */
#include "features/events/HiddenTreasureProxy.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/NotiName.h"
#include "shell/GameProxy.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <stdexcept>
#include <string>

namespace merrowin {

namespace {

const HiddenTreasureVo& EmptyRecord() {
    static const HiddenTreasureVo empty;
    return empty;
}

} // namespace

// Tries the attached record, then the one in the user data, then a shared empty one. The result is
// a reference to live data, so a later change to the record shows through it.
const HiddenTreasureVo& HiddenTreasureProxy::Record() const {
    if (Vo() != nullptr) return *Vo();
    const UserProxy* user = UserProxy::Instance();
    return user ? user->GetUserData().hiddenTreasureVo : EmptyRecord();
}

void HiddenTreasureProxy::Save() {
    // The event has no file of its own: its record is part of the user data, so the whole of that
    // is written.
    RegisteredProxy<UserProxy>().SaveUserData2Local();
}

void HiddenTreasureProxy::Init() {
    ActivityProxyCore::Init();
    NeedShowWelcome = !Record().welcomeShowed;
}

bool HiddenTreasureProxy::IsUnlock() {
    return UnlockHelper::IsHiddenTreasureUnlock();
}

bool HiddenTreasureProxy::IsCompleted() {
    // Round ids start at 0 and only grow: a round ends by its time or by Finish, never by itself.
    return Record().id < 0;
}

bool HiddenTreasureProxy::CheckCondition() {
    // No table row or an empty start time means no time limit, so the condition holds.
    if (mTab == nullptr || mTab->StartTime.empty()) return true;
    try {
        return TimeTool::ConvertDateStringToTimeStamp(mTab->StartTime) < TimeTool::GetCurTimeStamp();
    } catch (const DateFormatError&) {
        // The flag keeps repeated checks of the same bad date from filling the log.
        if (!mStartTimeErrorLogged) {
            mStartTimeErrorLogged = true;
            engine::Log::Error("activity table: row " + std::to_string(ACTIVITY_ID) + " StartTime '" +
                               mTab->StartTime + "' is not a date; the hidden treasure stays closed");
        }
        return false;
    }
}

void HiddenTreasureProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    HiddenTreasureVo& vo = *Vo();
    vo.welcomeShowed = false;
    NeedShowWelcome = true;
    vo.stageId += 1;
    // The first map of the new stage: going from stage 1 to 2 gives 2 * 100 + 1 = 201. When the
    // table has no such row, the round starts over at 101 and stage 1.
    vo.curTaskId = vo.stageId * 100 + 1;
    if (TableManager::GetHiddenTreasureRewardByID(vo.curTaskId) == nullptr) {
        vo.curTaskId = 101;
        vo.stageId = 1;
    }
    // Hoes left from the last round are overwritten, not added to. The lists below are cleared
    // with them because they describe a map of the old round.
    vo.hoe = ROUND_HOES;
    vo.collectGemIds.clear();
    vo.openBlockIdList.clear();
    vo.placeTiles.clear();
    vo.mapRewardDue = false;
    Save();
}

void HiddenTreasureProxy::UpdateWelcomeFlag() {
    GetActivityVo()->welcomeShowed = true;
    NeedShowWelcome = false;
    Save();
}

int32_t HiddenTreasureProxy::GetCurTaskId() const {
    return Record().curTaskId;
}

int32_t HiddenTreasureProxy::GetHoe() const {
    return Record().hoe;
}

// Takes the new total, not a difference; AddBoughtHoes shows how to add to it.
void HiddenTreasureProxy::UpdateHoe(int32_t num) {
    GetActivityVo()->hoe = num;
    Save();
}

const std::vector<int32_t>& HiddenTreasureProxy::GetCollectGemIds() const {
    return Record().collectGemIds;
}

// Replaces the whole list. It is taken by value, so a caller can pass a changed copy of what
// GetCollectGemIds returned without touching the record it is reading.
void HiddenTreasureProxy::UpdateCollectGem(std::vector<int32_t> list) {
    GetActivityVo()->collectGemIds = std::move(list);
    Save();
}

const std::vector<int32_t>& HiddenTreasureProxy::GetOpenBlockIdList() const {
    return Record().openBlockIdList;
}

void HiddenTreasureProxy::UpdateOpenBlockIdList(std::vector<int32_t> list) {
    GetActivityVo()->openBlockIdList = std::move(list);
    Save();
}

const std::vector<PlaceTile>& HiddenTreasureProxy::GetPlaceTiles() const {
    return Record().placeTiles;
}

void HiddenTreasureProxy::UpdatePlaceTiles(std::vector<PlaceTile> list) {
    GetActivityVo()->placeTiles = std::move(list);
    Save();
}

void HiddenTreasureProxy::UpdateCurTaskId(int32_t taskId) {
    HiddenTreasureVo& vo = *GetActivityVo();
    // Integer division recovers the stage: 203 / 100 = 2. A negative id, such as the -1 from
    // GetNextTaskId, must not reach it: -1 / 100 is 0, and the next round would then open stage 1
    // again instead of the stage after this one.
    if (taskId >= 0) vo.stageId = taskId / 100;
    vo.curTaskId = taskId;
    Save();
}

// Forgets the layout, the opened blocks, the gems and the owed reward together, as all four belong
// to one map. The task id and the hoes stay.
void HiddenTreasureProxy::ClearStageData() {
    HiddenTreasureVo& vo = *GetActivityVo();
    vo.placeTiles.clear();
    vo.openBlockIdList.clear();
    vo.collectGemIds.clear();
    vo.mapRewardDue = false;
    Save();
}

bool HiddenTreasureProxy::IsMapRewardDue() const {
    return Record().mapRewardDue;
}

void HiddenTreasureProxy::SetMapRewardDue(bool due) {
    GetActivityVo()->mapRewardDue = due;
    Save();
}

bool HiddenTreasureProxy::IsHelpShown() const {
    return Record().helpPop;
}

void HiddenTreasureProxy::SetHelpShown() {
    GetActivityVo()->helpPop = true;
    Save();
}

// Throws for an id without a row, including the -1 that follows the last map, so callers of the
// lookups below must check for the end of the stage first.
const Tab_HiddenTreasureReward& HiddenTreasureProxy::MapRow(int32_t taskId) {
    const Tab_HiddenTreasureReward* row = TableManager::GetHiddenTreasureRewardByID(taskId);
    if (row == nullptr) throw std::out_of_range("hidden_treasure_reward: no row " + std::to_string(taskId));
    return *row;
}

int32_t HiddenTreasureProxy::GetNextTaskId(int32_t taskId) {
    // Only the very next id is tried, so a gap ends the stage: with rows 101, 102 and 104, the map
    // after 102 is -1.
    return TableManager::GetHiddenTreasureRewardByID(taskId + 1) != nullptr ? taskId + 1 : -1;
}

std::vector<int32_t> HiddenTreasureProxy::GetTreasureMapType(int32_t taskId) {
    return MapRow(taskId).MapSize;
}

std::vector<int32_t> HiddenTreasureProxy::GetTreasureCollectSize(int32_t taskId) {
    return MapRow(taskId).CollectionMapSize;
}

int32_t HiddenTreasureProxy::GetGemGroup(int32_t taskId) {
    return MapRow(taskId).GemGroup;
}

std::vector<std::vector<int32_t>> HiddenTreasureProxy::GetRewardsById(int32_t taskId) {
    // Turns a failed parse into an empty list; use TryRewardsById where the two must be told
    // apart.
    return TryRewardsById(taskId).value_or(std::vector<std::vector<int32_t>>{});
}

std::optional<std::vector<std::vector<int32_t>>> HiddenTreasureProxy::TryRewardsById(int32_t taskId) {
    return StringTool::TryParseItemList(MapRow(taskId).Reward,
                                        "hidden treasure: map " + std::to_string(taskId) + " Reward");
}

std::vector<const Tab_HiddenTreasureConfig*> HiddenTreasureProxy::GetStageGemListById(int32_t taskId) {
    const int32_t group = MapRow(taskId).GemGroup;
    std::vector<const Tab_HiddenTreasureConfig*> gems;
    // Without the table the list is empty. The pointers lead into the table's own rows, so they
    // are good only as long as those rows stay in place.
    if (const auto* rows = TableManager::GetHiddenTreasureConfig())
        for (const Tab_HiddenTreasureConfig& row : *rows)
            if (row.GemGroup == group) gems.push_back(&row);
    return gems;
}

std::vector<int32_t> HiddenTreasureProxy::GetStageGemIdListById(int32_t taskId) {
    std::vector<int32_t> ids;
    for (const Tab_HiddenTreasureConfig* row : GetStageGemListById(taskId))
        ids.push_back(row->GemID);
    return ids;
}

void HiddenTreasureProxy::Collect(int32_t rewardScale) {
    if (!IsRunning()) return;
    mRewardMultiple = rewardScale;
    // The scale is itself the number of hoes: a scale of 3 adds 3. Outside a running round nothing
    // is added and no message is sent.
    GetActivityVo()->hoe += rewardScale;
    collectedCount = rewardScale;
    Save();
    // Not the purchase's message: a window counting bought hoes must not count these again.
    SendNotification(NotiName::HIDDEN_TREASURE_HOE_COLLECTED);
}

int32_t HiddenTreasureProxy::HoesBought(const std::any& body) {
    // The cast matches the exact type only: an empty body or another integer type gives null and
    // counts as no hoes. That is why callers write int32_t{0} or int32_t{1}.
    const int32_t* flag = std::any_cast<int32_t>(&body);
    if (flag == nullptr) return 0;
    // A flag of 1 stands for the coin purchase; any other value counts as the video.
    return *flag == 1 ? COIN_BUY_HOE_NUM : RV_GET_HOE_NUM;
}

int32_t HiddenTreasureProxy::AddBoughtHoes(const std::any& body) {
    const int32_t hoes = HoesBought(body);
    if (hoes > 0) UpdateHoe(GetHoe() + hoes);
    return hoes;
}

} // namespace merrowin
