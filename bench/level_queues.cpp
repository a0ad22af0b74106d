// A level's colour and passenger queues from its seed, as each level start, shuffle and bot run makes
// them: 60 vehicles of mixed sizes (about 400 passengers) in one and in two lines.
#include "framework/FixedSeedRandom.h"
#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/ColorQueueGenerator.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace merrowin;

namespace {

// The four-entry pattern holds Vehicle6 twice, so 60 vehicles come out as 15, 30 and 15 of the
// three sizes. Every seventh, from index 0, has a VIP seat, nine in all, and path indices run from
// 1 to 60.
std::vector<LevelCell> Vehicles() {
    const VehicleCategory sizes[] = {VehicleCategory::Vehicle4, VehicleCategory::Vehicle6,
                                     VehicleCategory::Vehicle10, VehicleCategory::Vehicle6};
    std::vector<LevelCell> vehicles(60);
    for (size_t i = 0; i < vehicles.size(); ++i) {
        vehicles[i].category = sizes[i % 4];
        vehicles[i].VIPSeat = i % 7 == 0;
        vehicles[i].pathIndex = static_cast<int32_t>(i) + 1;
    }
    return vehicles;
}

void BM_LevelQueues(benchmark::State& state) {
    const std::vector<LevelCell> vehicles = Vehicles();
    Tab_Levelconfig row;
    row.Id = 9001;
    row.ColorBaseWeights = "[[4,5],[3,3],[2,2]]";
    row.CarColorWeights = "[2,4,3,1]";
    row.CarNumShuffle = "[[20,50,30],[1,3,2],[0,1,3,2],[0,0,1,3,2]]";
    row.QueueSplitWeights = "[[1,2,1],[1,2,2,1,1,1],[1,1,2,2,1,1,1,1,1,1,1,1,1]]";
    row.QueueRearrangeWeights = "[[40,30],[80,60],[100,90]]";
    row.DoubleQueueWeights = state.range(0) == 2 ? "[[100],[1,3,2]]" : "";
    int32_t seed = 1;
    for (auto _ : state) {
        // A new seed for each iteration spreads the time over many different queues, while
        // counting up from 1 keeps the sequence of seeds repeatable.
        FixedSeedRandom::SetSeed(seed++);
        ColorQueueGenerator colours;
        colours.Generator(static_cast<int32_t>(vehicles.size()), row);
        // Takes the finished colour queue, so colours.Generator has to run first. Both generators
        // are new in each iteration and carry nothing over.
        ColorPeopleQueueGenerator passengers(vehicles, colours.ColorQueue);
        passengers.Generator(row);
        passengers.DIYColorPeopleQueueGenerator(row);
        benchmark::DoNotOptimize(passengers.ColorPeopleQueue.data());
    }
}
// The argument arrives as state.range(0) and selects the DoubleQueueWeights text; the rest of the
// row is the same for both.
BENCHMARK(BM_LevelQueues)->Arg(1)->Arg(2);

} // namespace
