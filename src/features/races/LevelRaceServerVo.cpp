/*
 * Ranks the cars of the level race, picks the stage that follows a decided race and checks a
 * stored record. Stage data is looked up in the table by seasonRaceId on each call, so nothing
 * derived from it is cached here. Sort writes the rankings that GetNextRaceId later reads from
 * lastVersionPlayers, so a race must be sorted before it is kept there.
 */
#include "features/races/LevelRaceServerVo.h"

#include "features/races/RaceFields.h"
#include "framework/TimeTool.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {

// A new behaviour row makes both lists stale, so they are emptied with it. The stamp moves to now.
void LevelRacePlayer::SetAiId(int32_t id) {
    aiId = id;
    mEasy.clear();
    mHard.clear();
    lastUpdateTimeStamp = TimeTool::GetCurTimeStamp();
}

int32_t LevelRaceServerVo::MaxProgress() const {
    const Tab_LevelRace* row = TableManager::GetLevelRaceByID(seasonRaceId);
    return row != nullptr ? row->LevelNum : 0;
}

int32_t LevelRaceServerVo::GetNextRaceId(const std::string& userId) const {
    if (seasonRaceId == 0) return FIRST_RACE_ID;
    const Tab_LevelRace* row = TableManager::GetLevelRaceByID(seasonRaceId);
    if (row == nullptr) return FIRST_RACE_ID;
    const LevelRacePlayer* me = FindByUserId(lastVersionPlayers, userId);
    // A player who is absent or short of the goal counts as a loser. With a LevelNum of 10,
    // progress 9 leads to LoseNext, while 10 at ranking 2 leads to WinNext.
    if (me == nullptr || me->progress != row->LevelNum) return row->LoseNext;
    return me->ranking == 1 ? row->FirstWinNext : row->WinNext;
}

void LevelRaceServerVo::Sort() {
    // The order is total (rows are distinct), so the sort needs no buffer.
    std::sort(players.begin(), players.end(), [](const LevelRacePlayer& a, const LevelRacePlayer& b) {
        if (a.progress != b.progress) return a.progress > b.progress;
        if (a.lastUpdateTimeStamp != b.lastUpdateTimeStamp)
            return a.lastUpdateTimeStamp < b.lastUpdateTimeStamp;
        return a.aiId < b.aiId;
    });
    for (size_t i = 0; i < players.size(); ++i)
        players[i].ranking = static_cast<int32_t>(i) + 1;
}

std::string LevelRaceServerVo::ShapeError() const {
    if (version < 0 || id < 0) return "negative counter";
    if (seasonRaceId == 0) {
        if (!players.empty() || !lastVersionPlayers.empty() || signup) return "cars without a stage";
        return {};
    }
    const Tab_LevelRace* row = TableManager::GetLevelRaceByID(seasonRaceId);
    if (row == nullptr) return "unknown stage " + std::to_string(seasonRaceId);
    if (std::string error = CarListShapeError(players, CARS, row->LevelNum, "players"); !error.empty())
        return error;
    // The decided race may come from another stage than seasonRaceId names, so its progress has no
    // goal to be held to. The limit of five cars and the lanes still apply.
    return CarListShapeError(lastVersionPlayers, CARS, ANY_BOUND, "lastVersionPlayers");
}

} // namespace merrowin
