// The simulated races' store: a won level's progress (the robots follow, the balloon race's file is
// written) and the start-up load of all six enciphered files, each holding a full race.
#include "engine/Engine.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/save/SaveFile.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/ConstDefine.h"
#include "shell/GameFacade.h"
#include "shell/PathDefine.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace merrowin;

struct RaceWorld {
    engine::TestEngine engine;
    std::filesystem::path folder;

    RaceWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        engine::SaveFile::SetDataFolder(folder);
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
        TableManager::LoadTableInEditor(std::filesystem::path(MERROWIN_ASSET_DIR) / PathDefine::TABLE_PATH_PRE /
                                        "MerrowinTable.bytes");
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<UserProxy>());
        UserProxy::Instance()->Init();
        UserProxy::Instance()->SetCurLevel(40); // past the race's unlock level
        facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<BalloonRaceServerProxy>());
        facade.RegisterProxy(std::make_unique<BalloonRaceActivityProxy>());
        ServerProxy::Instance()->Init();
        BalloonRaceServerProxy::Instance()->Init();
        BalloonRaceActivityProxy::Instance()->Init();
    }
    ~RaceWorld() {
        TableManager::Unload();
        std::filesystem::remove_all(folder);
    }
    void SignUp() {
        BalloonRaceActivityProxy& client = *BalloonRaceActivityProxy::Instance();
        client.AutoSignUp();
        client.Tick();
    }
};

// One won main level: the progress, the robots' follow step, the sort and the file's save.
void BM_BalloonSubmitProgress(benchmark::State& state) {
    RaceWorld world;
    world.SignUp();
    BalloonRaceServerProxy& server = *BalloonRaceServerProxy::Instance();
    const std::string userId = UserProxy::Instance()->UserId();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh season each time, so the win never ends it.
        BalloonRaceServerVo& vo = *server.GetActivityVo();
        for (BalloonRacePlayer& p : vo.players)
            p.progress = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(server.SubmitProgress(userId, 1));
    }
}
BENCHMARK(BM_BalloonSubmitProgress)->Unit(benchmark::kMicrosecond);

// Start-up: all six files read, deciphered and checked.
void BM_ServerProxyLoad(benchmark::State& state) {
    RaceWorld world;
    world.SignUp();
    ServerProxy& store = *ServerProxy::Instance();
    store.SaveBalloonRaceData();
    store.SaveTrophyRushData();
    store.SaveLeaderboardWeeklyData();
    store.SaveLeaderboardTotalData();
    store.SaveLevelRaceData();
    store.SaveSuperMoverData();
    for (auto _ : state) {
        store.Load();
        benchmark::DoNotOptimize(store.ServerVo.balloonRaceServerVo.players.size());
    }
}
BENCHMARK(BM_ServerProxyLoad)->Unit(benchmark::kMillisecond);

} // namespace
