// The gem layout generator: shapes, the order of placement, and layouts that never overlap, never
// leave the grid and never drop a gem that would fit.
#include "features/events/HiddenTreasureBlockGenerator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace merrowin;

namespace {

using Generator = HiddenTreasureBlockGenerator;

// The layout's blocks, each counted once per gem covering it; false when a gem leaves the grid.
bool Cover(int32_t n, const std::vector<PlaceTile>& tiles, std::vector<int>& cover) {
    // Blocks are indexed row by row as y * n + x. The counts are reset here, so a caller can pass
    // the same vector again.
    cover.assign(static_cast<size_t>(n * n), 0);
    for (const PlaceTile& t : tiles) {
        // A false return leaves the counts only partly filled, so the tests assert on the result
        // before they read the cover.
        if (t.x < 0 || t.y < 0 || t.x + t.width > n || t.y + t.height > n) return false;
        for (int32_t x = t.x; x < t.x + t.width; ++x)
            for (int32_t y = t.y; y < t.y + t.height; ++y)
                ++cover[static_cast<size_t>(y * n + x)];
    }
    return true;
}

// Whether some layout holds every gem of `ids` on an n x n grid: a plain search over every place and
// orientation, independent of the generator's own.
bool Fits(int32_t n, std::vector<int32_t> ids, std::vector<bool>& taken, size_t index = 0) {
    // `index` is the first gem still without a place. The ones before it are marked in `taken`,
    // which must hold n * n entries.
    if (index == ids.size()) return true;
    int32_t need = 0;
    for (size_t i = index; i < ids.size(); ++i)
        need += Generator::GetTileSize(ids[i]);
    // Cuts a branch once the remaining gems need more blocks than are free. On an empty 4 x 4
    // grid, gems 11, 7 and 7 need 9 + 4 + 4 = 17 of 16 blocks, so the search ends before it tries
    // a single place.
    if (need > static_cast<int32_t>(std::count(taken.begin(), taken.end(), false))) return false;
    const auto [a, b] = Generator::GetTileTypeById(ids[index]);
    // Both orientations are tried. A square gem goes through the same places twice, which costs
    // time but can't change the answer.
    for (const std::pair<int32_t, int32_t>& size : {std::pair{a, b}, std::pair{b, a}}) {
        const int32_t w = size.first;
        const int32_t h = size.second;
        // A side longer than the grid gives this loop or the inner one no turn, so an oversized
        // gem falls through to the final false.
        for (int32_t x = 0; x + w <= n; ++x)
            for (int32_t y = 0; y + h <= n; ++y) {
                bool free = true;
                for (int32_t i = x; i < x + w && free; ++i)
                    for (int32_t j = y; j < y + h && free; ++j)
                        free = !taken[static_cast<size_t>(j * n + i)];
                if (!free) continue;
                const auto mark = [&](bool v) {
                    for (int32_t i = x; i < x + w; ++i)
                        for (int32_t j = y; j < y + h; ++j)
                            taken[static_cast<size_t>(j * n + i)] = v;
                };
                mark(true);
                // The answer is held until the marks are undone, so `taken` comes back to the
                // caller unchanged whether or not the rest fitted.
                const bool rest = Fits(n, ids, taken, index + 1);
                mark(false);
                if (rest) return true;
            }
    }
    return false;
}

// Sorts its own copy of the list, largest gem first. Large gems have the fewest places, so
// hopeless branches end early, and the caller's order is left alone.
bool Fits(int32_t n, std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end(),
              [](int32_t l, int32_t r) { return Generator::GetTileSize(l) > Generator::GetTileSize(r); });
    std::vector<bool> taken(static_cast<size_t>(n * n), false);
    return Fits(n, ids, taken);
}

TEST(HiddenTreasureBlockGeneratorTest, EachKindHasItsShape) {
    struct Case {
        int32_t id, a, b;
    };
    // Ids 0 and 13 lie just outside the kinds 1 to 12. They take the 1 x 2 shape, so an id without
    // a kind of its own still has a size of 2.
    const Case cases[] = {{1, 1, 2}, {2, 1, 2}, {3, 1, 3},  {4, 1, 3},  {5, 1, 4},  {6, 1, 4}, {7, 2, 2},
                          {8, 2, 2}, {9, 2, 3}, {10, 2, 3}, {11, 3, 3}, {12, 3, 3}, {0, 1, 2}, {13, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Generator::GetTileTypeById(c.id), std::make_pair(c.a, c.b)) << c.id;
        EXPECT_EQ(Generator::GetTileSize(c.id), c.a * c.b) << c.id;
    }
}

TEST(HiddenTreasureBlockGeneratorTest, TheLargestGemsArePlacedFirst) {
    Generator generator(7);
    std::vector<int32_t> gems{1, 11, 7, 3};
    // InitBlockMap sorts the caller's list in place. The sizes here are 9, 4, 3 and 2, all
    // different, so only one order is right, and the placed tiles must follow it too.
    generator.InitBlockMap(6, gems);
    EXPECT_EQ(gems, (std::vector<int32_t>{11, 7, 3, 1}));
    std::vector<int32_t> placed;
    for (const PlaceTile& t : generator.GetPlacedTiles())
        placed.push_back(t.id);
    EXPECT_EQ(placed, (std::vector<int32_t>{11, 7, 3, 1}));
}

// A 3 x 3 square on a 4 x 4 grid leaves 7 blocks: one full row and one full column along the
// edges. The 1 x 4 gem fits only in one of those two, whichever corner the square takes.
TEST(HiddenTreasureBlockGeneratorTest, OnAFourGridTheBigSquareLeavesOneStripForTheLongGem) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        Generator generator(seed);
        std::vector<int32_t> gems{5, 11};
        generator.InitBlockMap(4, gems);
        const auto& tiles = generator.GetPlacedTiles();
        ASSERT_EQ(tiles.size(), 2u) << seed;
        EXPECT_LE(tiles[0].x, 1);
        EXPECT_LE(tiles[0].y, 1);
        EXPECT_EQ(tiles[0].width, 3);
        EXPECT_EQ(tiles[0].height, 3);
        // The long gem lies along the free row or stands in the free column.
        const PlaceTile& g = tiles[1];
        // With the square at y = 1 its rows are 1 to 3, so a lying gem must have y = 0. With the
        // square at y = 0 the free row is 3.
        const bool row =
            g.width == 4 && (g.y == 0 || g.y == 3) && (g.y < tiles[0].y || g.y >= tiles[0].y + 3);
        const bool column = g.height == 4 && (g.x < tiles[0].x || g.x >= tiles[0].x + 3);
        EXPECT_TRUE(row || column) << seed;
        std::vector<int> cover;
        ASSERT_TRUE(Cover(4, tiles, cover));
        EXPECT_EQ(*std::max_element(cover.begin(), cover.end()), 1);
    }
}

TEST(HiddenTreasureBlockGeneratorTest, SquareKindsAlwaysStand) {
    Generator generator(3);
    std::vector<int32_t> gems{7, 8, 11, 12};
    generator.InitBlockMap(8, gems);
    // The four gems take 4 + 4 + 9 + 9 = 26 of 64 blocks, and all of them have to be placed before
    // their sides are compared.
    ASSERT_EQ(generator.GetPlacedTiles().size(), 4u);
    for (const PlaceTile& t : generator.GetPlacedTiles())
        EXPECT_EQ(t.width, t.height);
}

TEST(HiddenTreasureBlockGeneratorTest, AGemTooLargeForTheGridLeavesOnlyWhatFits) {
    Generator generator(1);
    std::vector<int32_t> gems{11, 1};
    // Gem 11 needs three blocks a side and is dropped, but that must not stop the smaller gem
    // after it from being placed.
    generator.InitBlockMap(2, gems);
    ASSERT_EQ(generator.GetPlacedTiles().size(), 1u);
    EXPECT_EQ(generator.GetPlacedTiles()[0].id, 1);
    std::vector<int32_t> none;
    // The same generator is used again: an empty list must also clear the tile left by the layout
    // before.
    generator.InitBlockMap(5, none);
    EXPECT_TRUE(generator.GetPlacedTiles().empty());
}

TEST(HiddenTreasureBlockGeneratorTest, GridsThatOnlyAnExactTilingFillsAreFilled) {
    struct Case {
        int32_t n;
        std::vector<int32_t> gems;
    };
    // Random tries almost never find these; every gem fits only in one arrangement of the grid.
    const Case cases[] = {
        {4, {7, 7, 8, 8}}, {6, {11, 11, 12, 12}}, {4, {5, 5, 6, 6}}, {6, {9, 9, 10, 10, 9, 10}}};
    for (const Case& c : cases)
        for (uint32_t seed = 0; seed < 20; ++seed) {
            Generator generator(seed);
            // A fresh copy for each seed, because InitBlockMap takes the list by reference and may
            // reorder it.
            std::vector<int32_t> gems = c.gems;
            generator.InitBlockMap(c.n, gems);
            // The sizes in each case add up to the whole grid, for example six 2 x 3 gems for 36
            // blocks. One dropped gem would leave a hole.
            ASSERT_EQ(generator.GetPlacedTiles().size(), c.gems.size()) << c.n << " seed " << seed;
            std::vector<int> cover;
            ASSERT_TRUE(Cover(c.n, generator.GetPlacedTiles(), cover));
            EXPECT_TRUE(std::all_of(cover.begin(), cover.end(), [](int k) { return k == 1; }));
        }
}

TEST(HiddenTreasureBlockGeneratorTest, OverManySeedsLayoutsStayOnTheGridApartAndDropOnlyGemsThatCannotFit) {
    // The lists come from a generator with its own fixed seed, apart from the seed given to the
    // layout generator, so a failing seed can be run again with the same gems.
    std::mt19937 lists(2024);
    std::uniform_int_distribution<int32_t> kind(1, 12);
    for (uint32_t seed = 0; seed < 300; ++seed) {
        const int32_t n = 4 + static_cast<int32_t>(seed % 5);
        // Enough gems to crowd the grid now and then.
        std::vector<int32_t> gems;
        int32_t blocks = 0;
        // Grids run from 4 to 8 a side. The last gem may overshoot the mark: on a 4 x 4 grid, 11
        // blocks are still below 12, and a 3 x 3 gem then makes 20, more than the grid holds.
        while (blocks < n * n * 3 / 4) {
            gems.push_back(kind(lists));
            blocks += Generator::GetTileSize(gems.back());
        }
        const std::vector<int32_t> asked = gems;
        Generator generator(seed);
        generator.InitBlockMap(n, gems);
        const auto& tiles = generator.GetPlacedTiles();
        SCOPED_TRACE(::testing::Message() << "seed " << seed << " n " << n);

        std::vector<int> cover;
        ASSERT_TRUE(Cover(n, tiles, cover)) << "off the grid";
        EXPECT_LE(*std::max_element(cover.begin(), cover.end()), 1) << "overlap";
        std::vector<int32_t> kept;
        for (const PlaceTile& t : tiles) {
            const auto [a, b] = Generator::GetTileTypeById(t.id);
            EXPECT_TRUE((t.width == a && t.height == b) || (t.width == b && t.height == a)) << t.id;
            EXPECT_FALSE(t.bFinish);
            kept.push_back(t.id);
        }
        // Every gem asked for is placed, or it could not have joined the gems that were.
        std::vector<int32_t> dropped = asked;
        for (const int32_t id : kept) {
            const auto it = std::find(dropped.begin(), dropped.end(), id);
            ASSERT_NE(it, dropped.end()) << "placed a gem not asked for: " << id;
            // Erases one entry per placed gem, so duplicates are counted. Asked for 7, 7, 3 with 7
            // and 3 placed, one 7 is left as dropped.
            dropped.erase(it);
        }
        for (const int32_t id : dropped) {
            std::vector<int32_t> with = kept;
            with.push_back(id);
            // The search may rearrange the kept gems freely, so a gem counts as rightly dropped
            // only if no layout at all holds it with them. Each dropped gem is tried on its own.
            EXPECT_FALSE(Fits(n, with)) << "dropped gem " << id << " fits";
        }
    }
}

TEST(HiddenTreasureBlockGeneratorTest, OneSeedGivesOneSequenceOfLayoutsAndTheLayoutsDiffer) {
    const auto layouts = [](uint32_t seed) {
        // One generator makes all three layouts, so its random state runs on from one to the next.
        // Reseeding inside InitBlockMap would make them equal and fail the last check.
        Generator generator(seed);
        std::vector<std::vector<PlaceTile>> made;
        for (int i = 0; i < 3; ++i) {
            std::vector<int32_t> gems{9, 7, 3, 1};
            generator.InitBlockMap(6, gems);
            made.push_back(generator.GetPlacedTiles());
        }
        return made;
    };
    const auto first = layouts(42);
    EXPECT_EQ(first, layouts(42));
    // Two layouts in a row may match by chance, so one difference among the three is enough.
    EXPECT_TRUE(first[0] != first[1] || first[1] != first[2]);
}

} // namespace
