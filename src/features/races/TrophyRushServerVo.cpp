/*
 * Expands a robot row's win configurations into a string of wins and losses, and checks that a
 * stored record can be played on. The check builds each robot's pattern with the same function the
 * server uses.
 */
#include "features/races/TrophyRushServerVo.h"

#include "tables/TableManager.h"

#include <set>

namespace merrowin {

std::string TrophyRushServerVo::Pattern(int32_t aiId) {
    std::string pattern;
    const Tab_TrophyRushAiconfig* row = TableManager::GetTrophyRushAiconfigByID(aiId);
    if (row == nullptr) return pattern;
    for (int32_t id : row->WinConfig) {
        const Tab_TrophyRushWinconfig* config = TableManager::GetTrophyRushWinconfigByID(id);
        if (config == nullptr) continue;
        // A value of 0 or less stands for losses only, and Bits says how many: Bits 3 adds "000".
        if (config->WinOrLoss <= 0) {
            pattern.append(static_cast<size_t>(std::max(config->Bits, 0)), '0');
            continue;
        }
        std::string digits;
        // Writes the value in binary, highest digit first: 6 gives "110", so two wins and then a
        // loss.
        for (int32_t value = config->WinOrLoss; value > 0; value /= 2)
            digits.insert(digits.begin(), value % 2 == 1 ? '1' : '0');
        pattern += digits;
    }
    return pattern;
}

// Stops at the first problem found. A record without participants passes, as does one without the
// player; two entries with aiId 0 do not.
std::string TrophyRushServerVo::ShapeError() const {
    if (version < 0 || id < 0) return "negative counter";
    if (players.size() > MAX_PLAYERS)
        return std::to_string(players.size()) + " participants in a round of 50";
    std::set<std::string> ids;
    int humans = 0;
    for (const TrophyRushPlayer& p : players) {
        if (!ids.insert(p.userId).second) return "participant \"" + p.userId + "\" appears twice";
        if (p.aiId == 0) {
            ++humans;
            continue;
        }
        const Tab_TrophyRushAiconfig* row = TableManager::GetTrophyRushAiconfigByID(p.aiId);
        if (row == nullptr) return "unknown robot row " + std::to_string(p.aiId);
        if (Pattern(p.aiId).empty()) return "robot row " + std::to_string(p.aiId) + " has an empty pattern";
        // TickAi moves a robot's clock forward by nextSpeed in a loop, so a stored value below 1
        // would keep that loop from advancing.
        if (row->Speed.size() < 2 || row->Speed[0] < 1 || p.nextSpeed < 1)
            return "robot \"" + p.userId + "\" plays faster than a level a second";
        if (row->TrophyNum.size() < 2) return "robot row " + std::to_string(p.aiId) + " has no trophy range";
        if (p.rushCount < 0) return "robot \"" + p.userId + "\" has played a negative number of levels";
    }
    if (humans > 1) return "more than one player";
    return {};
}

} // namespace merrowin
