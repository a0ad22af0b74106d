#pragma once

#include "features/events/HiddenTreasureVo.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace merrowin {

// Lays the gems of one hidden-treasure map on its square dig grid: each gem a rectangle of blocks at a
// random place and orientation, overlapping no other. The largest gems go first; each gets a number
// of random tries, and when one finds no room that way an exhaustive placer takes over, so a gem is
// left out only when it truly cannot fit beside the gems kept before it.
class HiddenTreasureBlockGenerator {
public:
    static constexpr int32_t RANDOM_ATTEMPTS = 100;

    // The generator of the run, seeded once from the clock when first used. Main thread only.
    static HiddenTreasureBlockGenerator& Instance();

    explicit HiddenTreasureBlockGenerator(uint32_t seed) : mRandom(seed) {}
    void Reseed(uint32_t seed) { mRandom.seed(seed); }

    // Places the gem kinds of `newTileList` on a grid of side `newMapSize`; the result is left in
    // placedTiles. The list is sorted in place, largest gem first.
    void InitBlockMap(int32_t newMapSize, std::vector<int32_t>& newTileList);
    // The last call's layout; the next call replaces it.
    const std::vector<PlaceTile>& GetPlacedTiles() const { return placedTiles; }

    // The short and the long side of a gem kind; unknown kinds are 1 x 2.
    static std::pair<int32_t, int32_t> GetTileTypeById(int32_t id);
    static int32_t GetTileSize(int32_t id);

private:
    struct Footprint {
        int32_t width, height;
    };
    using Grid = std::vector<std::vector<bool>>; // [x][y], true where taken

    bool TryPlaceRandomTile(int32_t id);
    // Lays `ids` on an empty grid, every one of them, searching every position; false when no layout
    // holds them all. Positions are tried in a shuffled order, so layouts still vary.
    bool PlaceAll(const std::vector<int32_t>& ids, std::vector<PlaceTile>& out);
    bool Search(const std::vector<int32_t>& ids, size_t index, Grid& grid, std::vector<PlaceTile>& out);
    std::vector<Footprint> Orientations(int32_t id) const;
    bool CheckArea(const Grid& grid, int32_t x, int32_t y, int32_t width, int32_t height) const;
    static void Mark(Grid& grid, const PlaceTile& tile, bool taken);

    int32_t mapSize = 0;
    std::vector<int32_t> tileList;
    Grid grid;
    std::vector<PlaceTile> placedTiles;
    std::mt19937 mRandom;
};

} // namespace merrowin
