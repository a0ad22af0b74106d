#include "features/races/BalloonRaceServerVo.h"

#include "tables/TableManager.h"

#include <algorithm>
#include <set>

namespace merrowin {
namespace {

template <class List> auto FindIn(List& list, const std::string& userId) -> decltype(&list.front()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.userId == userId; });
    return it == list.end() ? nullptr : &*it;
}

constexpr int32_t ANY = 1 << 30;

// Participants of one season: ids and positions distinct, positions 1..playerNum, progress within the
// goal, robots with known behaviour rows and the player (aiId 0) at most once. The last season may have
// had another stage than the current one, so its list is held only to the bounds of any stage.
std::string ListShapeError(const std::vector<BalloonRacePlayer>& list, int32_t playerNum, int32_t goal,
                           const char* name) {
    const std::string where = std::string(name) + ": ";
    if (playerNum != ANY && list.size() > static_cast<size_t>(std::max(playerNum, 0)))
        return where + std::to_string(list.size()) + " participants in a stage of " +
               std::to_string(playerNum);
    std::set<int32_t> positions;
    std::set<std::string> ids;
    int players = 0;
    for (const BalloonRacePlayer& p : list) {
        if (p.position < 1 || p.position > playerNum || !positions.insert(p.position).second)
            return where + "position " + std::to_string(p.position) + " is out of range or taken twice";
        if (!ids.insert(p.userId).second) return where + "participant \"" + p.userId + "\" appears twice";
        if (p.progress < 0 || p.progress > goal || p.progressInUI < 0 || p.progressInUI > goal)
            return where + "progress of \"" + p.userId + "\" is outside the goal";
        if (p.aiId == 0)
            ++players;
        else if (TableManager::GetAiconfigByID(p.aiId) == nullptr)
            return where + "unknown behaviour row " + std::to_string(p.aiId);
    }
    if (players > 1) return where + "more than one player";
    return {};
}

} // namespace

int32_t BalloonRaceServerVo::MaxProgress() const {
    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(seasonRaceId);
    return row != nullptr ? row->LevelNum : 0;
}

int32_t BalloonRaceServerVo::GetNextRaceId(const std::string& userId) const {
    const Tab_BalloonRace* row = TableManager::GetBalloonRaceByID(seasonRaceId);
    if (row == nullptr) return 1;
    const BalloonRacePlayer* last = GetPlayerInfoInLastByUserId(userId);
    return last != nullptr && last->progress == row->LevelNum ? row->WinNext : row->FailNext;
}

int32_t BalloonRaceServerVo::GetNextSeasonRaceId(const std::string& userId) const {
    if (seasonRaceId == 0) return 1;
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
    return FindIn(players, userId);
}

BalloonRacePlayer* BalloonRaceServerVo::GetPlayerInfoInLastByUserId(const std::string& userId) {
    return FindIn(lastVersionPlayers, userId);
}

const BalloonRacePlayer* BalloonRaceServerVo::GetPlayerInfoInLastByUserId(const std::string& userId) const {
    return FindIn(lastVersionPlayers, userId);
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
    if (std::string error = ListShapeError(players, row->PlayerNum, row->LevelNum, "players"); !error.empty())
        return error;
    return ListShapeError(lastVersionPlayers, ANY, ANY, "lastVersionPlayers");
}

} // namespace merrowin
