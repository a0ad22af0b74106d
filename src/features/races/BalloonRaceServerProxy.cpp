/*
 * Simulates the race server on the device: it opens and closes rounds, fills a season with robots,
 * moves them and decides when the season ends. Tick derives the state from the round's times and
 * advances timed robots, while SubmitProgress adds the player's wins and then moves the following
 * robots. Both paths end in the same completion check, which moves the entries from players to
 * lastVersionPlayers. Code that runs after that check must therefore look entries up again instead
 * of keeping pointers or references. Changes are written through Save, and progress is announced
 * by notification.
 */
#include "features/races/BalloonRaceServerProxy.h"

#include "engine/Log.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/RaceFields.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/NotiName.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace merrowin {
namespace {

ActivityExclusiveProxy& Exclusive() {
    return RegisteredProxy<ActivityExclusiveProxy>();
}

} // namespace

BalloonRaceServerVo& BalloonRaceServerProxy::Record() const {
    // Before Init the store's record is read directly, so queries never see a null record.
    if (mVo != nullptr) return *static_cast<BalloonRaceServerVo*>(mVo);
    return RegisteredProxy<ServerProxy>().ServerVo.balloonRaceServerVo;
}

bool BalloonRaceServerProxy::IsUnlock() {
    return UnlockHelper::IsBalloonRaceUnlock();
}

void BalloonRaceServerProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    BalloonRaceServerVo& vo = Record();
    vo.signup = false;
    vo.seasonCompleted = false;
    vo.joined = false;
    vo.version += 1;
    // Each completed season adds one to this number, so round 3 starts at 300 and its second
    // season is 301. The client compares it with its stored copy to see that its season has ended.
    vo.seasonVersion = vo.version * 100;
    vo.completeCount = 0;
    Save();
}

void BalloonRaceServerProxy::Tick() {
    if (mTab == nullptr || mVo == nullptr) {
        mState = ActivityState::Locked;
        return;
    }
    const int64_t now = TimeTool::GetCurTimeStamp();
    if (!IsUnlock()) {
        // A locked race cannot start, so a turn that is waiting for it is reported as completed
        // instead of being held.
        if (Exclusive().IsWaitingStart(ACTIVITY_ID)) Exclusive().CompletedActivity(ACTIVITY_ID, now, false);
        mState = ActivityState::Locked;
        return;
    }
    BalloonRaceServerVo& vo = Record();
    // A gap or period stored in the record takes precedence over the table; 0 means the table's
    // value applies.
    const int64_t gap = vo.gap != 0 ? vo.gap : mTab->Gap;
    const int64_t period = vo.period != 0 ? vo.period : mTab->Period;
    if (vo.joined && !vo.seasonCompleted) {
        // The end of a round never cuts a season short.
        mState = ActivityState::Running;
    } else if (now < vo.endAt + gap) {
        if (now < vo.endAt) {
            // An end more than one period away means the round has not begun. With endAt 1000 and
            // period 600, the race is closed at 300 (700 left) and running from 400 (600 left),
            // unless the closed flag is set.
            mState = vo.closed || vo.endAt - now > period ? ActivityState::Closed : ActivityState::Running;
        } else {
            mState = ActivityState::Closed;
            CloseRound(now, gap, true);
        }
    } else {
        mState = ActivityState::Closed;
        // A record that never ran a round has no turn to pass on.
        CloseRound(now, gap, vo.id != 0);
        // Asked only after the old round is closed, so that its turn has been passed on before a
        // new one is taken up.
        if (Exclusive().IsWaitingStart(ACTIVITY_ID)) {
            UpdateActivityVo();
            mState = ActivityState::Running;
        }
    }
    if (mState == ActivityState::Running) TickAiDt();
}

// Runs its body once per round: the closed flag turns later calls from Tick into no-ops, so the
// turn is not passed on twice.
void BalloonRaceServerProxy::CloseRound(int64_t now, int64_t gap, bool passTurn) {
    BalloonRaceServerVo& vo = Record();
    if (vo.closed) return;
    vo.closed = true;
    // Closing early pulls the end forward, and the gap then counts from that moment. With endAt
    // 1000, now 700 and a gap of 100, the turn is passed on with 800 instead of 1100.
    vo.endAt = std::min(vo.endAt, now);
    Save();
    if (passTurn) Exclusive().CompletedActivity(ACTIVITY_ID, vo.endAt + gap, true);
}

void BalloonRaceServerProxy::SignUp(const std::string& userId, const std::string& userName, int32_t avatarId,
                                    int32_t curLevel, int32_t avatarFrameId, int32_t avatarBadgeId) {
    BalloonRaceServerVo& vo = Record();
    vo.signup = true;
    vo.joined = true;
    vo.seasonRaceId = vo.GetNextSeasonRaceId(userId);
    vo.startedLevel = curLevel;
    vo.players.clear();
    BalloonRacePlayer player;
    player.Init(userId, userName, avatarId, 1, avatarFrameId, avatarBadgeId);
    vo.AddPlayer(std::move(player));

    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(vo.seasonRaceId);
    if (row == nullptr) {
        engine::Log::Error("balloon race: no stage row " + std::to_string(vo.seasonRaceId) +
                           "; a season without robots");
    } else {
        RobotPackageDraw package(row->Ai, row->Weight);
        // PlayerNum includes the player, who holds position 1. A value of 5 gives four robots,
        // Player2 to Player5, with identity draws 0 to 3 out of 4.
        for (int32_t i = 2; i <= row->PlayerNum; ++i) {
            BalloonRacePlayer robot;
            RobotIdentity looks = RobotIdentity::Draw(i - 2, row->PlayerNum - 1);
            robot.Init("Player" + std::to_string(i), std::move(looks.name), looks.avatarId, i,
                       looks.avatarFrameId, looks.avatarBadgeId);
            const int32_t aiId = package.Next();
            robot.SetAiId(aiId);
            vo.AddPlayer(std::move(robot));
        }
    }
    // Together with joined, this makes Tick keep the state Running past the round's end until the
    // season completes.
    vo.seasonCompleted = false;
    Save();
}

// Returns the entry's progress after clamping, or 0 when the submission is not accepted: not
// signed up, season already completed, or user unknown.
int32_t BalloonRaceServerProxy::SubmitProgress(const std::string& userId, int32_t progress) {
    BalloonRaceServerVo& vo = Record();
    if (!vo.signup || vo.seasonCompleted || vo.GetPlayerInfoByUserId(userId) == nullptr) return 0;
    AddUserProgress(userId, progress);
    Save();
    const BalloonRacePlayer* entry = FindByUserId(vo.players, userId);
    // If this submission ended the season, the entry has moved to the last season's list, and
    // without this fallback the winning level would report 0.
    if (entry == nullptr) entry = FindByUserId(vo.lastVersionPlayers, userId);
    return entry != nullptr ? entry->progress : 0;
}

// The caller must have checked that the user has an entry, since the pointer is used without a
// test. Progress stays between 0 and the goal: 9 plus 3 with a goal of 10 gives 10.
void BalloonRaceServerProxy::AddUserProgress(const std::string& userId, int32_t progress) {
    BalloonRaceServerVo& vo = Record();
    BalloonRacePlayer* entry = vo.GetPlayerInfoByUserId(userId);
    entry->progress = std::clamp(entry->progress + progress, 0, vo.MaxProgress());
    // Copied before the sort, which can reorder the entries and leave the pointer on another
    // participant.
    const int32_t now = entry->progress;
    vo.Sort();
    SendNotification(NotiName::BALLOON_PROGRESS_UPDATE, BalloonRacePlayerProgressUpdate{userId, now});
    CheckCurSeasonCompleted();
    // Followers react only while the season is open, so a player who reaches the goal has finished
    // before any of them can move.
    if (!vo.seasonCompleted) TickAiFollow(userId);
}

void BalloonRaceServerProxy::CheckCurSeasonCompleted() {
    if (Record().CheckCurSeasonCompleted()) DoSeasonCompleted();
}

void BalloonRaceServerProxy::TickAiFollow(const std::string& followedUserId) {
    BalloonRaceServerVo& vo = Record();
    if (!vo.signup || vo.seasonCompleted) return;
    const BalloonRacePlayer* followed = vo.GetPlayerInfoByUserId(followedUserId);
    if (followed == nullptr) return;
    // Taken by value because a season completed inside the loop empties the list this pointer
    // leads into.
    const int32_t userProgress = followed->progress;
    const int32_t goal = vo.MaxProgress();
    mRecordProgressChangedUserId.clear();
    bool fell = false;
    for (size_t i = 0; i < vo.players.size() && !vo.seasonCompleted; ++i) {
        BalloonRacePlayer& entry = vo.players[i];
        if (entry.aiId != 0) {
            const int32_t before = entry.progress;
            entry.TickAIBehaviorFollow(vo.startedLevel, goal, userProgress);
            // Ids are recorded, not indices, because sorting or completing the season moves the
            // entries.
            if (entry.progress > before) mRecordProgressChangedUserId.push_back(entry.userId);
            fell = fell || entry.progress < before;
        }
        // Checked after each entry, so the first robot to reach the goal ends the season before
        // later ones move. It must stay last in the loop body, since completion empties players
        // and invalidates the entry reference.
        CheckCurSeasonCompleted();
    }
    // A robot set back changes the places too (it is not announced): the leader's box follows them.
    if (mRecordProgressChangedUserId.empty() && fell) vo.Sort();
    AnnounceRises();
}

void BalloonRaceServerProxy::TickAiDt() {
    BalloonRaceServerVo& vo = Record();
    if (!vo.signup || vo.seasonCompleted) return;
    const int32_t goal = vo.MaxProgress();
    // Limits how far one robot may climb in a single tick, which matters when much time has passed
    // since its last update. A goal of 15 allows 8 levels.
    const auto budget = static_cast<int32_t>(std::ceil(goal * 0.5));
    mRecordProgressChangedUserId.clear();
    for (size_t i = 0; i < vo.players.size() && !vo.seasonCompleted; ++i) {
        BalloonRacePlayer& entry = vo.players[i];
        if (entry.aiId != 0) {
            const int32_t before = entry.progress;
            entry.TickAIBehaviorDt(vo.startedLevel, goal, budget);
            if (entry.progress > before) mRecordProgressChangedUserId.push_back(entry.userId);
        }
        CheckCurSeasonCompleted();
    }
    // Ticks in which no robot rises end here, without sorting, notifying or saving.
    if (mRecordProgressChangedUserId.empty()) return;
    AnnounceRises();
    Save();
}

void BalloonRaceServerProxy::AnnounceRises() {
    if (mRecordProgressChangedUserId.empty()) return;
    BalloonRaceServerVo& vo = Record();
    // Sorting comes before the notifications, so listeners that ask for places get the new ones.
    vo.Sort();
    for (const std::string& id : mRecordProgressChangedUserId) {
        const BalloonRacePlayer* entry = FindByUserId(vo.players, id);
        // A rise that completed the season has already moved its entry to the last season's list.
        if (entry == nullptr) entry = FindByUserId(vo.lastVersionPlayers, id);
        if (entry != nullptr)
            SendNotification(NotiName::BALLOON_PROGRESS_UPDATE,
                             BalloonRacePlayerProgressUpdate{id, entry->progress});
    }
}

void BalloonRaceServerProxy::DoSeasonCompleted() {
    BalloonRaceServerVo& vo = Record();
    if (vo.seasonCompleted) return;
    // Places are fixed before the entries move, so the last season's list keeps the final ranking.
    vo.Sort();
    vo.seasonCompleted = true;
    vo.signup = false;
    vo.completeCount += 1;
    vo.seasonVersion += 1;
    vo.lastVersionPlayers = std::move(vo.players);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // sign-up.
    vo.players.clear();
    BalloonRaceActivityProxy* client = BalloonRaceActivityProxy::Instance();
    // From the round's third completed season on, a first place closes the round early. The client
    // still asks for the season it signed up for, whose entries are now in the last season's list.
    if (vo.completeCount >= 3 && client != nullptr && client->IsFirstRanking()) {
        Finish();
        client->Finish();
    }
    const int32_t next = vo.GetNextRaceId(RegisteredProxy<UserProxy>().UserId());
    // The hundreds part of the next stage id is passed on as the level: 205 gives 2, while an id
    // below 100 gives 0 and syncs nothing.
    if (next / 100 != 0 && mTab != nullptr)
        RegisteredProxy<ActivityGroupDiffControllerProxy>().SyncDiffLevel(mTab->Group, next / 100);
}

const std::vector<BalloonRacePlayer>& BalloonRaceServerProxy::GetRacePlayers(int32_t seasonVersion) const {
    return Record().GetRacePlayers(seasonVersion);
}

const BalloonRacePlayer* BalloonRaceServerProxy::GetRacePlayer(int32_t sVersion,
                                                               const std::string& userId) const {
    return FindByUserId(GetRacePlayers(sVersion), userId);
}

const BalloonRacePlayer* BalloonRaceServerProxy::GetRacePlayerByPosition(int32_t sVersion,
                                                                         int32_t position) const {
    return FindByPosition(GetRacePlayers(sVersion), position);
}

const BalloonRacePlayer* BalloonRaceServerProxy::GetRacePlayerByRanking(int32_t sVersion,
                                                                        int32_t ranking) const {
    return AtRanking(GetRacePlayers(sVersion), ranking);
}

void BalloonRaceServerProxy::ResetProgressInUI(int32_t sVersion, const std::string& userId, bool save) {
    auto& list = Record().GetRacePlayers(sVersion);
    for (BalloonRacePlayer& p : list)
        if (p.userId == userId) p.ResetProgressInUI();
    // With save false the change stays in memory until a later Save.
    if (save) Save();
}

void BalloonRaceServerProxy::UpdateEntries(const std::string& userId,
                                           const std::function<void(BalloonRacePlayer&)>& change) {
    if (mState != ActivityState::Running) return;
    BalloonRaceServerVo& vo = Record();
    bool touched = false;
    // The user can have an entry in both the current and the last season. Both are changed, so the
    // two lists agree, and one save covers them. Outside the Running state nothing is changed.
    for (BalloonRacePlayer* entry :
         {vo.GetPlayerInfoByUserId(userId), vo.GetPlayerInfoInLastByUserId(userId)})
        if (entry != nullptr) {
            change(*entry);
            touched = true;
        }
    if (touched) Save();
}

void BalloonRaceServerProxy::UpdateUserName(const std::string& userId, const std::string& userName) {
    UpdateEntries(userId, [&](BalloonRacePlayer& entry) { entry.userName = userName; });
}

void BalloonRaceServerProxy::UpdateAvatarId(const std::string& userId, int32_t avatarId,
                                            int32_t avatarFrameId, int32_t avatarBadgeId) {
    UpdateEntries(userId,
                  [&](BalloonRacePlayer& entry) { entry.SetAvatar(avatarId, avatarFrameId, avatarBadgeId); });
}

void BalloonRaceServerProxy::Save() {
    RegisteredProxy<ServerProxy>().SaveBalloonRaceData();
}

} // namespace merrowin
