// merrowin: the game.
#include "Options.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Notification.h"
#include "engine/Random.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/save/SaveFile.h"
#include "framework/DeviceClock.h"
#include "framework/FixedSeedRandom.h"
#include "framework/TimeTool.h"
#include "shell/GameFacade.h"
#include "shell/LoadingPage.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using merrowin::app::Options;

constexpr float FRAME_STEP = 1.0f / 60.0f;

volatile std::sig_atomic_t gQuitRequested = 0;

void RequestQuit(int) {
    gQuitRequested = 1;
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::absolute(argv0, error) : path;
}

// A pinned game clock moves with the frames, so a pinned run repeats exactly.
class PinnedClock {
public:
    explicit PinnedClock(std::int64_t startSeconds) : mStartMilliseconds(startSeconds * 1000) {
        auto clock = std::make_unique<merrowin::ManualDeviceClock>(mStartMilliseconds, 0);
        mClock = clock.get();
        merrowin::TimeTool::SetDeviceClock(std::move(clock));
    }
    void AtFrame(std::int64_t frame) {
        mClock->SetUtcNowMilliseconds(
            mStartMilliseconds + static_cast<std::int64_t>(static_cast<double>(frame) * FRAME_STEP * 1000.0));
    }

private:
    std::int64_t mStartMilliseconds;
    merrowin::ManualDeviceClock* mClock; // owned by TimeTool
};

// Fixed frame steps, so a run repeats exactly. With a frame count the frames run as fast as they can;
// without one the run keeps real time until interrupted. A start-up that stops ends the run with its
// reason.
void Run(const Options& options) {
    merrowin::engine::Engine engine;
    std::optional<PinnedClock> clock;
    if (options.now) clock.emplace(*options.now);
    if (options.seed) {
        merrowin::engine::Random::InitState(*options.seed);
        merrowin::FixedSeedRandom::SetSeed(static_cast<std::int32_t>(*options.seed));
    }
    auto& assets = merrowin::engine::AssetBundleManager::Instance();
    assets.SetAssetRoot(options.assetDir);
    assets.SetDataFolder(options.dataDir);
    merrowin::engine::SaveFile::SetDataFolder(options.dataDir);
    auto& loading = merrowin::engine::GameObject::Create("LoadingPage");
    auto& page = loading.AddComponent<merrowin::LoadingPage>();
    page.SetCanvas(&loading);
    const merrowin::engine::WeakRef<merrowin::LoadingPage> pageRef(&page);
    const auto step = [&](std::int64_t frame) {
        if (clock) clock->AtFrame(frame);
        engine.Step(FRAME_STEP);
        if (const merrowin::LoadingPage* shown = pageRef.Get(); shown && !shown->StartupError().empty())
            throw std::runtime_error("start-up stopped: " + shown->StartupError());
    };

    if (options.frames) {
        for (std::int64_t frame = 0; frame < *options.frames && !gQuitRequested; ++frame)
            step(frame);
    } else {
        std::signal(SIGINT, RequestQuit);
        std::signal(SIGTERM, RequestQuit);
        const auto frameLength = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<float>(FRAME_STEP));
        auto next = std::chrono::steady_clock::now();
        for (std::int64_t frame = 0; !gQuitRequested; ++frame) {
            step(frame);
            next += frameLength;
            std::this_thread::sleep_until(next);
        }
    }
    engine.Quit();
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    Options options;
    try {
        options = merrowin::app::ParseOptions(
            args, merrowin::app::DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
            merrowin::app::DefaultAssetDir(MERROWIN_BUILD_ASSET_DIR, ExecutablePath(argv[0])));
    } catch (const merrowin::app::OptionsError& error) {
        std::cerr << "merrowin: " << error.what() << "\nTry 'merrowin --help'.\n";
        return 2;
    }
    if (options.help) {
        std::cout << merrowin::app::USAGE;
        return 0;
    }
    if (!options.headless) std::cerr << "merrowin: no window backend is built yet; running headless\n";

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::cerr << "merrowin: cannot create the data folder " << options.dataDir << ": " << error.message()
                  << '\n';
        return 1;
    }
    if (options.trace)
        merrowin::GameFacade::SetNotificationTrace([](const merrowin::engine::INotification& notification) {
            std::cerr << notification.GetName() << '\n';
        });

    try {
        Run(options);
    } catch (const std::exception& failure) {
        std::cerr << "merrowin: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
