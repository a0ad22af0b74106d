/*
 * Works out the stage, order, lookups and validity of a balloon race record from its stored fields
 * and the stage table. The goal and the follow-up stages are read from the row of seasonRaceId on
 * each call, so that field must keep naming the finished season until the next sign-up has chosen
 * its stage. Pointers returned by the lookups point into the participant lists and last only until
 * those lists change.
 */
#include "features/races/BalloonRaceServerVo.h"

#include "features/races/RaceFields.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {

int32_t BalloonRaceServerVo::MaxProgress() const {
    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(seasonRaceId);
    return row != nullptr ? row->LevelNum : 0;
}

// The last season's result is measured against the current row's LevelNum. A user missing from
// that season counts as not having reached the goal.
int32_t BalloonRaceServerVo::GetNextRaceId(const std::string& userId) const {
    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(seasonRaceId);
    if (row == nullptr) return 1;
    const BalloonRacePlayer* last = GetPlayerInfoInLastByUserId(userId);
    return last != nullptr && last->progress == row->LevelNum ? row->WinNext : row->FailNext;
}

int32_t BalloonRaceServerVo::GetNextSeasonRaceId(const std::string& userId) const {
    if (seasonRaceId == 0) return 1;
    // With version 3 and seasonVersion 300 no season of the round is completed yet, so a next
    // stage of 203 becomes 201. From seasonVersion 301 on, 203 stays.
    const int32_t next = GetNextRaceId(userId);
    // A round starts every tier at its first stage.
    if (seasonVersion == version * 100) return next / 100 * 100 + 1;
    return next;
}

void BalloonRaceServerVo::Sort() {
    std::stable_sort(players.begin(), players.end(),
                     [](const BalloonRacePlayer& a, const BalloonRacePlayer& b) {
                         if (a.progress != b.progress) return a.progress > b.progress;
                         return a.aiId < b.aiId;
                     });
    // Places run from 1 without gaps or shared ranks, even when progress is equal.
    for (size_t i = 0; i < players.size(); ++i)
        players[i].ranking = static_cast<int32_t>(i) + 1;
}

std::vector<BalloonRacePlayer>& BalloonRaceServerVo::GetRacePlayers(int32_t sVersion) {
    return sVersion == seasonVersion ? players : lastVersionPlayers;
}

const std::vector<BalloonRacePlayer>& BalloonRaceServerVo::GetRacePlayers(int32_t sVersion) const {
    return sVersion == seasonVersion ? players : lastVersionPlayers;
}

BalloonRacePlayer* BalloonRaceServerVo::GetPlayerInfoByUserId(const std::string& userId) {
    return FindByUserId(players, userId);
}

BalloonRacePlayer* BalloonRaceServerVo::GetPlayerInfoInLastByUserId(const std::string& userId) {
    return FindByUserId(lastVersionPlayers, userId);
}

const BalloonRacePlayer* BalloonRaceServerVo::GetPlayerInfoInLastByUserId(const std::string& userId) const {
    return FindByUserId(lastVersionPlayers, userId);
}

BalloonRacePlayer* BalloonRaceServerVo::GetPlayerInfoByPosition(int32_t position) {
    auto it =
        std::find_if(players.begin(), players.end(), [&](const auto& p) { return p.position == position; });
    return it == players.end() ? nullptr : &*it;
}

bool BalloonRaceServerVo::CheckCurSeasonCompleted() const {
    const int32_t goal = MaxProgress();
    return std::any_of(players.begin(), players.end(), [goal](const auto& p) { return p.progress == goal; });
}

std::string BalloonRaceServerVo::ShapeError() const {
    if (version < 0 || seasonVersion < 0 || completeCount < 0) return "negative counter";
    if (seasonRaceId == 0) {
        if (!players.empty() || !lastVersionPlayers.empty() || signup) return "participants without a stage";
        return {};
    }
    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(seasonRaceId);
    if (row == nullptr) return "unknown stage " + std::to_string(seasonRaceId);
    // The current list must fit this stage's row. The last season may have been played on another
    // stage, so its list is checked without those bounds.
    if (std::string error = CarListShapeError(players, row->PlayerNum, row->LevelNum, "players");
        !error.empty())
        return error;
    return CarListShapeError(lastVersionPlayers, ANY_BOUND, ANY_BOUND, "lastVersionPlayers");
}

} // namespace merrowin
