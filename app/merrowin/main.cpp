// merrowin: the game.
#include "Options.h"
#include "gallery/Gallery.h"
#include "gallery/Windows.h"
#include "harness/Monkey.h"
#include "harness/ScriptedRun.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/Random.h"
#include "engine/StandardLog.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/SceneDrawer.h"
#include "engine/save/SaveFile.h"
#include "engine/ui/ViewRegistry.h"
#include "framework/DeviceClock.h"
#include "framework/Entropy.h"
#include "framework/FixedSeedRandom.h"
#include "framework/Res.h"
#include "framework/TimeTool.h"
#include "platform/StoreService.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelStartCommand.h"
#include "shell/GameFacade.h"
#include "shell/LoadingPage.h"
#include "shop/StoreSandboxSheet.h"
#include "ui/framework/UILayerManager.h"

#if MERROWIN_HAS_WINDOW
#include "engine/backend/sdl/SdlBackend.h"
#endif

#if MERROWIN_DEBUG_CONSOLE
#include "gallery/ConsoleWindow.h"
#include "platform/console/DebugConsole.h"
#include "services/console/GMCommand.h"
#include "ui/framework/UIManager.h"
#endif
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using merrowin::app::Options;
using merrowin::app::ScriptedRun;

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

constexpr merrowin::engine::Color BACKGROUND{0.12f, 0.14f, 0.19f, 1.0f};

// A pinned game clock moves with the frames, so a pinned run repeats exactly.
class PinnedClock {
public:
    explicit PinnedClock(std::int64_t startSeconds) : mStartMilliseconds(startSeconds * 1000) {
        auto clock = std::make_unique<merrowin::ManualDeviceClock>(mStartMilliseconds, 0);
        mClock = clock.get();
        merrowin::TimeTool::SetDeviceClock(std::move(clock));
    }
    void Advance(float seconds) {
        mElapsedSeconds += seconds;
        mClock->SetUtcNowMilliseconds(mStartMilliseconds +
                                      static_cast<std::int64_t>(mElapsedSeconds * 1000.0));
    }

private:
    std::int64_t mStartMilliseconds;
    double mElapsedSeconds = 0;
    merrowin::ManualDeviceClock* mClock; // owned by TimeTool
};

// What every way of running shares: the pinned clock and random sources, the folders, the loading page
// on the current engine, and the end of a run whose start-up stopped.
class Boot {
public:
    // `endOnFailedStart`: a level that cannot start ends the run (headless: nobody sees the toast).
    Boot(const Options& options, bool endOnFailedStart) : mEndOnFailedStart(endOnFailedStart) {
        if (options.now) mClock.emplace(*options.now);
        if (options.seed) {
            merrowin::engine::Random::InitState(*options.seed);
            merrowin::FixedSeedRandom::SetSeed(static_cast<std::int32_t>(*options.seed));
            merrowin::Entropy::Pin(*options.seed);
        }
        auto& assets = merrowin::engine::AssetBundleManager::Instance();
        assets.SetAssetRoot(options.assetDir);
        assets.SetDataFolder(options.dataDir);
        merrowin::engine::SaveFile::SetDataFolder(options.dataDir);
        auto& loading = merrowin::engine::GameObject::Create("LoadingPage");
        auto& page = loading.AddComponent<merrowin::LoadingPage>();
        page.SetCanvas(&loading);
        mPage = &page;
    }

    // After each frame: the pinned clock moves on by the frame's length, a window asked for on the
    // command line opens, and what plays by itself (a level asked for there, a career) goes on.
    // The main scene has taken over from the loading page.
    bool Booted() const { return mPage.Get() == nullptr; }

    void AfterFrame(ScriptedRun* run, merrowin::app::WindowOpener* opener) {
        if (mClock) mClock->Advance(merrowin::engine::Engine::Current().GetTime().UnscaledDeltaTime());
        const merrowin::LoadingPage* page = mPage.Get();
        if (page && !page->StartupError().empty())
            throw std::runtime_error("start-up stopped: " + page->StartupError());
        if (mEndOnFailedStart && !merrowin::LevelStartCommand::LastStartFailure().empty())
            throw std::runtime_error(merrowin::LevelStartCommand::LastStartFailure());
        if (opener) opener->AfterFrame(page == nullptr);
        if (run) run->AfterFrame(page == nullptr);
#if MERROWIN_DEBUG_CONSOLE
        if (page == nullptr && !mConsoleStarted) {
            mConsoleStarted = true;
            StartConsole();
        }
#endif
    }

private:
#if MERROWIN_DEBUG_CONSOLE
    // Only a run with the console setting on reaches the commands and the overlay (the ` key); its command
    // file runs once the start-up is done.
    static void StartConsole() {
        if (!merrowin::platform::DebugConsole::IsEnabledBySetting()) return;
        auto& console = merrowin::platform::DebugConsole::Instance();
        merrowin::GMCommand::Register(console);
        merrowin::engine::Camera* camera = merrowin::UIManager::Instance().UICamera();
        merrowin::platform::DebugConsoleOverlay::Create(camera ? &camera->GetTransform() : nullptr);
        if (const auto file = merrowin::platform::DebugConsole::CommandFileSetting())
            console.ExecuteFile(*file);
    }
    bool mConsoleStarted = false;
#endif
    std::optional<PinnedClock> mClock;
    bool mEndOnFailedStart;
    merrowin::engine::WeakRef<merrowin::LoadingPage> mPage; // gone once the main scene has taken over
};

// How long a run that wanted a window but fell back to headless goes on, unless told otherwise: a
// player without a display sees it start and end instead of a terminal that never returns.
constexpr int FALLBACK_SECONDS = 60;

// An engine that draws nothing, with the drawer every headless run has.
struct HeadlessEngine {
    HeadlessEngine() {
        drawer.SetBackground(BACKGROUND);
        drawer.SetSortingLayers(merrowin::UILayerManager::DrawingOrder());
    }
    merrowin::engine::Engine engine;
    merrowin::engine::RecordingBackend backend;
    merrowin::engine::SceneDrawer drawer{engine, backend};
};

// Fixed frame steps, so a run repeats exactly. With a frame count the frames run as fast as they can;
// without one the run keeps real time until interrupted, or for `limit` when one is given.
void RunHeadless(const Options& options, ScriptedRun* run, merrowin::app::WindowOpener* opener,
                 std::optional<std::chrono::seconds> limit = std::nullopt) {
    HeadlessEngine headless;
    merrowin::engine::Engine& engine = headless.engine;
    Boot boot(options, true);
    const auto frame = [&](float step) {
        engine.Step(step);
        boot.AfterFrame(run, opener);
    };
    // Until interrupted, the game quits itself (its exit dialog) or a tour has shown its last window.
    const auto goOn = [&engine, opener] {
        return !gQuitRequested && !engine.IsQuitting() && !(opener && opener->TourDone());
    };

    if (run && run->PlaysToTheEnd()) {
        // As fast as it goes, until the level or the career has ended.
        const std::int64_t frames = run->FrameLimit();
        for (std::int64_t index = 0; index < frames && !run->Finished() && goOn(); ++index)
            frame(FRAME_STEP);
    } else if (options.frames) {
        for (std::int64_t index = 0; index < *options.frames && goOn(); ++index)
            frame(FRAME_STEP);
    } else {
        std::signal(SIGINT, RequestQuit);
        std::signal(SIGTERM, RequestQuit);
        auto next = std::chrono::steady_clock::now();
        const auto end = limit ? std::optional(next + *limit) : std::nullopt;
        while (goOn() && (!end || std::chrono::steady_clock::now() < *end)) {
            // The game sets its frame rate once it starts; until then the loop's own applies.
            const int rate = engine.TargetFrameRate();
            const float step = rate > 0 ? 1.0f / static_cast<float>(rate) : FRAME_STEP;
            frame(step);
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<float>(step));
            std::this_thread::sleep_until(next);
        }
    }
    engine.Quit();
}

#if MERROWIN_HAS_WINDOW
// Real time, at most 60 frames a second, until the window is closed (or for --frames frames).
void RunWindow(merrowin::engine::SdlBackend& window, const Options& options, ScriptedRun* run,
               merrowin::app::WindowOpener* opener) {
    merrowin::engine::Engine engine(std::make_unique<merrowin::engine::RealClock>());
    engine.SetAudio(window.Audio());
    merrowin::engine::SceneDrawer drawer(engine, window);
    drawer.SetBackground(BACKGROUND);
    drawer.SetSortingLayers(merrowin::UILayerManager::DrawingOrder());
    Boot boot(options, false);
    // A player at a window answers the sandbox store's sheet and watches the placeholder ads.
    merrowin::InstallSandboxScreens();

    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<float>(FRAME_STEP));
    auto next = std::chrono::steady_clock::now();
    for (std::int64_t frame = 0; !engine.IsQuitting() && !(opener && opener->TourDone()) &&
                                 (!options.frames || frame < *options.frames);
         ++frame) {
        window.PollEvents(engine);
        if (engine.IsQuitting()) break;
        engine.StepRealtime();
        boot.AfterFrame(run, opener);
        // A slow frame does not make the next ones hurry to catch up.
        next = std::max(next + step, std::chrono::steady_clock::now() - step);
        std::this_thread::sleep_until(next);
    }
    engine.Quit();
}

// Frames the gallery draws after its window opened: a second, so that its opening and the home page's
// own entrance have played and the render shows what a player looks at.
constexpr std::int64_t GALLERY_FRAMES = 60;

// Fixed frame steps drawn off-screen, then the last frame written as a PNG.
void RunScreenshot(const Options& options, ScriptedRun* run, merrowin::app::WindowOpener* opener) {
    merrowin::engine::SdlBackendOptions settings;
    settings.offscreen = true;
    merrowin::engine::SdlBackend backend(settings);
    merrowin::engine::Engine engine;
    merrowin::engine::SceneDrawer drawer(engine, backend);
    drawer.SetBackground(BACKGROUND);
    drawer.SetSortingLayers(merrowin::UILayerManager::DrawingOrder());
    Boot boot(options, false);
    const bool level = run && run->Play();

    // With a level asked for, the frames are the level's, with a window the window's: the boot before
    // them does not count (within the bound of a level play, should the level never come).
    const std::int64_t frames = options.frames.value_or(opener ? GALLERY_FRAMES : 1);
    std::int64_t counted = 0;
    for (std::int64_t frame = 0;
         counted < frames && frame < frames + ScriptedRun::LEVEL_PLAY_FRAMES && !engine.IsQuitting(); ++frame) {
        backend.PollEvents(engine);
        engine.Step(FRAME_STEP);
        boot.AfterFrame(run, opener);
        if ((!level || merrowin::GameManager::Instance().CurrentGamePlay()) && (!opener || opener->Opened()))
            ++counted;
    }
    backend.Screenshot(*options.screenshot);
    engine.Quit();
}
#endif

// A window was asked for and cannot be had: says so, and how the headless run that replaces it ends.
void RunFallback(const Options& options, ScriptedRun* run, merrowin::app::WindowOpener* opener,
                 const std::string& reason) {
    std::cerr << "merrowin: " << reason << "; running headless (no picture)";
    if (options.frames) {
        std::cerr << " for " << *options.frames << " frames\n";
        return RunHeadless(options, run, opener);
    }
    std::cerr << " for " << FALLBACK_SECONDS
              << " seconds. Ctrl+C stops it sooner; --frames N runs N frames instead, and --headless runs "
                 "until stopped\n";
    RunHeadless(options, run, opener, std::chrono::seconds(FALLBACK_SECONDS));
}

void Run(const Options& options, ScriptedRun* run, merrowin::app::WindowOpener* opener) {
#if MERROWIN_HAS_WINDOW
    if (options.screenshot) return RunScreenshot(options, run, opener);
    if (!options.headless) {
        std::unique_ptr<merrowin::engine::SdlBackend> window;
        try {
            window = std::make_unique<merrowin::engine::SdlBackend>(merrowin::engine::SdlBackendOptions{});
        } catch (const merrowin::engine::BackendError& error) {
            return RunFallback(options, run, opener,
                               std::string("cannot open a window (") + error.what() + ")");
        }
        return RunWindow(*window, options, run, opener);
    }
#else
    if (options.screenshot)
        throw std::runtime_error("--screenshot needs the window backend, which this build lacks");
    if (!options.headless) return RunFallback(options, run, opener, "no window backend is built");
#endif
    RunHeadless(options, run, opener);
}

// The monkey's boots, one after another: each ends as a player's quit ends (the quit's saves written,
// the engine gone), and the next starts where and when the monkey says, with sources seeded anew, as a
// device starts an app again. A failure of the game names the monkey's press.
void RunMonkey(Options options, merrowin::app::Monkey& monkey) {
    for (;;) {
        {
            HeadlessEngine headless;
            merrowin::engine::Engine& engine = headless.engine;
            Boot boot(options, true);
            // The monkey answers the store's sheet and watches the ads as a player at a window does:
            // it buys, declines or cancels, and a purchase can fail.
            merrowin::InstallSandboxScreens();
            try {
                // The game's own exit dialog quits the engine as the window's close does.
                while (!monkey.Finished() && !monkey.WantsQuit() && !engine.IsQuitting()) {
                    engine.Step(FRAME_STEP);
                    boot.AfterFrame(nullptr, nullptr);
                    monkey.AfterFrame(engine, boot.Booted());
                }
            } catch (const merrowin::app::MonkeyError&) {
                throw;
            } catch (const std::exception& failure) {
                throw merrowin::app::MonkeyError(std::string("monkey: ") + failure.what() + " " +
                                                 monkey.Where());
            }
            monkey.BeforeQuit();
            engine.Quit();
        }
        if (monkey.Finished()) return;
        // What lives as long as the process starts afresh with a new one.
        merrowin::platform::SandboxStore::Instance().Reset();
        monkey.AfterQuit();
        options.seed = monkey.BootSeed();
        options.dataDir = monkey.NextStart().dataDir;
        options.now = monkey.NextStart().now;
    }
}

// Without the asset tree the boot cannot even read its tables: say which command builds it.
bool CheckAssetTree(const std::filesystem::path& assetDir) {
    std::error_code error;
    if (std::filesystem::is_regular_file(assetDir / merrowin::MerrowinConst::Res::MERROWINTABLE, error))
        return true;
    std::cerr << "merrowin: no asset tree at " << assetDir.string() << " (it lacks "
              << merrowin::MerrowinConst::Res::MERROWINTABLE << ").\n";
    const std::filesystem::path buildAssets(MERROWIN_BUILD_ASSET_DIR);
    std::cerr << "Build it with: cmake --build " << buildAssets.parent_path().string()
              << " --target merrowin_assets\n(or run scripts/play, which builds the game and its assets), or "
                 "pass --assets DIR.\n";
    return false;
}

// Every log line goes to merrowin.log in the data folder (the run before's kept as merrowin.log.1);
// the terminal shows warnings and errors only, unless --verbose.
void OpenLog(const Options& options) {
    merrowin::engine::StandardLog::SetConsoleLevel(options.verbose ? merrowin::engine::LogLevel::Info
                                                                   : merrowin::engine::LogLevel::Warning);
    const std::filesystem::path log = options.dataDir / "merrowin.log";
    std::error_code error;
    if (std::filesystem::exists(log, error))
        std::filesystem::rename(log, options.dataDir / "merrowin.log.1", error);
    std::string failure;
    if (!merrowin::engine::StandardLog::OpenFile(log, failure)) merrowin::engine::Log::Warning(failure);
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
#if MERROWIN_DEBUG_CONSOLE
        std::cout
            << "\nDevelopment build: with MERROWIN_DEBUG_CONSOLE=on the debug console is reachable (in the\n"
               "window the ` key opens and closes it), and MERROWIN_DEBUG_CONSOLE_FILE=FILE runs FILE's\n"
               "console commands (one a line, # comments) once the start-up is done.\n";
#endif
        return 0;
    }

    merrowin::app::RegisterWindows(merrowin::engine::ViewRegistry::Instance());
#if MERROWIN_DEBUG_CONSOLE
    merrowin::app::RegisterConsoleWindow(merrowin::engine::ViewRegistry::Instance());
#endif
    if (options.window == "list") {
        for (const merrowin::engine::ViewEntry* entry : merrowin::engine::ViewRegistry::Instance().Entries())
            std::cout << entry->name << '\t' << entry->prefabPath << '\n';
        return 0;
    }
    std::optional<merrowin::app::WindowOpener> opener;
    try {
        if (options.window) opener.emplace(*options.window, options.windowArgs);
        if (opener && options.screenshot && options.window->find(',') != std::string::npos)
            throw merrowin::app::GalleryError("--screenshot renders one window, not a list of them");
        if (opener && !options.level) opener->StageSeasonedPlayer();
    } catch (const merrowin::app::GalleryError& failure) {
        std::cerr << "merrowin: " << failure.what() << '\n';
        return 1;
    }

    // The gallery moves its player on and plays with their record: never the player's own save.
    std::optional<merrowin::app::GalleryFolder> galleryFolder;
    if (opener && !options.dataDirGiven) {
        try {
            galleryFolder.emplace();
        } catch (const std::runtime_error& failure) {
            std::cerr << "merrowin: " << failure.what() << '\n';
            return 1;
        }
        options.dataDir = galleryFolder->Path();
    }

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        std::cerr << "merrowin: cannot create the data folder " << options.dataDir << ": " << error.message()
                  << '\n';
        return 1;
    }
    if (!CheckAssetTree(options.assetDir)) return 1;
    OpenLog(options);
    std::optional<ScriptedRun> run;
    try {
        run.emplace(options, std::cout);
    } catch (const merrowin::app::TapScriptError& failure) {
        std::cerr << "merrowin: " << failure.what() << '\n';
        return 1;
    }
    std::optional<merrowin::app::Monkey> monkey;
    if (options.monkey) {
        // A monkey's run repeats from its seed and clock: both are printed, drawn when not given.
        if (!options.seed) options.seed = std::random_device()();
        if (!options.now)
            options.now = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
        std::cout << "monkey: --seed " << *options.seed << " --now " << *options.now << std::endl;
        monkey.emplace(*options.monkey, *options.seed, options.dataDir, *options.now, std::cout, options.trace);
    }
    if (options.trace || run->Any() || monkey)
        merrowin::GameFacade::SetNotificationTrace(
            [&options, &run, &monkey](const merrowin::engine::INotification& notification) {
                if (options.trace) std::cerr << notification.GetName() << '\n';
                run->OnNotification(notification);
                if (monkey) monkey->OnNotification(notification);
            });

    try {
        if (monkey) {
            RunMonkey(options, *monkey);
            monkey->PrintSummary();
            return 0;
        }
        Run(options, run->Any() ? &*run : nullptr, opener ? &*opener : nullptr);
    } catch (const std::exception& failure) {
        std::cerr << "merrowin: " << failure.what() << '\n';
        return 1;
    }
    return run->ExitStatus(std::cerr);
}
