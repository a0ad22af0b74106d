// One bot run on the largest fixture level, from set-up to the end of the run, per strategy: the cost
// of proving a level winnable (Slow simulates a departure per free vehicle at every pick).
#include "LargestFixture.h"
#include "bot/AISystem.h"
#include "engine/Log.h"
#include "tables/TableJson.h"
#include "tables/TableManager.h"
#include "tables/TableWriter.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace merrowin;

namespace {

void LoadLevelRow() {
    const nlohmann::json rows =
        nlohmann::json::array({{{"Id", 101},
                                {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
                                {"CarColorWeights", "[3,4,2,1]"},
                                {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
                                {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
                                {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
                                {"FreeCarPlace", 7}}});
    TableWriter writer;
    TableJson::WriteTable(writer, "levelconfig", rows, "levelconfig.json");
    TableManager::InitTableByStream(writer.GetBytes());
}

void BM_BotRun(benchmark::State& state) {
    LoadLevelRow();
    const Level level = bench::LoadLargestFixture();
    const auto strategy = static_cast<AIStrategy>(state.range(0));
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    int32_t seed = 1;
    for (auto _ : state) {
        AISystem bot;
        bot.InitLevel(LevelType::Main, strategy, 1, level, 1, 0, 0, 0, seed++, false, false);
        try {
            bot.Run();
        } catch (const AIRunError&) {
        }
        benchmark::DoNotOptimize(bot.Steps().size());
    }
    engine::Log::SetSink(quiet);
}

} // namespace

BENCHMARK(BM_BotRun)
    ->Arg(static_cast<int>(AIStrategy::Slow))
    ->Arg(static_cast<int>(AIStrategy::Fast))
    ->Arg(static_cast<int>(AIStrategy::Path))
    ->Unit(benchmark::kMicrosecond);
