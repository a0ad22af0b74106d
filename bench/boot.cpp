// The headless boot on the built content, from the loading page to the end of the main scene's
// initialisation: a first run (new player, new save files) and a returning player's run. The bar needs
// a second of game time, so each boot steps at least 61 frames. The memory counter is the process's
// peak after its first boot: a game boots once per process, and the asset layer keeps what a boot
// loaded for the rest of the process. The keys of the sealed save files are derived again in every
// boot, as in a new process.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveFile.h"
#include "shell/GameEntry.h"
#include "shell/LoadingPage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

using namespace merrowin;

namespace {

// Boots until the main scene has been initialised; returns the frames it took.
int BootToMainScene(const std::filesystem::path& dataFolder) {
    engine::SaveCodec::ForgetDerivedKeys();
    engine::TestEngine engine;
    engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
    engine::AssetBundleManager::Instance().SetDataFolder(dataFolder);
    engine::SaveFile::SetDataFolder(dataFolder);
    auto& page = engine::GameObject::Create("LoadingPage");
    page.AddComponent<LoadingPage>().SetCanvas(&page);
    for (int frame = 1; frame <= 600; ++frame) {
        engine.Frame();
        if (engine.GetScene().FindObjectOfType<GameEntry>() != nullptr) return frame;
    }
    throw std::runtime_error("the boot did not reach the main scene");
}

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merrowin-boot-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

// The process's peak resident memory after its first boot, in kilobytes.
double PeakMemoryAfterFirstBoot() {
    static const double peak = [] {
        const std::filesystem::path folder = FreshFolder();
        BootToMainScene(folder);
        std::filesystem::remove_all(folder);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss);
    }();
    return peak;
}

void Report(benchmark::State& state, int frames) {
    state.counters["peak_rss_kb"] = PeakMemoryAfterFirstBoot();
    state.counters["frames"] = frames;
}

void BM_BootFirstRun(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    PeakMemoryAfterFirstBoot();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = FreshFolder();
        state.ResumeTiming();
        frames = BootToMainScene(folder);
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    Report(state, frames);
}
BENCHMARK(BM_BootFirstRun)->Unit(benchmark::kMillisecond);

void BM_BootReturningPlayer(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    PeakMemoryAfterFirstBoot();
    const std::filesystem::path folder = FreshFolder();
    BootToMainScene(folder);
    int frames = 0;
    for (auto _ : state)
        frames = BootToMainScene(folder);
    std::filesystem::remove_all(folder);
    Report(state, frames);
}
BENCHMARK(BM_BootReturningPlayer)->Unit(benchmark::kMillisecond);

} // namespace
