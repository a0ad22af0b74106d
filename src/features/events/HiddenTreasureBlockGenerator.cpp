/*
 * Fills a square grid with gem rectangles in two phases that share placedTiles, grid and one
 * random engine. InitBlockMap sorts the gems and drops them one by one at random spots until one
 * finds no room; from that gem on, the backtracking Search decides, first around the present
 * layout and then, through PlaceAll, on an empty grid. The grid must mirror placedTiles at the end
 * of each step, since later gems test only the grid for room. The helpers read mapSize, so it has
 * to be set before any of them runs.
 */
#include "features/events/HiddenTreasureBlockGenerator.h"

#include "framework/TimeTool.h"

#include <algorithm>

namespace merrowin {

HiddenTreasureBlockGenerator& HiddenTreasureBlockGenerator::Instance() {
    // Seeded once: reseeding from the clock's milliseconds at every map would repeat layouts made
    // within the same millisecond of different seconds.
    static HiddenTreasureBlockGenerator instance(
        static_cast<uint32_t>(TimeTool::GetCurTimeStampFromMilliseconds()));
    return instance;
}

// The short side comes first in each pair, which Orientations relies on to call {a, b} the
// standing form. Ids 5 and 6 both give {1, 4}, so they count as one shape wherever shapes are
// compared.
std::pair<int32_t, int32_t> HiddenTreasureBlockGenerator::GetTileTypeById(int32_t id) {
    switch (id) {
    case 3:
    case 4:
        return {1, 3};
    case 5:
    case 6:
        return {1, 4};
    case 7:
    case 8:
        return {2, 2};
    case 9:
    case 10:
        return {2, 3};
    case 11:
    case 12:
        return {3, 3};
    default:
        return {1, 2};
    }
}

int32_t HiddenTreasureBlockGenerator::GetTileSize(int32_t id) {
    const auto [a, b] = GetTileTypeById(id);
    return a * b;
}

std::vector<HiddenTreasureBlockGenerator::Footprint>
HiddenTreasureBlockGenerator::Orientations(int32_t id) const {
    const auto [a, b] = GetTileTypeById(id);
    std::vector<Footprint> result;
    // The grid is square, so both orientations fit or neither does; a gem with a side longer than
    // the map gets an empty list and so no candidates.
    if (a <= mapSize && b <= mapSize) {
        result.push_back({a, b}); // standing
        if (a != b) result.push_back({b, a});
    }
    return result;
}

bool HiddenTreasureBlockGenerator::CheckArea(const Grid& area, int32_t x, int32_t y, int32_t width,
                                             int32_t height) const {
    for (int32_t i = x; i < x + width; ++i)
        for (int32_t j = y; j < y + height; ++j)
            if (area[static_cast<size_t>(i)][static_cast<size_t>(j)]) return false;
    return true;
}

void HiddenTreasureBlockGenerator::Mark(Grid& area, const PlaceTile& tile, bool taken) {
    for (int32_t i = tile.x; i < tile.x + tile.width; ++i)
        for (int32_t j = tile.y; j < tile.y + tile.height; ++j)
            area[static_cast<size_t>(i)][static_cast<size_t>(j)] = taken;
}

bool HiddenTreasureBlockGenerator::TryPlaceRandomTile(int32_t id) {
    const auto [a, b] = GetTileTypeById(id);
    std::uniform_int_distribution<int32_t> coin(0, 1);
    for (int32_t attempt = 0; attempt < RANDOM_ATTEMPTS; ++attempt) {
        const bool standing = coin(mRandom) == 1;
        const int32_t width = standing ? a : b;
        const int32_t height = standing ? b : a;
        // Also keeps the upper bounds below from going negative, which the distribution does not
        // allow. A gem too long for the map uses up its attempts here and ends in false.
        if (width > mapSize || height > mapSize) continue;
        const int32_t x = std::uniform_int_distribution<int32_t>(0, mapSize - width)(mRandom);
        const int32_t y = std::uniform_int_distribution<int32_t>(0, mapSize - height)(mRandom);
        if (!CheckArea(grid, x, y, width, height)) continue;
        placedTiles.emplace_back(id, x, y, width, height);
        Mark(grid, placedTiles.back(), true);
        return true;
    }
    return false;
}

bool HiddenTreasureBlockGenerator::Search(const std::vector<int32_t>& ids, size_t index, Grid& area,
                                          std::vector<PlaceTile>& out) {
    if (index == ids.size()) return true;
    int32_t remaining = 0;
    for (size_t i = index; i < ids.size(); ++i)
        remaining += GetTileSize(ids[i]);
    int32_t free = 0;
    for (const auto& column : area)
        free += static_cast<int32_t>(std::count(column.begin(), column.end(), false));
    // Cuts the branch early on area alone: five 1 x 2 gems need 10 blocks and a 3 x 3 map has 9,
    // so no position is tried.
    if (remaining > free) return false;

    const int32_t id = ids[index];
    // Gems of one shape are interchangeable: each lies after the one before it, so no layout is
    // searched once per ordering of equal gems.
    const bool sameAsPrevious = index > 0 && GetTileTypeById(ids[index - 1]) == GetTileTypeById(id);
    // Numbers each position and orientation uniquely. On a map of side 5, a standing gem at x = 2,
    // y = 1 gets (1 * 5 + 2) * 2 = 14, the lying one at the same corner 15, and the next corner
    // starts at 16.
    const auto keyOf = [this](const PlaceTile& t) {
        return (t.y * mapSize + t.x) * 2 + (t.height >= t.width ? 0 : 1);
    };
    // Keys start at 0, so -1 rules nothing out for the first gem of a shape. This only works when
    // equal shapes are neighbours in ids, as PlaceAll arranges.
    const int32_t floor = sameAsPrevious ? keyOf(out.back()) : -1;

    std::vector<PlaceTile> candidates;
    for (const Footprint& f : Orientations(id))
        for (int32_t x = 0; x + f.width <= mapSize; ++x)
            for (int32_t y = 0; y + f.height <= mapSize; ++y)
                candidates.emplace_back(id, x, y, f.width, f.height);
    // Shuffling changes the order of the tries, not the set of them, so a failed search still
    // means that no position was left out.
    std::shuffle(candidates.begin(), candidates.end(), mRandom);
    for (const PlaceTile& tile : candidates) {
        if (keyOf(tile) <= floor || !CheckArea(area, tile.x, tile.y, tile.width, tile.height)) continue;
        Mark(area, tile, true);
        out.push_back(tile);
        if (Search(ids, index + 1, area, out)) return true;
        // Both the list and the grid are undone before the next candidate, so a search that
        // returns false leaves out and area as it found them.
        out.pop_back();
        Mark(area, tile, false);
    }
    return false;
}

bool HiddenTreasureBlockGenerator::PlaceAll(const std::vector<int32_t>& ids, std::vector<PlaceTile>& out) {
    std::vector<int32_t> ordered = ids;
    // Largest first, equal shapes side by side.
    std::stable_sort(ordered.begin(), ordered.end(), [](int32_t l, int32_t r) {
        const auto sl = GetTileTypeById(l);
        const auto sr = GetTileTypeById(r);
        const int32_t al = sl.first * sl.second;
        const int32_t ar = sr.first * sr.second;
        // Equal areas are split by shape: 1 x 4 and 2 x 2 both cover 4 blocks, and comparing the
        // pairs puts all of the 1 x 4 gems first instead of mixing the two.
        return al != ar ? al > ar : sl < sr;
    });
    Grid area(static_cast<size_t>(mapSize), std::vector<bool>(static_cast<size_t>(mapSize), false));
    out.clear();
    return Search(ordered, 0, area, out);
}

void HiddenTreasureBlockGenerator::InitBlockMap(int32_t newMapSize, std::vector<int32_t>& newTileList) {
    std::stable_sort(newTileList.begin(), newTileList.end(),
                     [](int32_t l, int32_t r) { return GetTileSize(l) > GetTileSize(r); });
    tileList = newTileList;
    // A negative size becomes 0: the grid is empty, every gem fails both phases and placedTiles
    // stays empty.
    mapSize = std::max(newMapSize, 0);
    placedTiles.clear();
    grid.assign(static_cast<size_t>(mapSize), std::vector<bool>(static_cast<size_t>(mapSize), false));

    size_t next = 0;
    // The first failure ends the random phase for good; next stays on the gem that failed, so the
    // loop below starts with it.
    while (next < tileList.size() && TryPlaceRandomTile(tileList[next]))
        ++next;
    if (next == tileList.size()) return;

    // The random tries found no room for a gem: from here each gem is kept when some layout holds it
    // together with the gems kept so far, searching every position, and dropped only when none does.
    std::vector<int32_t> kept;
    for (const PlaceTile& tile : placedTiles)
        kept.push_back(tile.id);
    for (; next < tileList.size(); ++next) {
        const int32_t id = tileList[next];
        // First a free place beside the present layout, so it keeps as much of its randomness as it can.
        std::vector<int32_t> one{id};
        std::vector<PlaceTile> extra;
        Grid area = grid;
        // Search marks the grid it is given, hence the copy; the real grid is marked only once a
        // place is found.
        if (Search(one, 0, area, extra)) {
            placedTiles.push_back(extra.front());
            Mark(grid, extra.front(), true);
            kept.push_back(id);
            continue;
        }
        std::vector<int32_t> candidate = kept;
        candidate.push_back(id);
        std::vector<PlaceTile> layout;
        // The layout is built in a local list, so a failure drops just this gem and leaves
        // placedTiles, grid and kept untouched.
        if (!PlaceAll(candidate, layout)) continue;
        kept = std::move(candidate);
        placedTiles = std::move(layout);
        // The new layout may have moved every earlier gem, so the grid is rebuilt from nothing
        // rather than added to.
        grid.assign(static_cast<size_t>(mapSize), std::vector<bool>(static_cast<size_t>(mapSize), false));
        for (const PlaceTile& tile : placedTiles)
            Mark(grid, tile, true);
    }
}

} // namespace merrowin
