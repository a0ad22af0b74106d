// The simulated race servers on the one-second tick: the trophy rush catching up after a week away
// (49 robots playing a level every 60 s) and one steady second of every server with the player in
// every race. Each reports the heap allocations of one tick (`allocs`): the catch-up allocates nothing;
// the steady second's average is the periodic saves (trophy rush and super mover every 60 s, the
// boards every 300 s, a level-counting race when a robot rose).
#include "engine/Engine.h"
#include "engine/save/SaveFile.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/LeaderboardServerProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/ServerProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/DeviceClock.h"
#include "framework/TimeTool.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/GameFacade.h"
#include "shell/UserProxy.h"
#include "tables/TableJson.h"
#include "tables/TableManager.h"
#include "tables/TableWriter.h"
#include "AllocationCounter.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace {

using namespace merrowin;

constexpr int64_t START = 1782302400; // a Wednesday, noon UTC
constexpr int64_t WEEK = 7 * 86400;

// The shipped tables, every race unlocked at level 60, trophy robots playing a level every 60 s.
struct ServerWorld {
    engine::TestEngine engine;
    std::filesystem::path folder;
    ManualDeviceClock* clock = nullptr;
    std::unique_ptr<DeviceClock> previousClock;

    ServerWorld() {
        std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        engine::SaveFile::SetDataFolder(folder);
        auto manual = std::make_unique<ManualDeviceClock>(START * 1000, 7200);
        clock = manual.get();
        previousClock = TimeTool::SetDeviceClock(std::move(manual));
        LoadTables();
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<UserProxy>());
        UserProxy& user = *UserProxy::Instance();
        user.Init();
        user.SetCurLevel(60);
        facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<BalloonRaceServerProxy>());
        facade.RegisterProxy(std::make_unique<LevelRaceServerProxy>());
        facade.RegisterProxy(std::make_unique<TrophyRushServerProxy>());
        facade.RegisterProxy(std::make_unique<SuperMoverServerProxy>());
        facade.RegisterProxy(std::make_unique<LeaderboardServerProxy>());
        ServerProxy::Instance()->Init();
        BalloonRaceServerProxy::Instance()->Init();
        LevelRaceServerProxy::Instance()->Init();
        TrophyRushServerProxy::Instance()->Init();
        SuperMoverServerProxy::Instance()->Init();
        LeaderboardServerProxy::Instance()->Init();
    }
    ~ServerWorld() {
        TableManager::Unload();
        TimeTool::SetDeviceClock(std::move(previousClock));
        std::filesystem::remove_all(folder);
    }

    static void LoadTables() {
        const std::filesystem::path content =
            std::filesystem::path(MERROWIN_FIXTURE_DIR) / "../../content/tables";
        TableWriter writer;
        for (const auto& entry : std::filesystem::directory_iterator(content)) {
            const std::string name = entry.path().stem().string();
            if (entry.path().extension() != ".json" || !TableJson::IsTableName(name)) continue;
            nlohmann::json rows = nlohmann::json::parse(std::ifstream(entry.path()));
            if (name == "trophy_rush_aiconfig")
                for (auto& row : rows)
                    row["Speed"] = {60, 61};
            TableJson::WriteTable(writer, name, rows, name);
        }
        TableManager::InitTableByStream(writer.GetBytes());
    }

    void SignUpEverywhere() {
        UserProxy& user = *UserProxy::Instance();
        const std::string& id = user.UserId();
        BalloonRaceServerProxy::Instance()->SignUp(id, "Me", 1, user.CurLevel(), 1, 1);
        LevelRaceServerProxy::Instance()->SignUp(id, "Me", 1, user.CurLevel(), 1, 1);
        TrophyRushPlayer trophy;
        trophy.userId = id;
        TrophyRushServerProxy::Instance()->SignUp(trophy, 2);
        SuperMoverPlayer mover;
        mover.userId = id;
        SuperMoverServerProxy::Instance()->SignUp(mover, 5);
    }
};

void BM_TrophyTickAfterAWeekAway(benchmark::State& state) {
    ServerWorld world;
    world.SignUpEverywhere();
    TrophyRushServerProxy& rush = *TrophyRushServerProxy::Instance();
    TrophyRushServerVo& vo = *rush.GetActivityVo();
    int64_t allocations = 0;
    int64_t now = START;
    for (auto _ : state) {
        state.PauseTiming();
        // The round runs on past the absence; every robot last played a week ago.
        now += WEEK;
        world.clock->SetUtcNowMilliseconds(now * 1000);
        vo.endAt = now + 3600;
        vo.period = 2 * WEEK;
        for (TrophyRushPlayer& p : vo.players)
            if (p.aiId != 0) {
                p.lastPlayLevelStamp = now - WEEK;
                p.nextSpeed = 60;
            }
        // Out of the timed tick: the periodic sort and save, which the counters would bring round.
        rush.Sort();
        rush.Save();
        const int64_t before = gAllocations.load();
        state.ResumeTiming();
        rush.Tick();
        state.PauseTiming();
        allocations += gAllocations.load() - before;
        state.ResumeTiming();
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TrophyTickAfterAWeekAway)->Unit(benchmark::kMillisecond);

// One second of every server in the tick's order, the player in every race.
void BM_AllServersSteadySecond(benchmark::State& state) {
    ServerWorld world;
    world.SignUpEverywhere();
    int64_t now = START;
    int64_t allocations = 0;
    for (auto _ : state) {
        world.clock->SetUtcNowMilliseconds(++now * 1000);
        const int64_t before = gAllocations.load();
        BalloonRaceServerProxy::Instance()->Tick();
        LevelRaceServerProxy::Instance()->Tick();
        TrophyRushServerProxy::Instance()->Tick();
        SuperMoverServerProxy::Instance()->Tick();
        LeaderboardServerProxy::Instance()->Tick();
        allocations += gAllocations.load() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AllServersSteadySecond)->Unit(benchmark::kMicrosecond);

} // namespace
