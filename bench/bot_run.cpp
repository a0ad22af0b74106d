// One bot run on the largest fixture level, from set-up to the end of the run, per strategy: the cost
// of proving a level winnable (Slow simulates a departure per free vehicle at every pick). Then Slow
// runs on generated boards: a 60-vehicle level, and boards of 25 to 200 vehicles to show how the cost
// of a run grows with the board; and the cost of checking one shipped level.
#include "LargestFixture.h"
#include "bot/AISystem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/AssetBundleManager.h"
#include "level-generator/LevelGenerator.h"
#include "level-generator/LevelPlan.h"
#include "shell/PathDefine.h"
#include "tables/TableJson.h"
#include "tables/TableManager.h"
#include "tables/TableWriter.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <map>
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

// A plain board of `vehicles` vehicles on a grid roomy enough that the generator drops few: of the
// first seeds the one nearest the count (the "vehicles" counter shows it), so every run of the
// benchmark plays the same board.
const Level& GeneratedBoard(int32_t vehicles) {
    static std::map<int32_t, Level> boards;
    if (const auto found = boards.find(vehicles); found != boards.end()) return found->second;
    levelgen::LevelRecipe recipe;
    recipe.vehicles = vehicles;
    recipe.columns = recipe.rows = std::min(64, static_cast<int32_t>(std::ceil(std::sqrt(vehicles * 12.0))) + 2);
    Level nearest;
    const uint32_t seeds = vehicles >= 100 ? 1 : 8; // a large board takes long to lay out
    for (uint32_t seed = 1; seed <= seeds && levelgen::VehicleCount(nearest) != vehicles; ++seed) {
        Level level = levelgen::GenerateLevel(recipe, seed, LevelType::Main, 1, 1);
        if (std::abs(levelgen::VehicleCount(level) - vehicles) < std::abs(levelgen::VehicleCount(nearest) - vehicles))
            nearest = std::move(level);
    }
    return boards.emplace(vehicles, std::move(nearest)).first->second;
}

void BM_BotSlowRunOnGeneratedBoard(benchmark::State& state) {
    LoadLevelRow();
    const auto vehicles = static_cast<int32_t>(state.range(0));
    const Level& level = GeneratedBoard(vehicles);
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::size_t picks = 0;
    for (auto _ : state) {
        engine::Random::InitState(7);
        AISystem bot;
        bot.InitLevel(LevelType::Main, AIStrategy::Slow, 1, level, 1, 0, 0, 0, 7, false, false);
        try {
            bot.Run();
        } catch (const AIRunError&) { // a board of 200 vehicles needs more picks than a run allows
        }
        picks = bot.Steps().size();
        benchmark::DoNotOptimize(picks);
    }
    engine::Log::SetSink(quiet);
    state.counters["vehicles"] = levelgen::VehicleCount(level);
    state.counters["picks"] = static_cast<double>(picks);
}

// What merrowin-bot check does for one shipped main level, on average over the set: decode the level
// file, run the checker, and play it with the Slow strategy and the row's seed.
void BM_CheckShippedMainLevel(benchmark::State& state) {
    engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    TableManager::LoadTableInEditor(std::filesystem::path(MERROWIN_ASSET_DIR) / PathDefine::TABLE_PATH_PRE /
                                    "MerrowinTable.bytes");
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    int32_t id = 0;
    for (auto _ : state) {
        id = id % levelgen::MAIN_LEVELS + 1;
        const Level level = Level::LoadLevel(LevelType::Main, id);
        AISystem checker;
        checker.InitLevel(LevelType::Main, AIStrategy::Path, id, level, 1, 0, 0, 0, 1, true, false);
        checker.CheckPathIsRight();
        const int32_t seed = AISystem::ConfigRow(LevelType::Main, id, 1)->LevelSeed;
        engine::Random::InitState(static_cast<uint32_t>(seed));
        AISystem bot;
        bot.InitLevel(LevelType::Main, AIStrategy::Slow, id, level, 1, 0, 0, 0, seed, false, false);
        bot.Run();
        benchmark::DoNotOptimize(bot.Result());
    }
    engine::Log::SetSink(quiet);
    engine::AssetBundleManager::Instance().SetAssetRoot({});
}

} // namespace

BENCHMARK(BM_CheckShippedMainLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotSlowRunOnGeneratedBoard)->Name("BM_BotSlowRun60Vehicles")->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BotSlowRunOnGeneratedBoard)
    ->Name("BM_BotSlowRunByBoardSize")
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_BotRun)
    ->Arg(static_cast<int>(AIStrategy::Slow))
    ->Arg(static_cast<int>(AIStrategy::Fast))
    ->Arg(static_cast<int>(AIStrategy::Path))
    ->Unit(benchmark::kMicrosecond);
