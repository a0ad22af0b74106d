#pragma once

#include "level/Level.h"

#include <vector>

namespace merrowin {

// The level as one ordered list: the garage cells (last of the file first), the tunnel cells (last
// first), then every other cell together with one new cell per vehicle listed in a garage or tunnel,
// sorted by pathIndex (equal indexes keep file order, contents after the map's cells). Overwrites the
// pathIndex of the k-th garage (from 0, file order) with -100 * (k + 1) and of the k-th tunnel with
// -200 * (k + 1), in the level and in the list; a content cell names its container's new index in
// refGaragePathIndex or refTunnelPathIndex. The list holds copies: the board takes it as its own.
std::vector<LevelCell> SortPathIndex(Level& level);

// A copy of every field except pathSwitchForward (left Up) and the two container references (left 0).
LevelCell Clone(const LevelCell& cell);
// A level of Clone copies of the cells, in order.
Level Clone(const Level& level);

// Sets pathIndex of every cell and PathIndex of every garage and tunnel content to 0.
void ClearPathIndex(Level& level);
// The same for colorIndex and ColorIndex.
void ClearColorIndex(Level& level);

} // namespace merrowin
