// One frame of a level in play, headless with its scene, while 50 vehicles are in motion: the engine's
// step with the scene root running the level controller (commands, result check, boarding check) and
// every vehicle's path follower. Reported as the median of repeated runs.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/save/SaveFile.h"
#include "framework/PoolManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BoardPrefabs.h"
#include "level/GamePlayVehicleObj.h"
#include "level/LevelCodec.h"
#include "level/VehicleObject.h"
#include "shell/GameFacade.h"
#include "shell/UserProxy.h"
#include "tables/TableJson.h"
#include "tables/TableManager.h"
#include "tables/TableWriter.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <unistd.h>

using namespace merrowin;

namespace {

constexpr int VEHICLES = 50;

void LoadTables() {
    const nlohmann::json level = {
        {"Id", 100},
        {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
        {"CarColorWeights", "[3,4,2,1]"},
        {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
        {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
        {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
        {"FreeCarPlace", 7},
        {"LevelSeed", 11}};
    const nlohmann::json global = {
        {"InitialItemNum", "[[1,500],[7,5]]"}, {"ThemeChangeLevelid", {10, 20, 30}}, {"ThemeChangeCycle", 5}};
    // Both tables go into one writer before its bytes are taken, so a single stream loads them
    // together.
    TableWriter writer;
    TableJson::WriteTable(writer, "levelconfig", nlohmann::json::array({level}), "levelconfig.json");
    TableJson::WriteTable(writer, "globalconfig", nlohmann::json::array({global}), "globalconfig.json");
    TableManager::InitTableByStream(writer.GetBytes());
}

// Four rows of cars heading for the road.
std::string FiftyCarLevel() {
    nlohmann::json cells = nlohmann::json::array();
    // Thirteen cars to a row, rows three apart: car 49 stands at x 10, y 9, in a last row of
    // eleven. The path indices run from 1 to 50 without repeats.
    for (int i = 0; i < VEHICLES; ++i)
        cells.push_back(
            {{"category", 1}, {"x", i % 13}, {"y", 3 * (i / 13)}, {"angle", 90}, {"pathIndex", i + 1}});
    return nlohmann::json{{"cells", cells}}.dump();
}

struct LevelInPlay {
    // Declared first and so destroyed last: the scene is still there while the destructor releases
    // the level.
    engine::TestEngine engine;
    std::filesystem::path folder;
    std::unique_ptr<GamePlayVehicle> gamePlay;

    LevelInPlay() {
        // The process id keeps benchmark processes running side by side apart. Within one process
        // the name is reused, which works because the destructor removes the folder.
        folder = std::filesystem::temp_directory_path() / ("merrowin-bench-" + std::to_string(::getpid()));
        // The file's name has to agree with the LevelId of 1 given to Initialize below.
        const std::filesystem::path levelFile =
            folder / "assets/Assets/Game/GameRes/Texts/LevelConfigs/1.json";
        std::filesystem::create_directories(levelFile.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it. It does not create folders, hence the call above.
        std::ofstream(levelFile, std::ios::binary)
            << LevelCodec::Encode(FiftyCarLevel(), LevelCodec::GetLevelKey());
        engine::AssetBundleManager::Instance().SetAssetRoot(folder / "assets");
        engine::SaveFile::SetDataFolder(folder / "data");
        LoadTables();
        GameFacade::Instance().RegisterProxy(std::make_unique<UserProxy>());
        UserProxy::Instance()->Init();
        // The prefabs have to be registered before the pool is asked for the root object.
        BoardPrefabs::Register(engine.GetPrefabs(), BoardPrefabs::THEME_IDS);

        auto* root = PoolManager::Instance()
                         ->Take(GamePlayVehicleObj::POOL_PATH, 1)
                         ->GetComponent<GamePlayVehicleObj>();
        gamePlay = std::make_unique<GamePlayVehicle>(root);
        // Registers a plain pointer; `gamePlay` keeps the ownership.
        GameManager::Instance().Register(gamePlay.get());
        auto param = std::make_shared<GamePlayParam>();
        param->LevelId = 1;
        // Needs the level file, tables, user and prefabs from above, and fills the vehicle map
        // that the loop below walks.
        gamePlay->Initialize(param);
        // Far enough that no vehicle arrives during the measurement.
        for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities()) {
            // Each path is a straight line from where the vehicle stands to a point a million
            // forward vectors ahead.
            const glm::vec3 from = vehicle->WorldPos;
            dynamic_cast<VehicleObject*>(vehicle->VehicleObj())
                ->RunPath(DrivePath({PathNode(from, 0), PathNode(from + vehicle->WorldForward * 1e6f, 0)}),
                          10, nullptr, nullptr, 0);
        }
    }
    ~LevelInPlay() {
        // The level is released while its controller and the engine both still exist; only then is
        // the controller destroyed, and the folder goes last.
        gamePlay->ReleaseLevel();
        gamePlay.reset();
        // With an error code, remove_all reports a failed deletion there and does not throw a
        // filesystem error out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

void BM_LevelFrameWithFiftyVehiclesDriving(benchmark::State& state) {
    const auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    {
        // The inner block ends the level's life before the log sink is restored, so its teardown
        // is silent too.
        LevelInPlay level;
        // A board with fewer cars would give a flattering figure. After SkipWithError the loop
        // below runs no iterations, so no return is needed.
        if (level.gamePlay->GetVehicleMap().VehicleEntities().size() != VEHICLES)
            state.SkipWithError("the level does not hold 50 vehicles");
        for (auto _ : state)
            level.engine.Frame();
        // Counts vehicle steps, not frames: 1,000 frames make 50,000 items.
        state.SetItemsProcessed(state.iterations() * VEHICLES);
    }
    engine::Log::SetSink(quiet);
}
BENCHMARK(BM_LevelFrameWithFiftyVehiclesDriving)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true); // mean, median and spread of the repetitions

} // namespace
