#pragma once

#include "level/Level.h"

namespace merrowin {

// Calls visit(content) for every vehicle listed in a garage cell and, unless garagesOnly, in a tunnel
// cell of the level, in file order. Works on const and mutable levels.
template <class LevelT, class Visit>
void ForEachContent(LevelT& level, Visit&& visit, bool garagesOnly = false) {
    for (auto& cell : level.cells) {
        if (cell.category == VehicleCategory::Garage) {
            for (auto& content : cell.garageParam.VehicleParam)
                visit(content);
        } else if (cell.category == VehicleCategory::Tunnel && !garagesOnly) {
            for (auto& content : cell.tunnelParam.VehicleParam)
                visit(content);
        }
    }
}

} // namespace merrowin
