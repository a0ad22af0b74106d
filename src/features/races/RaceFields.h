#pragma once

#include "tables/TableManager.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace merrowin {

// The first entry of a race field with that user id, or null.
template <class List> auto FindByUserId(List& list, const std::string& userId) -> decltype(&list.front()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.userId == userId; });
    return it == list.end() ? nullptr : &*it;
}

// The first entry of a race field in that lane or column, or null.
template <class List> auto FindByPosition(List& list, int32_t position) -> decltype(&list.front()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.position == position; });
    return it == list.end() ? nullptr : &*it;
}

// The entry at a 1-based place of a ranked field, or null past its end.
template <class List> auto AtRanking(List& list, int32_t ranking) -> decltype(&list.front()) {
    if (ranking < 1 || static_cast<size_t>(ranking) > list.size()) return nullptr;
    return &list[static_cast<size_t>(ranking) - 1];
}

// No bound: a list held only to the bounds of any stage.
inline constexpr int32_t ANY_BOUND = 1 << 30;

// The shape of one field of a level-counting race as stored: ids and positions distinct, positions
// 1..playerNum, progress within the goal, robots with known behaviour rows and the player (aiId 0) at
// most once. Empty when it holds, else what breaks it, prefixed with the list's name.
template <class Car>
std::string CarListShapeError(const std::vector<Car>& list, int32_t playerNum, int32_t goal,
                              const char* name) {
    const std::string where = std::string(name) + ": ";
    if (playerNum != ANY_BOUND && list.size() > static_cast<size_t>(std::max(playerNum, 0)))
        return where + std::to_string(list.size()) + " participants in a stage of " +
               std::to_string(playerNum);
    std::set<int32_t> positions;
    std::set<std::string> ids;
    int players = 0;
    for (const Car& p : list) {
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

} // namespace merrowin
