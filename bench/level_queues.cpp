// A level's colour and passenger queues from its seed, as each level start, shuffle and bot run makes
// them: a 70-passenger fixture level in one and in two lines.
#include "framework/FixedSeedRandom.h"
#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/ColorQueueGenerator.h"
#include "level/Level.h"
#include "level/LevelFlattening.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

std::vector<LevelCell> Vehicles() {
    std::ifstream file(std::string(MERROWIN_FIXTURE_DIR) + "/levels/queues.json");
    std::stringstream text;
    text << file.rdbuf();
    Level level = Level::FromJson(text.str(), "queues.json");
    std::vector<LevelCell> vehicles;
    for (const LevelCell& cell : SortPathIndex(level))
        if (cell.category >= VehicleCategory::Vehicle4 && cell.category <= VehicleCategory::Vehicle10 &&
            !cell.fireTruck && !cell.ambulance)
            vehicles.push_back(cell);
    return vehicles;
}

void BM_LevelQueues(benchmark::State& state) {
    const std::vector<LevelCell> vehicles = Vehicles();
    Tab_Levelconfig row;
    row.Id = 3801;
    row.ColorBaseWeights = "[[3,5],[2,3],[1,2]]";
    row.CarColorWeights = "[3,4,2,1]";
    row.CarNumShuffle = "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]";
    row.QueueSplitWeights = "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]";
    row.QueueRearrangeWeights = "[[30,20],[70,50],[100,80]]";
    row.DoubleQueueWeights = state.range(0) == 2 ? "[[100],[2,3,1]]" : "";
    int32_t seed = 1;
    for (auto _ : state) {
        FixedSeedRandom::SetSeed(seed++);
        ColorQueueGenerator colours;
        colours.Generator(static_cast<int32_t>(vehicles.size()), row);
        ColorPeopleQueueGenerator passengers(vehicles, colours.ColorQueue);
        passengers.Generator(row);
        passengers.DIYColorPeopleQueueGenerator(row);
        benchmark::DoNotOptimize(passengers.ColorPeopleQueue.data());
    }
}
BENCHMARK(BM_LevelQueues)->Arg(1)->Arg(2);

} // namespace
