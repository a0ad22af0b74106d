// The board's scene side on the fixtures' largest level: filling every scene object from warm pools
// and giving them back, one frame with every free vehicle driving along a path, and drawing the
// board's frame.
#include "LargestFixture.h"
#include "engine/Engine.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/SceneDrawer.h"
#include "framework/PoolManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "level/BoardPrefabs.h"
#include "level/GamePlayVehicleObj.h"
#include "level/LevelFlattening.h"
#include "level/VehicleMap.h"
#include "level/VehicleObject.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace merrowin;

namespace {

struct BoardScene {
    engine::TestEngine engine;
    GamePlayVehicleObj* root = nullptr;
    std::vector<LevelCell> cells;
    std::vector<int32_t> colours;
    std::unique_ptr<VehicleMap> map;

    BoardScene() {
        // The shipped asset tree, for the board's art.
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
        BoardPrefabs::Register(engine.GetPrefabs());
        root = PoolManager::Instance()
                   ->Take(GamePlayVehicleObj::POOL_PATH, 1)
                   ->GetComponent<GamePlayVehicleObj>();
        Level level = bench::LoadLargestFixture();
        cells = SortPathIndex(level);
        for (const LevelCell& cell : cells)
            if (VehicleMap::TakesColour(cell.category))
                colours.push_back(static_cast<int32_t>(colours.size() % 10) + 1);
    }
    void Fill() {
        BaseEntity::IdIndex = 1;
        map = std::make_unique<VehicleMap>();
        map->FillEntities(cells, colours);
        map->FillObjects(root->worldTransform, root->mapCamera);
    }
};

void BM_FillAndClearLargestFixtureScene(benchmark::State& state) {
    BoardScene scene;
    scene.Fill();
    scene.map->Clear();
    for (auto _ : state) {
        scene.Fill();
        scene.map->Clear();
        scene.engine.Frame(); // what did not fit back into its pool goes
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.cells.size()));
}
BENCHMARK(BM_FillAndClearLargestFixtureScene);

void BM_FrameWithEveryVehicleDriving(benchmark::State& state) {
    BoardScene scene;
    GamePlayAnimationParam::Instance().RotateDuration = 0.2f;
    scene.Fill();
    for (const auto& vehicle : scene.map->VehicleEntities()) {
        const glm::vec3 from = vehicle->WorldPos;
        // Far enough that no run ends during the measurement.
        dynamic_cast<VehicleObject*>(vehicle->VehicleObj())
            ->RunPath(DrivePath({PathNode(from, 0), PathNode(from + vehicle->WorldForward * 1e6f, 0)}), 10,
                      nullptr, nullptr, 0);
    }
    for (auto _ : state)
        scene.engine.Frame();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.map->VehicleEntities().size()));
}
BENCHMARK(BM_FrameWithEveryVehicleDriving);

// The looks of every board object through the map camera, into the frame's draw list.
void BM_DrawTheBoard(benchmark::State& state) {
    BoardScene scene;
    scene.Fill();
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer(scene.engine, backend);
    for (auto _ : state) {
        drawer.DrawFrame();
        benchmark::DoNotOptimize(backend.LastFrame().Commands().size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(scene.map->GetTotalEntities().size()));
}
BENCHMARK(BM_DrawTheBoard);

} // namespace
