/*
 * Runs the simulated round of the level race: it draws the field at sign-up, moves the cars and
 * ends the race. Opponents move on two paths, TickAiFollow after a step of the player and TickAiDt
 * from Tick; both check for the end after each car and leave notifying to AnnounceRises. EndRace
 * freezes the sorted field in lastVersionPlayers, so its places outlive the next sign-up, which
 * clears players. Sorting reorders players in place, so a pointer to a car may stand on another
 * one afterwards.
 */
#include "features/races/LevelRaceServerProxy.h"

#include "engine/Log.h"
#include "features/races/RaceFields.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/TimeTool.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <cmath>

namespace merrowin {

LevelRaceServerVo& LevelRaceServerProxy::Record() const {
    // Before Init the store's record is read directly, so queries never see a null record.
    if (mVo != nullptr) return *static_cast<LevelRaceServerVo*>(mVo);
    return RegisteredProxy<ServerProxy>().ServerVo.levelRaceServerVo;
}

bool LevelRaceServerProxy::IsUnlock() {
    return UnlockHelper::IsLevelRaceUnlock();
}

void LevelRaceServerProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    LevelRaceServerVo& vo = Record();
    vo.signup = false;
    vo.completed = false;
    vo.joined = false;
    // The new version is what tells the client that the race it joined is over. The old cars stay
    // in players until the next SignUp clears them.
    vo.version += 1;
    Save();
}

void LevelRaceServerProxy::Close() {
    LevelRaceServerVo& vo = Record();
    const int64_t now = TimeTool::GetCurTimeStamp();
    vo.closed = true;
    // A late close keeps the planned end, an early one pulls it to now. With endAt 1000 and a gap
    // of 300, closing at 1200 reports 1300 below, and closing at 900 reports 1200.
    vo.endAt = std::min(vo.endAt, now);
    if (vo.id != 0) {
        // A race out of time is ranked by the progress reached.
        EndRace();
        const int64_t gap = vo.gap != 0 ? vo.gap : (mTab != nullptr ? mTab->Gap : 0);
        RegisteredProxy<ActivityExclusiveProxy>().CompletedActivity(ACTIVITY_ID, vo.endAt + gap, false);
    }
    Save();
}

void LevelRaceServerProxy::Tick() {
    ActivityProxyCore::Tick();
    if (mState == ActivityState::Running) TickAiDt();
}

void LevelRaceServerProxy::SignUp(const std::string& userId, const std::string& userName, int32_t avatarId,
                                  int32_t curLevel, int32_t avatarFrameId, int32_t avatarBadgeId) {
    LevelRaceServerVo& vo = Record();
    vo.signup = true;
    vo.joined = true;
    vo.seasonRaceId = vo.GetNextRaceId(userId);
    vo.startedLevel = curLevel;
    std::vector<int32_t> lanes = {1, 2, 3, 4, 5};
    // Draws without replacement: index 1 of {1, 2, 3, 4, 5} gives lane 2 and leaves {1, 3, 4, 5}.
    // The bound passed is the list's size, so this relies on GetRandom excluding it, and CARS must
    // not exceed the five lanes.
    const auto drawLane = [&lanes] {
        const auto index = static_cast<size_t>(CommonUtils::GetRandom(0, static_cast<int32_t>(lanes.size())));
        const int32_t lane = lanes[index];
        lanes.erase(lanes.begin() + static_cast<std::ptrdiff_t>(index));
        return lane;
    };
    vo.players.clear();
    // aiId stays 0, by which both robot ticks recognise and skip the player.
    LevelRacePlayer me;
    me.userId = userId;
    me.userName = userName;
    me.SetAvatar(avatarId, avatarFrameId, avatarBadgeId);
    me.position = drawLane();
    vo.players.push_back(std::move(me));

    const Tab_LevelRace* row = TableManager::GetLevelRaceByID(vo.seasonRaceId);
    if (row == nullptr)
        engine::Log::Error("level race: no stage row " + std::to_string(vo.seasonRaceId) +
                           "; opponents without behaviour");
    RobotPackageDraw package(row != nullptr ? row->AiGroup : std::vector<int32_t>(),
                             row != nullptr ? row->AiWeight : std::vector<int32_t>());
    for (int32_t i = 0; i < LevelRaceServerVo::CARS - 1; ++i) {
        LevelRacePlayer car;
        car.position = drawLane();
        // Lanes are unique within a race, so these ids are too, and FindByUserId can tell the
        // opponents apart.
        car.userId = "Player" + std::to_string(car.position);
        car.SetLooks(RobotIdentity::Draw(i, LevelRaceServerVo::CARS - 1));
        car.SetAiId(package.Next());
        vo.players.push_back(std::move(car));
    }
    // Replaces the initial ranking of -1 with places from 1.
    vo.Sort();
    vo.completed = false;
    Save();
}

int32_t LevelRaceServerProxy::SubmitProgress(const std::string& userId, int32_t progress) {
    LevelRaceServerVo& vo = Record();
    // AddUserProgress uses the car without a check, so an id not in the field has to be turned
    // away here.
    if (!vo.signup || FindByUserId(vo.players, userId) == nullptr) return 0;
    if (vo.completed) return vo.MaxProgress();
    AddUserProgress(userId, progress);
    Save();
    // Looked up afresh, because the sort in AddUserProgress may have moved the car to another
    // slot.
    const LevelRacePlayer* car = FindByUserId(vo.players, userId);
    return car != nullptr ? car->progress : 0;
}

void LevelRaceServerProxy::AddUserProgress(const std::string& userId, int32_t progress) {
    LevelRaceServerVo& vo = Record();
    LevelRacePlayer* car = FindByUserId(vo.players, userId);
    // A step past the goal is cut: 9 plus 3 with a goal of 10 gives 10. CheckCompleted compares
    // for equality and would miss a car beyond it.
    car->progress = std::clamp(car->progress + progress, 0, vo.MaxProgress());
    car->lastUpdateTimeStamp = TimeTool::GetCurTimeStamp();
    // Copied before the sort, after which the pointer may stand on another car.
    const int32_t now = car->progress;
    vo.Sort();
    SendNotification(NotiName::LEVEL_RACE_PROGRESS_UPDATE, LevelRacePlayerProgressUpdate{userId, now});
    CheckCompleted();
    if (!vo.completed) TickAiFollow(now);
}

void LevelRaceServerProxy::CheckCompleted() {
    const LevelRaceServerVo& vo = Record();
    const int32_t goal = vo.MaxProgress();
    const std::string& me = RegisteredProxy<UserProxy>().UserId();
    int32_t atGoal = 0;
    bool playerAtGoal = false;
    for (const LevelRacePlayer& car : vo.players)
        if (car.progress == goal) {
            ++atGoal;
            playerAtGoal = playerAtGoal || car.userId == me;
        }
    // Two opponents at the goal leave a third place open; a third car there, or the player, ends
    // the race.
    if (atGoal >= 3 || playerAtGoal) EndRace();
}

void LevelRaceServerProxy::EndRace() {
    LevelRaceServerVo& vo = Record();
    // CheckCompleted and Close can both ask for the end. Only the first call in a joined race
    // passes, so the frozen field is not overwritten.
    if (!vo.signup || vo.completed) return;
    vo.Sort();
    vo.completed = true;
    // Taken after the sort, so the copy carries the final places. Saving is left to the caller.
    vo.lastVersionPlayers = vo.players;
    const int32_t next = vo.GetNextRaceId(RegisteredProxy<UserProxy>().UserId());
    // The hundreds of the stage id are passed on as the difficulty: 203 reports 2, while an id
    // below 100 reports nothing.
    if (next / 100 != 0 && mTab != nullptr)
        RegisteredProxy<ActivityGroupDiffControllerProxy>().SyncDiffLevel(mTab->Group, next / 100);
}

void LevelRaceServerProxy::TickAiFollow(int32_t userProgress) {
    LevelRaceServerVo& vo = Record();
    const int32_t goal = vo.MaxProgress();
    mRecordProgressChangedUserId.clear();
    bool fell = false;
    // CheckCompleted may end the race and so sort players in the middle of the loop. The completed
    // test stops the walk then, and car must not be used after that check.
    for (size_t i = 0; i < vo.players.size() && !vo.completed; ++i) {
        LevelRacePlayer& car = vo.players[i];
        if (car.aiId == 0) continue;
        const int32_t before = car.progress;
        car.Car().Follow(vo.startedLevel, goal, userProgress);
        if (car.progress > before) mRecordProgressChangedUserId.push_back(car.userId);
        fell = fell || car.progress < before;
        CheckCompleted();
    }
    // A car set back changes the places too, though it is not announced.
    if (mRecordProgressChangedUserId.empty() && fell) vo.Sort();
    AnnounceRises();
}

void LevelRaceServerProxy::TickAiDt() {
    LevelRaceServerVo& vo = Record();
    if (!vo.signup || vo.completed) return;
    const int32_t goal = vo.MaxProgress();
    // Half the goal, rounded up: a goal of 5 gives 2.5 and so 3. Each opponent is handed the same
    // amount.
    const auto budget = static_cast<int32_t>(std::ceil(goal * 0.5));
    mRecordProgressChangedUserId.clear();
    for (size_t i = 0; i < vo.players.size() && !vo.completed; ++i) {
        LevelRacePlayer& car = vo.players[i];
        if (car.aiId == 0) continue;
        const int32_t before = car.progress;
        car.Car().TimedSteps(vo.startedLevel, goal, budget);
        if (car.progress > before) mRecordProgressChangedUserId.push_back(car.userId);
        CheckCompleted();
    }
    // Tick comes every second, so one in which no car rose is not saved here.
    if (mRecordProgressChangedUserId.empty()) return;
    AnnounceRises();
    Save();
}

void LevelRaceServerProxy::AnnounceRises() {
    if (mRecordProgressChangedUserId.empty()) return;
    LevelRaceServerVo& vo = Record();
    // Sorted before anything is sent, so listeners already read the new places.
    vo.Sort();
    for (const std::string& id : mRecordProgressChangedUserId) {
        const LevelRacePlayer* car = FindByUserId(vo.players, id);
        if (car == nullptr) car = FindByUserId(vo.lastVersionPlayers, id);
        if (car != nullptr)
            SendNotification(NotiName::LEVEL_RACE_PROGRESS_UPDATE,
                             LevelRacePlayerProgressUpdate{id, car->progress});
    }
}

int32_t LevelRaceServerProxy::GetNextRaceId() const {
    return Record().GetNextRaceId(RegisteredProxy<UserProxy>().UserId());
}

const std::vector<LevelRacePlayer>& LevelRaceServerProxy::GetRacePlayers(int32_t version) const {
    return Record().GetRacePlayers(version);
}

const LevelRacePlayer* LevelRaceServerProxy::GetRacePlayer(int32_t version, const std::string& userId) const {
    // The pointer leads into the record's own list, so do not keep it across a sort or a sign-up.
    return FindByUserId(GetRacePlayers(version), userId);
}

const LevelRacePlayer* LevelRaceServerProxy::GetRacePlayerByPosition(int32_t version,
                                                                     int32_t position) const {
    return FindByPosition(GetRacePlayers(version), position);
}

const LevelRacePlayer* LevelRaceServerProxy::GetRacePlayerByRanking(int32_t version, int32_t ranking) const {
    return AtRanking(GetRacePlayers(version), ranking);
}

void LevelRaceServerProxy::ResetProgressInUI(int32_t version, const std::string& userId, bool save) {
    if (LevelRacePlayer* car = FindByUserId(Record().GetRacePlayers(version), userId))
        car->ResetProgressInUI();
    if (save) Save();
}

bool LevelRaceServerProxy::IsHavePlayerReachedTarget() const {
    const LevelRaceServerVo& vo = Record();
    const int32_t goal = vo.MaxProgress();
    // Holds until the arrival has been shown: with a goal of 10, a car at 10 with 8 shown counts,
    // one with 10 shown does not.
    return std::any_of(vo.players.begin(), vo.players.end(), [goal](const auto& car) {
        return car.progress == goal && car.progressInUI < car.progress;
    });
}

void LevelRaceServerProxy::UpdateEntries(const std::string& userId,
                                         const std::function<void(LevelRacePlayer&)>& change) {
    if (mState != ActivityState::Running) return;
    LevelRaceServerVo& vo = Record();
    bool touched = false;
    // After EndRace the player stands in both lists as separate copies, so both are changed, with
    // one save at the end.
    for (LevelRacePlayer* car :
         {FindByUserId(vo.players, userId), FindByUserId(vo.lastVersionPlayers, userId)})
        if (car != nullptr) {
            change(*car);
            touched = true;
        }
    if (touched) Save();
}

void LevelRaceServerProxy::UpdateUserName(const std::string& userId, const std::string& userName) {
    UpdateEntries(userId, [&](LevelRacePlayer& car) { car.userName = userName; });
}

void LevelRaceServerProxy::UpdateAvatarId(const std::string& userId, int32_t avatarId, int32_t avatarFrameId,
                                          int32_t avatarBadgeId) {
    UpdateEntries(userId,
                  [&](LevelRacePlayer& car) { car.SetAvatar(avatarId, avatarFrameId, avatarBadgeId); });
}

void LevelRaceServerProxy::Save() {
    RegisteredProxy<ServerProxy>().SaveLevelRaceData();
}

} // namespace merrowin
