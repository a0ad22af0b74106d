// One whole bot run on the largest shipped main level, from set-up to its end, per strategy: the cost
// of proving a level winnable (Slow simulates a departure per free vehicle at every pick). Then Slow
// runs on generated boards that the bot wins: a 60-vehicle level (budget: 10 ms), and boards of 25 to
// 200 vehicles to show how the cost of a whole run grows with the board (budget: 200 vehicles at most
// 16 times 50); and the cost of checking one shipped level.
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
#include <stdexcept>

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

void LoadShippedTables() {
    engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    TableManager::LoadTableInEditor(std::filesystem::path(MERROWIN_ASSET_DIR) / PathDefine::TABLE_PATH_PRE /
                                    "MerrowinTable.bytes");
}

// The largest shipped main level with its own row and seed: the Slow strategy wins it, the others play
// it to their end.
void BM_BotRun(benchmark::State& state) {
    LoadShippedTables();
    int32_t largest = 1;
    for (int32_t id = 1; id <= levelgen::MAIN_LEVELS; ++id)
        if (levelgen::VehicleCount(Level::LoadLevel(LevelType::Main, id)) >
            levelgen::VehicleCount(Level::LoadLevel(LevelType::Main, largest)))
            largest = id;
    const Level level = Level::LoadLevel(LevelType::Main, largest);
    const int32_t seed = AISystem::ConfigRow(LevelType::Main, largest, 1)->LevelSeed;
    const auto strategy = static_cast<AIStrategy>(state.range(0));
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::size_t picks = 0;
    bool won = false;
    for (auto _ : state) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        AISystem bot;
        bot.InitLevel(LevelType::Main, strategy, largest, level, 1, 0, 0, 0, seed, false, false);
        try {
            bot.Run();
        } catch (const AIRunError&) {
        }
        picks = bot.Steps().size();
        won = bot.Result() == GamePlayResult::Win;
        benchmark::DoNotOptimize(picks);
    }
    engine::Log::SetSink(quiet);
    engine::AssetBundleManager::Instance().SetAssetRoot({});
    state.counters["level"] = largest;
    state.counters["vehicles"] = levelgen::VehicleCount(level);
    state.counters["picks"] = static_cast<double>(picks);
    state.counters["won"] = won;
}

// A plain board of about `vehicles` vehicles on a grid roomy enough that the generator drops few, with
// a queue seed the bot wins it with: of the first layouts and seeds, the won board nearest the count
// (the "vehicles" counter shows it), so every run of the benchmark plays the same whole run.
struct WonBoard {
    Level level;
    int32_t seed = 0;
};

bool Wins(const Level& level, int32_t seed) {
    engine::Random::InitState(static_cast<uint32_t>(seed));
    AISystem bot;
    bot.InitLevel(LevelType::Main, AIStrategy::Slow, 1, level, 1, 0, 0, 0, seed, false, false);
    try {
        bot.Run();
    } catch (const AIRunError&) {
        return false;
    }
    return bot.Result() == GamePlayResult::Win;
}

const WonBoard& GeneratedBoard(int32_t vehicles) {
    static std::map<int32_t, WonBoard> boards;
    if (const auto found = boards.find(vehicles); found != boards.end()) return found->second;
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    levelgen::LevelRecipe recipe;
    recipe.vehicles = vehicles;
    recipe.columns = recipe.rows = std::min(64, static_cast<int32_t>(std::ceil(std::sqrt(vehicles * 12.0))) + 2);
    WonBoard nearest;
    bool found = false;
    const uint32_t layouts = vehicles >= 100 ? 2 : 6; // a large board takes long to lay out
    for (uint32_t layout = 1; layout <= layouts; ++layout) {
        Level level = levelgen::GenerateLevel(recipe, layout, LevelType::Main, 1, 1);
        if (found && std::abs(levelgen::VehicleCount(level) - vehicles) >=
                         std::abs(levelgen::VehicleCount(nearest.level) - vehicles))
            continue;
        for (int32_t seed = 1; seed <= 40; ++seed)
            if (Wins(level, seed)) {
                nearest = {std::move(level), seed};
                found = true;
                break;
            }
    }
    engine::Log::SetSink(quiet);
    if (!found) throw std::runtime_error("no won board of " + std::to_string(vehicles) + " vehicles");
    return boards.emplace(vehicles, std::move(nearest)).first->second;
}

void BM_BotSlowRunOnGeneratedBoard(benchmark::State& state) {
    LoadLevelRow();
    const auto vehicles = static_cast<int32_t>(state.range(0));
    const WonBoard& board = GeneratedBoard(vehicles);
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    std::size_t picks = 0;
    bool won = false;
    for (auto _ : state) {
        engine::Random::InitState(static_cast<uint32_t>(board.seed));
        AISystem bot;
        bot.InitLevel(LevelType::Main, AIStrategy::Slow, 1, board.level, 1, 0, 0, 0, board.seed, false, false);
        bot.Run();
        picks = bot.Steps().size();
        won = bot.Result() == GamePlayResult::Win;
        benchmark::DoNotOptimize(picks);
    }
    engine::Log::SetSink(quiet);
    if (!won) state.SkipWithError("the board was not won");
    state.counters["vehicles"] = levelgen::VehicleCount(board.level);
    state.counters["picks"] = static_cast<double>(picks);
}

// What merrowin-bot check does for one shipped main level, on average over the set: decode the level
// file, run the checker, and play it with the Slow strategy and the row's seed.
void BM_CheckShippedMainLevel(benchmark::State& state) {
    LoadShippedTables();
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
