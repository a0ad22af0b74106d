// Flattening a level into its ordered cell list: the fixture's large level, and full boards of
// 300 cells with a garage or tunnel in every tenth cell holding five vehicles each.
#include "LargestFixture.h"
#include "framework/SubtractiveRandom.h"
#include "level/LevelCounts.h"
#include "level/LevelFlattening.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace merrowin;

namespace {

Level FullBoard(int cells) {
    // The fixed seed gives the same board in every run, so timings can be compared.
    SubtractiveRandom random(7);
    Level level;
    for (int i = 0; i < cells; ++i) {
        LevelCell cell;
        // Cells fill rows of 15: cell 37 lands at x 7, y 2.
        cell.x = i % 15;
        cell.y = i / 15;
        // Drawn independently per cell, so several cells may share an index and the sort has ties
        // to deal with.
        cell.pathIndex = random.Next(0, cells);
        if (i % 10 == 0) {
            // Garages and tunnels alternate: cell 0 is a garage, 10 a tunnel, 20 a garage. A board
            // of 300 has 15 of each, holding 150 vehicles in all.
            cell.category = i % 20 == 0 ? VehicleCategory::Garage : VehicleCategory::Tunnel;
            auto& contents = cell.category == VehicleCategory::Garage ? cell.garageParam.VehicleParam
                                                                      : cell.tunnelParam.VehicleParam;
            for (int k = 0; k < 5; ++k) {
                VehicleInGarage content;
                content.Category = static_cast<VehicleCategory>(random.Next(1, 4));
                content.PathIndex = random.Next(0, cells);
                contents.push_back(content);
            }
        } else {
            cell.category = static_cast<VehicleCategory>(random.Next(1, 4));
        }
        level.cells.push_back(cell);
    }
    return level;
}

// The level arrives finished, so reading or generating it is not timed. Counting the vehicles is,
// and handing the count to DoNotOptimize keeps the result in use.
void Flatten(benchmark::State& state, Level level) {
    for (auto _ : state) {
        auto sorted = SortPathIndex(level);
        benchmark::DoNotOptimize(GetVehicleCount(sorted));
    }
}

void BM_FlattenFixture(benchmark::State& state) {
    Flatten(state, bench::LoadLargestFixture());
}
BENCHMARK(BM_FlattenFixture);

void BM_FlattenFullBoard(benchmark::State& state) {
    Flatten(state, FullBoard(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FlattenFullBoard)->Arg(100)->Arg(300);

} // namespace
