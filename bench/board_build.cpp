// Building the board of the fixtures' largest level from its flattened cells: entities, placement,
// centring and the rectangles of the ray tests, with no scene objects.
#include "LargestFixture.h"
#include "level/LevelFlattening.h"
#include "level/VehicleMap.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace merrowin;

namespace {

void BM_BuildLargestFixtureBoard(benchmark::State& state) {
    Level level = bench::LoadLargestFixture();
    const std::vector<LevelCell> cells = SortPathIndex(level);
    std::vector<int32_t> colours;
    for (const LevelCell& cell : cells)
        if (VehicleMap::TakesColour(cell.category))
            colours.push_back(static_cast<int32_t>(colours.size() % 10) + 1);

    for (auto _ : state) {
        BaseEntity::IdIndex = 1;
        VehicleMap map;
        map.FillEntities(cells, colours);
        benchmark::DoNotOptimize(map.GetTotalEntities().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_BuildLargestFixtureBoard);

} // namespace
