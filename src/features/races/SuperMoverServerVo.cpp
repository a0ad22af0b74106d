/*
 * Checks a stored round in one pass over its participants and words the first broken rule it
 * meets, so later faults stay unreported.
 */
#include "features/races/SuperMoverServerVo.h"

#include "tables/TableManager.h"

#include <set>

namespace merrowin {

std::string SuperMoverServerVo::ShapeError() const {
    if (version < 0 || id < 0) return "negative counter";
    if (players.size() > MAX_PLAYERS) return std::to_string(players.size()) + " participants in a round of 5";
    std::set<std::string> ids;
    int humans = 0;
    for (const SuperMoverPlayer& p : players) {
        if (!ids.insert(p.userId).second) return "participant \"" + p.userId + "\" appears twice";
        if (p.aiId == 0) {
            ++humans;
            continue;
        }
        // The table row comes first: the plan length that bounds addScoreIndex is read from it.
        // The player has left the loop by now, as aiId 0 names no robot.
        const Tab_SupermoverAiconfig* row = TableManager::GetSupermoverAiconfigByID(p.aiId);
        if (row == nullptr) return "unknown robot row " + std::to_string(p.aiId);
        if (row->AddScoreList.empty()) return "robot row " + std::to_string(p.aiId) + " has no score plan";
        // The index is that of the next entry to play: in a plan of 6 entries 0 to 5 pass and 6
        // fails.
        if (p.addScoreIndex < 0 || static_cast<size_t>(p.addScoreIndex) >= row->AddScoreList.size())
            return "robot \"" + p.userId + "\" is at plan entry " + std::to_string(p.addScoreIndex) + " of " +
                   std::to_string(row->AddScoreList.size());
        if (p.nextSpeed < 1) return "robot \"" + p.userId + "\" steps faster than once a second";
        if (p.score < 0 || p.score > p.scoreLimit)
            return "robot \"" + p.userId + "\" has a score outside its limit";
    }
    // A field without a player passes; SelfIndex in the ranking windows answers -1 for it.
    if (humans > 1) return "more than one player";
    return {};
}

} // namespace merrowin
